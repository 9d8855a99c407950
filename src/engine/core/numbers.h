#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>

namespace engine {

/// Truncates toward zero like a cast, but is defined for every input: NaN gives 0, and what does
/// not fit gives the nearest limit.
template <std::integral T = int>
constexpr T saturate(double value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value > static_cast<double>(Limits::min())) return static_cast<T>(value);
    return value < 0 ? Limits::min() : T{0};
}

/// Whether a magnitude is below the single-precision epsilon.
inline bool isNearZero(float value) {
    return std::fabs(value) < std::numeric_limits<float>::epsilon();
}

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

}  // namespace engine
