/*
 * Converts 8-bit RGBA to the formats that store whole pixels. `packImage` steps through the
 * picture and `packPixel` writes each pixel, with `bytesPerPixelOf` setting the stride.
 */
#include "engine/texture/pixel_format.h"

#include <cstring>

namespace engine {

using enum TexturePixelFormat;

int bytesPerPixelOf(TexturePixelFormat format) {
    switch (format) {
        case RGBA8888: return 4;
        case RGB888: return 3;
        case RGB565:
        case AI88:
        case RGBA4444:
        case RGB5A1: return 2;
        case A8:
        case I8: return 1;
        default: return 0;
    }
}

void packPixel(ColorRGBA8 color, TexturePixelFormat format, std::uint8_t* out) {
    const auto [r, g, b, a] = color;
    const auto storeWord = [&](int bits) {
        // Stored in the processor's own byte order, as GL reads its packed 16-bit types.
        const auto word = static_cast<std::uint16_t>(bits);
        std::memcpy(out, &word, sizeof word);
    };
    switch (format) {
        case RGBA8888:
        case RGB888: std::memcpy(out, &color, bytesPerPixelOf(format)); break;
        // For example, 255, 128, 0 becomes 31, 32, 0, which is 0xFC00.
        case RGB565: storeWord(r >> 3 << 11 | g >> 2 << 5 | b >> 3); break;
        case RGBA4444: storeWord(r >> 4 << 12 | g >> 4 << 8 | b >> 4 << 4 | a >> 4); break;
        case RGB5A1: storeWord(r >> 3 << 11 | g >> 3 << 6 | b >> 3 << 1 | a >> 7); break;
        case A8: out[0] = a; break;
        // Falls through so that intensity lands in byte 0, before the alpha.
        case AI88: out[1] = a; [[fallthrough]];
        // The weights add up to 256, so a grey keeps its value: 255 * 256 >> 8 is 255.
        case I8: out[0] = static_cast<std::uint8_t>((77 * r + 150 * g + 29 * b) >> 8); break;
        default: break;
    }
}

Bytes packImage(const Image& image, TexturePixelFormat format, int width, int height) {
    if (format == RGBA8888 && width == image.width && height == image.height) return image.pixels;

    const std::size_t pixelSize = bytesPerPixelOf(format);
    Bytes packed(pixelSize * width * height);
    const std::uint8_t* in = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        // Rows start at multiples of the block's width, not the picture's: 3 pixels of RGB565 in a
        // block 4 wide put row 1 at byte 8.
        std::uint8_t* out = packed.data() + pixelSize * width * y;
        for (int x = 0; x < image.width; ++x, in += 4, out += pixelSize) {
            packPixel({in[0], in[1], in[2], in[3]}, format, out);
        }
    }
    return packed;
}

}  // namespace engine
