/*
 * Loads whole files and works out their paths. A leading slash sends a name to the file system,
 * and any other name goes to the Java side. Both routes answer nothing on failure, which may also
 * raise a message box. Existence checks look into the package archive directly, and it stays open
 * between calls.
 */
#include "engine/io/file_utils.h"

#include <sys/stat.h>
#include <zip.h>

#include <cstdio>

#include "engine/io/message_box.h"
#include "platform/c_handle.h"
#include "platform/java_side.h"

namespace engine {
namespace {

/// No content comes near this, and a phone has no room for more.
constexpr off_t maxFileSize = off_t{1} << 30;

std::optional<Bytes> readFromFileSystem(const std::string& path) {
    // Looked at before it is opened, because opening a pipe would block.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {};
    if (!S_ISREG(status.st_mode) || status.st_size > maxFileSize) return {};

    const CHandle<std::FILE, std::fclose> file(std::fopen(path.c_str(), "rb"));
    if (!file) return {};
    Bytes data(static_cast<std::size_t>(status.st_size));
    // Cuts the buffer to what was really read, in case the file shrank after the size was taken.
    // An empty file gives empty data, which differs from the nothing that means failure.
    if (!data.empty()) data.resize(std::fread(data.data(), 1, data.size(), file.get()));
    if (std::ferror(file.get())) return {};
    return data;
}

/// Kept open, because opening an archive reads its whole directory.
zip_t* openPackage(const std::string& path) {
    static std::string openPath;
    static CHandle<zip_t, zip_discard> archive;
    // A failed open leaves no archive, so the next call tries again even for the same path.
    if (!archive || path != openPath) {
        archive.reset(zip_open(path.c_str(), ZIP_RDONLY, nullptr));
        openPath = path;
    }
    return archive.get();
}

}  // namespace

std::optional<Bytes> FileUtils::getFileData(const std::string& name) {
    auto data = name.starts_with('/') ? readFromFileSystem(name) : getFileDataFromAPK(name);
    if (!data && isPopupNotify) {
        showMessageBox("Get data from file(" + name + ") failed!", "Notification");
    }
    return data;
}

std::optional<Bytes> FileUtils::getFileDataFromAPK(const std::string& name) {
    return platform::java().getFileDataFromAPK(name);
}

bool FileUtils::getIsFileExistsInZip(const std::string& name) {
    zip_t* const package = openPackage(getResourcePath());
    // Index 0 is a valid entry, and a missing name gives -1.
    return package && zip_name_locate(package, ("assets/" + name).c_str(), 0) >= 0;
}

std::string FileUtils::getWritablePath() {
    return platform::java().getWritablePath();
}

std::string FileUtils::getResourcePath() {
    return platform::java().getPackagePath();
}

std::string FileUtils::pathBeside(const std::string& neighbour, std::string_view name) {
    if (name.starts_with('/')) return std::string(name);
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the prefix is empty.
    // Beside "ui/main.plist", "a.png" becomes "ui/a.png"; beside "main.plist" it stays "a.png".
    return neighbour.substr(0, neighbour.rfind('/') + 1).append(name);
}

void FileUtils::setCustomAssetFilePathConvertFunc(PathHook hook) {
    m_CustomAssetFilePathConvertFunc = hook;
}

std::string FileUtils::getAssetFileFullPath(const std::string& name, const std::string& type) {
    return m_CustomAssetFilePathConvertFunc ? m_CustomAssetFilePathConvertFunc(name, type) : name;
}

}  // namespace engine
