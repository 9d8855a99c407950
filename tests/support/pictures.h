#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace support {

inline constexpr engine::ColorRGBA8 red{255, 0, 0, 255};
inline constexpr engine::ColorRGBA8 green{0, 255, 0, 255};
inline constexpr engine::ColorRGBA8 blue{0, 0, 255, 255};
inline constexpr engine::ColorRGBA8 white{255, 255, 255, 255};

/// A PNG file whose pixels `paint` gives, y down.
std::string png(int width, int height, const std::function<engine::ColorRGBA8(int, int)>& paint);
/// A PNG file of one colour.
std::string png(int width, int height, engine::ColorRGBA8 color);

/// How a PNG file stores its pixels, where it matters to the reader.
struct PngLayout {
    int bitDepth = 8;           ///< 8 or 16: each component of 8 bits is stored times 257.
    bool isInterlaced = false;  ///< Adam7.
    int channels = 4;           ///< Grey from the red component, with alpha, RGB or RGBA.
    double gamma = 0;           ///< The value of a gAMA chunk, unless 0.
};
/// A PNG file laid out so, whose pixels `paint` gives, y down.
std::string png(const PngLayout& layout, int width, int height,
                const std::function<engine::ColorRGBA8(int, int)>& paint);

/// An uncompressed PVR file, of version 2 and 8 bits to each of RGBA, whose pixels `paint` gives,
/// y down.
std::string pvr(int width, int height, const std::function<engine::ColorRGBA8(int, int)>& paint);

/// A property-list file with these keys and values in its root dictionary.
std::string propertyList(const std::string& entries);

/// Puts an atlas into the fake package as NAME.plist and NAME.png: one square frame of `side`
/// pixels for each name and colour.
void addAtlas(const std::string& name,
              const std::vector<std::pair<std::string, engine::ColorRGBA8>>& frames, int side = 16);

/// Puts a bitmap font into the fake package. Every printable ASCII character is a white block of
/// 10 by 20 pixels, but for the space, which is as wide and blank.
void addBlockFont(const std::string& path);

}  // namespace support
