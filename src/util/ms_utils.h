#pragma once

#include <cstdint>

class QXMSUtils {
public:
    /// The wall clock, in milliseconds since 1970.
    static std::int64_t getMillisecond();
};
