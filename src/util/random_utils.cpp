#include "util/random_utils.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>

int QXRandomUtils::getRandom(int min, int max) {
    const std::int64_t width = std::int64_t{max} - min + 1;
    const std::int64_t drawn = std::rand();
    // Only bounds in the wrong order can carry the sum past the largest int.
    return static_cast<int>(std::min<std::int64_t>(min + (width ? drawn % width : drawn), INT_MAX));
}

std::int64_t QXRandomUtils::sedRand(std::int64_t seed) {
    if (seed == 0) seed = static_cast<unsigned>(std::time(nullptr));
    std::srand(static_cast<unsigned>(seed));
    return seed;
}
