/*
 * Gives tests one temporary folder, made on first use and kept for the whole process, and reads
 * and writes whole files in binary mode.
 */
#include "support/files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace support {
namespace {

namespace fs = std::filesystem;

struct TemporaryFolder {
    TemporaryFolder() : path(fs::temp_directory_path() / "ulvo-test-XXXXXX") {
        // mkdtemp replaces the X's of the template in place, so `path` holds the real name before
        // the slash is added.
        if (!mkdtemp(path.data())) std::abort();
        path += '/';
    }
    ~TemporaryFolder() {
        // Taking an error code keeps a failed removal from throwing out of a destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    std::string path;
};

}  // namespace

const std::string& scratchFolder() {
    static const TemporaryFolder folder;
    return folder.path;
}

std::string writeScratchFile(const std::string& name, std::string_view content) {
    const fs::path path = scratchFolder() + name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string readFile(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace support
