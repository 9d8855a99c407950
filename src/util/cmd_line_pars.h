#pragma once

#include <string>
#include <vector>

/// The command line, which is empty on this platform.
class CmdLinePars {
public:
    static int getCmdLineParCount() { return static_cast<int>(cmdLineParsVec.size()); }

    /// Empty outside the list.
    static std::string getCmdLineParAt(int index) {
        return index >= 0 && index < getCmdLineParCount() ? cmdLineParsVec[index] : std::string();
    }

    static inline std::vector<std::string> cmdLineParsVec;
};
