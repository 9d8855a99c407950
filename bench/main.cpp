// Runs the benchmarks, then prints the table: each row's two timings of this run, compared.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <ostream>

#include "shared.h"
#include "table.h"

namespace bench {

// Ties the benchmarks together: main makes the timed clips, runs everything through TableReporter
// and turns any error into exit code 1. As runs finish, ReportRuns stores their seconds and
// counters under the registered name; after the last one, Finalize looks up both names of each row
// here and prints their ratio or difference. A row's `ours` and `floor` must therefore match the
// strings given to Name() exactly, or the row reads "not run". Where a row names counters for the
// two sides, those are compared in place of the times.
const std::vector<Row>& table() {
    static const std::vector<Row> rows = {
        {"a script calls setRotation on a button", "setRotation/button", "setRotation/bare",
         "1.5 times"},
        {.work = "a frame of 2,000 moving, rotating 32-pixel sprites from one atlas, 640 by 960",
         .ours = "sprites/engine",
         .floor = "sprites/raw",
         .target = "1.15 times, one draw call",
         .counted = {"draw calls"}},
        {.work = "advancing and visiting 2,000 clips of 8 tweened layers, rasterising left out",
         .ours = "clips/2000",
         .floor = "clips/500",
         .target = "4.5 times, no allocation per frame",
         .counted = {"draw calls per frame", "allocations per frame"}},
        {.work = "the same 500 clips after 100,000 were made and destroyed",
         .ours = "clips/500 after churn",
         .floor = "clips/500 after churn",
         .target = "1.1 times",
         .oursCounter = afterChurn,
         .floorCounter = beforeChurn},
        {"a scroll step in 10,000 fixed-size slots, at the far end", "scroll/10000", "scroll/100",
         "1.5 times"},
        {"require of 500 stored 20 KB modules", "require/modules", "require/direct", "1.25 times"},
        {"a lookup among 50,000 rows of a packed resource library", "lookup/50000", "lookup/500",
         "2 times"},
        {"loading a 5 MB JSON timeline", "timeline/load", "timeline/rapidjson", "3 times"},
        {.work = "a JSON task on loopback, from adding to collecting",
         .ours = "http/task",
         .floor = "http/curl",
         .target = "2 ms more",
         .isDifference = true},
    };
    return rows;
}

namespace {

/// Prints what the console reporter prints, and keeps each benchmark's real time per iteration.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                hasFailed = true;
                continue;
            }
            const bool isMedian =
                run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // With repetitions the library also reports the mean, the deviation and the like; they
            // share the benchmark's name and would overwrite its time.
            if (run.run_type == Run::RT_Aggregate && !isMedian) continue;
            // The adjusted time is per iteration in the run's own unit, and the multiplier is
            // units per second: 2.5 in milliseconds is 2.5 / 1000 = 0.0025 s.
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            // The bare name is the key because the full one gains suffixes such as "/real_time",
            // which the rows do not carry.
            auto& kept = timings[run.run_name.function_name];
            // With repetitions, the median stands for them.
            if (isMedian || !kept.isMedian) {
                // Assigning a fresh value also empties the counters, so none from an earlier
                // repetition stay beside the new time. Without a median, the last run wins.
                kept = {seconds, isMedian};
                for (const auto& [name, counter] : run.counters)
                    kept.counters[name] = counter.value;
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        out << '\n' << line("work", "ours", "floor", "measured", "target", "counted");
        for (const Row& row : table()) {
            const std::optional<double> ours = secondsOf(row.ours, row.oursCounter);
            const std::optional<double> floor = secondsOf(row.floor, row.floorCounter);
            // One side can be absent because a filter left it out or because it failed; either way
            // there is nothing to divide.
            if (!ours || !floor) {
                out << line(row.work, "-", "-", "not run", row.target);
                continue;
            }
            char measured[32];
            if (row.isDifference) {
                // Seconds to milliseconds with the sign kept: 0.0025 against 0.0009 prints "+1.60
                // ms". As a ratio the same pair would print "2.78 x".
                std::snprintf(measured, sizeof measured, "%+.2f ms", (*ours - *floor) * 1e3);
            } else {
                std::snprintf(measured, sizeof measured, "%.2f x", *ours / *floor);
            }
            out << line(row.work, shown(*ours), shown(*floor), measured, row.target, counted(row));
        }
    }

    /// Whether a benchmark gave up with an error.
    bool hasFailed = false;

private:
    struct Kept {
        double seconds = 0;
        bool isMedian = false;
        std::map<std::string, double> counters;
    };

    /// The benchmark's time, or one of its counters.
    std::optional<double> secondsOf(const std::string& name,
                                    const std::string& counter = {}) const {
        const auto found = timings.find(name);
        if (found == timings.end()) return {};
        // No counter name means the time itself. A benchmark that ran without the named counter
        // gives an empty result, like one that did not run.
        if (counter.empty()) return found->second.seconds;
        const auto value = found->second.counters.find(counter);
        if (value == found->second.counters.end()) return {};
        return value->second;
    }

    /// The row's counters as "name value, name value".
    std::string counted(const Row& row) const {
        std::string text;
        for (const std::string& name : row.counted) {
            const std::optional<double> value = secondsOf(row.ours, name);
            if (!text.empty()) text += ", ";
            // The dash stands unless a value is found, so a missing counter still shows its name.
            char figure[32] = "-";
            if (value) std::snprintf(figure, sizeof figure, "%g", *value);
            text += name + " " + figure;
        }
        return text;
    }

    static std::string line(const std::string& work, const std::string& ours,
                            const std::string& floor, const std::string& measured,
                            const std::string& target, const std::string& counted = {}) {
        char text[512];
        std::snprintf(text, sizeof text, "%-78s %12s %12s %10s  %-36s %s", work.c_str(),
                      ours.c_str(), floor.c_str(), measured.c_str(), target.c_str(),
                      counted.c_str());
        std::string trimmed = text;
        // Without counters the line ends in the padding of the target column, which is cut here.
        // For a line of blanks only, npos + 1 wraps to 0 and everything goes.
        trimmed.erase(trimmed.find_last_not_of(' ') + 1);
        return trimmed + '\n';
    }

    static std::string shown(double seconds) {
        char text[32];
        // Picks the largest unit that gives at least 1: 0.0025 becomes "2.500 ms", 0.0000042
        // becomes "4.200 us", and anything below a microsecond is in nanoseconds.
        if (seconds >= 1e-3) {
            std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
        } else if (seconds >= 1e-6) {
            std::snprintf(text, sizeof text, "%.3f us", seconds * 1e6);
        } else {
            std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
        }
        return text;
    }

    std::map<std::string, Kept> timings;
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows, so whatever is left is a mistake on the command
    // line and stops the run before any clips are made.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::makeTimedClips();
    bench::TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Set only by a benchmark that reported an error; a row that was merely "not run" leaves the
    // exit code at 0.
    return reporter.hasFailed ? 1 : 0;
}
