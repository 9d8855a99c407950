#pragma once

#include <cstdint>

/// The C library's generator, which the scripts' `math.random` shares.
class QXRandomUtils {
public:
    /// From `min` to `max`, both included.
    static int getRandom(int min, int max);
    /// Seeds the generator and answers the seed, of which the low 32 bits count. A seed of 0 stands
    /// for the current time.
    static std::int64_t sedRand(std::int64_t seed);
};
