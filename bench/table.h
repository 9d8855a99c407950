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
};

/// In the order of docs/performance.md.
const std::vector<Row>& table();

}  // namespace bench
