#pragma once

#include "engine/core/color.h"
#include "engine/texture/image.h"

namespace engine {

enum class TexturePixelFormat {
    automatic = 0,
    RGBA8888 = 1,
    RGB888 = 2,
    RGB565 = 3,
    A8 = 4,
    I8 = 5,
    AI88 = 6,
    RGBA4444 = 7,
    RGB5A1 = 8,
    PVRTC4 = 9,
    PVRTC2 = 10,
};

/// 0 for the formats that do not store whole pixels.
int bytesPerPixelOf(TexturePixelFormat format);

/// Writes one pixel of such a format, cutting off the bits that it has no room for.
void packPixel(ColorRGBA8 color, TexturePixelFormat format, std::uint8_t* out);

/// The image in such a format, in the top-left corner of a block that is at least as large.
Bytes packImage(const Image& image, TexturePixelFormat format, int width, int height);

}  // namespace engine
