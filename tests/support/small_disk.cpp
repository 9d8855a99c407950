/*
 * Mounts a tmpfs over a folder inside new user and mount namespaces, so that a test can run out of
 * space without being root. The constructor stops at the first step that fails and keeps the
 * reason. After a successful mount, leaveRoom resizes the file system around what it already
 * holds, and the destructor detaches it.
 */
#include "support/small_disk.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/log.h"

namespace support {
namespace {

namespace fs = std::filesystem;

bool writeProcFile(const char* path, const std::string& text) {
    std::ofstream file(path);
    // The kernel refuses bad text at the write itself, so the flush has to happen before the
    // stream's state is read.
    return static_cast<bool>(file << text << std::flush);
}

std::string failed(const char* step) {
    return platform::format("%s: %s", step, std::strerror(errno));
}

}  // namespace

SmallDisk::SmallDisk(const std::string& folder) : folder(folder) {
    // Read before unshare, because in the new namespace the ids have no mapping yet and would read
    // as the overflow id.
    const uid_t user = getuid();
    const gid_t group = getgid();
    fs::create_directories(folder);
    // The order matters: the new user namespace brings the right to mount, and an unprivileged
    // process may write gid_map only once setgroups is denied.
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        whyNot = failed("unshare");
    } else if (!writeProcFile("/proc/self/setgroups", "deny") ||
               !writeProcFile("/proc/self/uid_map", platform::format("%d %d 1", user, user)) ||
               !writeProcFile("/proc/self/gid_map", platform::format("%d %d 1", group, group))) {
        whyNot = failed("mapping the ids");
    } else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        whyNot = failed("keeping the mounts private");
    } else if (mount("ulvo-small-disk", folder.c_str(), "tmpfs", 0, "size=64m") != 0) {
        whyNot = failed("mount");
    }
}

SmallDisk::~SmallDisk() {
    // A lazy unmount succeeds even while files on the disk are open.
    if (whyNot.empty()) umount2(folder.c_str(), MNT_DETACH);
}

void SmallDisk::leaveRoom(std::size_t bytes) {
    struct statvfs disk {};
    statvfs(folder.c_str(), &disk);
    // With 12288 bytes in use and 100 asked for, the new size is 12388, which tmpfs rounds up to
    // whole pages.
    const std::size_t used = (disk.f_blocks - disk.f_bfree) * disk.f_frsize;
    // A size of 0 would mean no limit.
    const std::string size = platform::format("size=%zu", std::max<std::size_t>(used + bytes, 1));
    if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT, size.c_str()) != 0) {
        platform::log("%s", failed("remount").c_str());
        std::abort();
    }
}

std::vector<std::string> SmallDisk::files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder));
    }
    // Directories are listed in no fixed order, so sorting lets tests compare with a fixed list.
    std::ranges::sort(names);
    return names;
}

}  // namespace support
