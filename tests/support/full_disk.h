#pragma once

#include <sys/resource.h>

#include <csignal>

namespace support {

/// While it lives, no file can be written past `size` bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t size) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{size, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

    /// The write that meets the limit kills the process instead of failing.
    void killWriter() const {
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    }

private:
    rlimit before{};
};

}  // namespace support
