#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "game_folder.h"
#include "package_writer.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* usage = "usage: ulvo-pack GAME_DIR OUT.apk";
constexpr const char* help = R"(
Writes the application package, a zip archive, from a development folder.

  script/a/b.lua   is compressed, encrypted and listed as the script a.b
  static/x.png     is packed as it is and not listed
  any other file   is packed as it is and listed as an asset under its path

A script that does not compile stops the packer, and no package is left behind.
)";

Failure pack(const std::string& folder, const std::string& package) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return folder + ": no such folder";
    if (fs::exists(package, error) && !fs::is_regular_file(package, error)) {
        return package + ": not a file";
    }
    // An earlier package would pass for this one after a failure, and may lie in the folder.
    fs::remove(package, error);

    std::vector<GameFile> files;
    if (auto failure = listGameFiles(folder, files)) return failure;
    return writePackage(files, package);
}

}  // namespace

int main(int count, char** values) {
    const std::vector<std::string> arguments(values + 1, values + count);
    if (std::ranges::count(arguments, "--help") > 0) {
        std::printf("%s\n%s", usage, help);
        return 0;
    }
    const auto isOption = [](const std::string& argument) { return argument.starts_with('-'); };
    if (arguments.size() != 2 || std::ranges::any_of(arguments, isOption)) {
        std::fprintf(stderr, "%s\n", usage);
        return 2;
    }
    Failure failure = pack(arguments[0], arguments[1]);
    if (!failure) return 0;
    std::ranges::replace(*failure, '\n', ' ');
    std::fprintf(stderr, "ulvo-pack: %s\n", failure->c_str());
    return 1;
}
