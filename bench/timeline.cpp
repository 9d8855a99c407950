// A large timeline read into a library, against RapidJSON's parsing of the same text.
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>

#include <optional>
#include <string>

#include "movieclip/library/movie_clip_info_lib.h"
#include "movieclip/timeline/json_reader.h"
#include "support/assets.h"
#include "support/timelines.h"

namespace {

using namespace support::timelines;

constexpr std::size_t timelineSize = 5 * 1000 * 1000;

/// Symbols of a few tweened layers of pictures, clips and texts, until the text is 5 MB long.
const std::string& bigTimeline() {
    static const std::string json = [] {
        support::resolveNamesInPackage();
        Fields symbols;
        std::string text;
        for (int i = 0; text.size() < timelineSize; ++i) {
            std::vector<Fields> layers;
            for (int l = 0; l < 6; ++l) {
                const std::string end =
                    "{" + std::to_string(l * 3) + "," + std::to_string(i % 97) + "}";
                const Fields start = l % 3 == 2 ? element(4, "label" + std::to_string(l))
                                                : bitmap("picture" + std::to_string(l));
                layers.push_back(
                    layer(24, {keyFrame(0, {start}, 11),
                               keyFrame(11, {with(start, {{"position", end}, {"alpha", 40}})}, 23),
                               keyFrame(23, {with(start, {{"rotation", 30}, {"scaleX", 1.5}})})}));
            }
            symbols.emplace_back("symbol" + std::to_string(i), symbol(24, layers));
            // Measured now and then, as writing the text costs more than the reading.
            if (i % 50 == 49) text = toJson(timeline(symbols));
        }
        return text;
    }();
    return json;
}

// On both sides the result is freed outside the timing: what is timed is the loading alone.

void loadTimeline(benchmark::State& state) {
    const std::string& json = bigTimeline();
    int symbols = 0;
    for (auto _ : state) {
        std::optional<vostrel::QXMovieClipInfoLib> library(std::in_place, true);
        if (!vostrel::QXMovieclipInitFromJson(*library).acceptBytes(asBytes(json))) {
            state.SkipWithError("the timeline did not load");
            break;
        }
        state.PauseTiming();
        for (symbols = 0; library->isSymbolInfoExist("symbol" + std::to_string(symbols));) {
            ++symbols;
        }
        library.reset();
        state.ResumeTiming();
    }
    state.counters["symbols"] = symbols;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(json.size()));
}

void parseTimeline(benchmark::State& state) {
    const std::string& json = bigTimeline();
    for (auto _ : state) {
        std::optional<rapidjson::Document> document(std::in_place);
        document->Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag>(
            json.data(), json.size());
        if (document->HasParseError()) {
            state.SkipWithError("the timeline did not parse");
            break;
        }
        benchmark::DoNotOptimize(*document);
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(json.size()));
}

BENCHMARK(loadTimeline)->Name("timeline/load")->Unit(benchmark::kMillisecond);
BENCHMARK(parseTimeline)->Name("timeline/rapidjson")->Unit(benchmark::kMillisecond);

}  // namespace
