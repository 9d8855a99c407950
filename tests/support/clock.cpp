#include "support/clock.h"

#include <sys/time.h>

#include <algorithm>
#include <atomic>

#include "util/ms_utils.h"

namespace {

std::atomic<std::int64_t> stoppedAt = 0;  ///< 0 while the clock runs.

}  // namespace

// The linker sends our own code's calls of `gettimeofday` here.
extern "C" int __real_gettimeofday(timeval* time, void* zone);
extern "C" int __wrap_gettimeofday(timeval* time, void* zone) {
    const std::int64_t now = stoppedAt;
    if (now == 0) return __real_gettimeofday(time, zone);
    *time = {.tv_sec = now / 1000, .tv_usec = now % 1000 * 1000};
    return 0;
}

void support::advanceClock(std::int64_t milliseconds) {
    stoppedAt = QXMSUtils::getMillisecond() + milliseconds;
}

void support::setClock(std::int64_t milliseconds) {
    stoppedAt = std::max<std::int64_t>(milliseconds, 1);
}
