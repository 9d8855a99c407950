/*
 * Reads the wall clock, which may jump backwards when it is set.
 */
#include "util/ms_utils.h"

#include <sys/time.h>

std::int64_t QXMSUtils::getMillisecond() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return std::int64_t{now.tv_sec} * 1000 + now.tv_usec / 1000;
}
