#pragma once

#include <cstdint>

namespace engine {

struct ColorRGB8 {
    std::uint8_t r = 0, g = 0, b = 0;

    bool operator==(const ColorRGB8&) const = default;
};

struct ColorRGBA8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const ColorRGBA8&) const = default;
};

/// Components from 0 to 1.
struct ColorRGBAF {
    float r = 0, g = 0, b = 0, a = 0;

    bool operator==(const ColorRGBAF&) const = default;
    ColorRGBAF operator*(const ColorRGBAF& other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
};

inline constexpr ColorRGB8 whiteRGB{255, 255, 255};
inline constexpr ColorRGBAF whiteRGBAF{1, 1, 1, 1};

/// Truncates to a colour component: clamped to 0..255, and 0 for NaN.
constexpr std::uint8_t toComponent(float value) {
    return value >= 255 ? 255 : value > 0 ? static_cast<std::uint8_t>(value) : 0;
}

/// A colour and an opacity under a node's colour multiplier.
constexpr ColorRGBA8 tint(ColorRGB8 color, std::uint8_t opacity, const ColorRGBAF& multiplier) {
    const auto scaled = [](float factor, float part) { return toComponent(factor * part); };
    return {scaled(multiplier.r, color.r), scaled(multiplier.g, color.g),
            scaled(multiplier.b, color.b), scaled(multiplier.a, opacity)};
}

constexpr ColorRGBA8 premultiply(ColorRGBA8 color) {
    const auto scaled = [&](int value) {
        return static_cast<std::uint8_t>((value * color.a + 127) / 255);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

/// The two arguments of `glBlendFunc`.
struct BlendFactors {
    unsigned source = 0;
    unsigned destination = 0;

    bool operator==(const BlendFactors&) const = default;
};

inline constexpr unsigned blendOne = 1;
inline constexpr unsigned blendSourceAlpha = 0x0302;
inline constexpr unsigned blendOneMinusSourceAlpha = 0x0303;

/// Ordinary transparency, for colours that are already multiplied by their alpha.
inline constexpr BlendFactors premultipliedBlend{blendOne, blendOneMinusSourceAlpha};
/// Ordinary transparency, for colours that are not.
inline constexpr BlendFactors straightBlend{blendSourceAlpha, blendOneMinusSourceAlpha};

}  // namespace engine
