#pragma once

#include <string>
#include <vector>

namespace bench {

/// A row of the table: a benchmark of our work, the benchmark of its floor, and the target that
/// compares them.
struct Row {
    std::string work;
    std::string ours;
    std::string floor;
    std::string target;
    /// Compared by the difference in milliseconds, and not by the ratio.
    bool isDifference = false;
    /// When set, our time and the floor are these counters of our benchmark, in seconds.
    std::string oursCounter = {};
    std::string floorCounter = {};
    /// Counters of our benchmark that the target speaks of, shown beside it.
    std::vector<std::string> counted = {};
};

/// The counters of the 500 clips' time per frame before 100,000 others came and went, and after.
inline constexpr char beforeChurn[] = "before churn";
inline constexpr char afterChurn[] = "after churn";

/// In the order of docs/performance.md.
const std::vector<Row>& table();

}  // namespace bench
