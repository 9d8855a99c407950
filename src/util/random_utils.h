#pragma once

/// The C library's generator, which the scripts' `math.random` shares.
class QXRandomUtils {
public:
    /// From `min` to `max`, both included.
    static int getRandom(int min, int max);
    /// Seeds the generator, with the current time for a seed of 0, and answers the seed used.
    static unsigned sedRand(unsigned seed);
};
