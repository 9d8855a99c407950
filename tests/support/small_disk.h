#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace support {

/// A real file system of its own at a folder, which this process alone sees, and which it can
/// fill up to a byte count: past that, writes fail as on a full disk. It needs a process that has
/// started no thread yet, and a system that lets it make user namespaces.
class SmallDisk {
public:
    /// Makes the folder if need be; its content so far is hidden while the disk lives.
    explicit SmallDisk(const std::string& folder);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    /// Empty once mounted, else why not.
    const std::string& failure() const { return whyNot; }

    /// From now on, `bytes` more fit, give or take a page.
    void leaveRoom(std::size_t bytes);

    /// The regular files below the folder, as paths relative to it.
    std::vector<std::string> files() const;

private:
    std::string folder;
    std::string whyNot;
};

}  // namespace support
