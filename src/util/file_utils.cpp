/*
 * Checks, makes, removes and copies files, turning each failure into a return code. Writing goes
 * through `replaceFile`, which fills a draft beside the target and then renames it, so that the
 * target holds either its old content or all of the new. `modeOf` is what tells folders, files and
 * links apart: with `stat` it looks through a link, with `lstat` at the link itself.
 */
#include "util/file_utils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>

#include "engine/io/file_utils.h"
#include "platform/c_handle.h"
#include "util/codec/md5.h"

namespace {

using File = CHandle<std::FILE, std::fclose>;

constexpr mode_t folderMode = 0755;

/// Nothing when the path does not exist. `look` decides whether a link is followed.
std::optional<mode_t> modeOf(const std::string& path, decltype(&stat) look = stat) {
    struct stat status {};
    if (look(path.c_str(), &status) != 0) return {};
    return status.st_mode;
}

/// Unlike `fopen`, does not wait for the other end of a pipe.
File openForReading(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    File file(fdopen(descriptor, "rb"));
    // Until `fdopen` succeeds, nothing else owns the descriptor.
    if (!file) close(descriptor);
    return file;
}

// Rewinds first, because the caller has gone to the end to measure the file. No more than `size`
// bytes are read: for 20000 that is 16384, then 3616, then a request for 0 that ends the loop.
std::string digestOf(std::FILE* file, std::size_t size) {
    std::rewind(file);
    Md5 digest;
    std::array<std::uint8_t, 16384> piece;
    while (const auto count = std::fread(piece.data(), 1, std::min(size, piece.size()), file)) {
        digest.add({piece.data(), count});
        size -= count;
    }
    return toHex(digest.finish());
}

bool makeFolder(const std::string& path) {
    // Trying first and looking afterwards means that a folder which someone else makes in the
    // meantime still counts as success.
    if (mkdir(path.c_str(), folderMode) == 0) return true;
    const auto mode = modeOf(path);
    return mode && S_ISDIR(*mode);
}

bool removeDirectoryRecursive(const std::string& path) {
    // With `lstat` a link is unlinked below as a link, and what it points to stays.
    const auto mode = modeOf(path, lstat);
    if (!mode) return false;
    if (!S_ISDIR(*mode)) return unlink(path.c_str()) == 0;

    const CHandle<DIR, closedir> folder(opendir(path.c_str()));
    if (!folder) return false;
    while (const dirent* entry = readdir(folder.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        // The first failure ends the work; what was removed before it stays removed.
        if (!removeDirectoryRecursive(path + '/' + entry->d_name)) return false;
    }
    return rmdir(path.c_str()) == 0;
}

bool writeToDisk(const std::string& path, ByteView content) {
    // The 'x' refuses a file that exists, so the caller clears the path first. `fflush` must come
    // before `fsync`, which sees only what has left the stream's buffer. The file is released into
    // `fclose` so that its result counts and it is not closed twice. Empty content skips `fwrite`,
    // which would answer 0.
    File file(std::fopen(path.c_str(), "wbx"));
    return file &&
           (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
           std::fclose(file.release()) == 0;
}

}  // namespace

int QXFileUtils::fileExists(const std::string& path, long expectedSize, const char* expectedMd5) {
    const File file = openForReading(path);
    if (!file) return -4;
    if (expectedSize == -1) return 1;
    if (std::fseek(file.get(), 0, SEEK_END) != 0) return -1;

    const long size = std::ftell(file.get());
    // A real size of 1 would read as success, hence the -2.
    if (size != expectedSize)
        return size == 1 ? -2 : static_cast<int>(std::min<long>(size, INT_MAX));
    if (!expectedMd5 || !*expectedMd5) return 1;
    // `toHex` writes lower case, so an expected digest in capitals gives -3.
    return digestOf(file.get(), size) == expectedMd5 ? 1 : -3;
}

int QXFileUtils::createDirectoryIfNotExits(const std::string& path) {
    if (const auto mode = modeOf(path)) {
        // `mkdir` is subject to the process's umask, but `chmod` is not: a folder that was there
        // already ends up with exactly this mode.
        return S_ISDIR(*mode) && chmod(path.c_str(), folderMode) == 0 ? 0 : 1;
    }
    // Starts at 1 to pass over a leading '/'. For "/a/b/c" the loop makes "/a" and "/a/b", and the
    // last line makes the whole path.
    for (auto slash = path.find('/', 1); slash != path.npos; slash = path.find('/', slash + 1)) {
        if (!makeFolder(path.substr(0, slash))) return 1;
    }
    return makeFolder(path) ? 0 : 1;
}

int QXFileUtils::removeDirectory(const std::string& path) {
    // A path of nothing but '/' gives 0 here, and the empty path that results fails in `lstat`.
    const std::size_t end = path.find_last_not_of('/') + 1;
    // A '/' at the end names a folder: a file of that name is not what the caller meant.
    const auto named = modeOf(path);
    if (end < path.size() && !(named && S_ISDIR(*named))) return -1;
    // The '/' goes, or a link would be taken for the folder that it points to.
    return removeDirectoryRecursive(path.substr(0, end)) ? 0 : -1;
}

int QXFileUtils::copyFile(const std::string& source, const std::string& destination,
                          int overwrite) {
    const bool isTaken = modeOf(destination).has_value();
    if (isTaken && !overwrite) return -1;
    const auto content = engine::FileUtils::getFileData(source);
    if (!content) return -1;
    // The result can be ignored: without the folder, the draft cannot be opened and the copy fails
    // there.
    if (!isTaken) createDirectoryIfNotExits(folderOf(destination));
    return replaceFile(destination, *content) ? 0 : -1;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == path.npos ? std::string() : path.substr(0, slash);
}

bool replaceFile(const std::string& path, ByteView content) {
    if (const auto mode = modeOf(path); path.empty() || (mode && !S_ISREG(*mode))) return false;

    // The name is fixed, so that the next try clears away what a kill left.
    const std::string draft = path + ".writing";
    // The draft lies in the target's own folder, since `rename` cannot cross file systems. It has
    // to be gone before `writeToDisk`, which refuses an existing file.
    unlink(draft.c_str());
    if (writeToDisk(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}
