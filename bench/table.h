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
    /// When set, the floor is this counter of our benchmark, in seconds, and not a benchmark.
    std::string floorCounter = {};
};

/// The counter of the 500 clips' time per frame before 100,000 others came and went.
inline constexpr char beforeChurn[] = "before churn";

/// In the order of docs/performance.md.
const std::vector<Row>& table();

}  // namespace bench
