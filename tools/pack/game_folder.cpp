#include "game_folder.h"

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view scriptFolder = "script/";
constexpr std::string_view scriptExtension = ".lua";

Failure addFilesUnder(const fs::path& folder, const std::string& prefix,
                      std::vector<GameFile>& files) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const std::string path = entry->path();
        const std::string name = prefix + entry->path().filename().string();
        const fs::file_status status = entry->status(error);
        if (fs::is_directory(status)) {
            if (auto failure = addFilesUnder(path, name + '/', files)) return failure;
        } else if (fs::is_regular_file(status)) {
            files.push_back({path, name});
        } else {
            return path + ": " + (error ? error.message() : "neither a file nor a folder");
        }
    }
    if (error) return folder.string() + ": " + error.message();
    return {};
}

}  // namespace

GameFile::Kind GameFile::getKind() const {
    if (name.starts_with(scriptFolder) && name.ends_with(scriptExtension)) return Script;
    return name.starts_with("static/") ? Static : Asset;
}

std::string GameFile::getLogicalName() const {
    if (getKind() != Script) return name;
    std::string module(name.begin() + scriptFolder.size(), name.end() - scriptExtension.size());
    std::ranges::replace(module, '/', '.');
    return module;
}

Failure listGameFiles(const std::string& folder, std::vector<GameFile>& files) {
    Failure failure = addFilesUnder(folder, "", files);
    std::ranges::sort(files, {}, &GameFile::name);
    return failure;
}
