#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "binding/script_api.h"
#include "reference.h"

namespace {

constexpr const char* usage = "usage: ulvo-script-api [--check FILE]";
constexpr const char* help = R"(
Writes the reference of the script API, made from the binding's own tables, on standard output.
docs/script-api.md is its output: write it anew after changing a table with

  build/bin/ulvo-script-api > docs/script-api.md

--check FILE  answers 0 when FILE holds what would be written, else names the first line that
              differs and answers 1.
)";

std::string reference() {
    std::ostringstream out;
    writeReference(out, binding::engineApi(), binding::gameApi());
    return out.str();
}

int check(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "ulvo-script-api: %s: cannot be read\n", path.c_str());
        return 1;
    }
    std::istringstream stored(std::string(std::istreambuf_iterator<char>(file), {}));
    std::istringstream wanted(reference());
    std::string had, want;
    for (int line = 1;; ++line) {
        const bool hasStored = static_cast<bool>(std::getline(stored, had));
        const bool hasWanted = static_cast<bool>(std::getline(wanted, want));
        if (!hasStored && !hasWanted) return 0;
        if (hasStored != hasWanted || had != want) {
            std::fprintf(stderr,
                         "ulvo-script-api: %s is out of date from line %d, which should read:\n"
                         "%s\nWrite it anew with: build/bin/ulvo-script-api > %s\n",
                         path.c_str(), line, hasWanted ? want.c_str() : "(nothing)", path.c_str());
            return 1;
        }
    }
}

}  // namespace

int main(int count, char** values) {
    const std::vector<std::string> arguments(values + 1, values + count);
    if (std::ranges::count(arguments, "--help") > 0) {
        std::printf("%s\n%s", usage, help);
        return 0;
    }
    if (arguments.size() == 2 && arguments[0] == "--check") return check(arguments[1]);
    if (!arguments.empty()) {
        std::fprintf(stderr, "%s\n", usage);
        return 2;
    }
    std::cout << reference();
    return std::cout.flush() ? 0 : 1;
}
