/*
 * Checks the header of a PVR file and returns a view of the level that follows it. No pixels are
 * copied, so the file's bytes must outlive the result.
 */
#include "engine/texture/pvr.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

using enum TexturePixelFormat;

/// Little-endian, like both processors that the library runs on.
struct Header {
    // Copied straight from the file, so the order and widths of the fields are the file's: 52
    // bytes without padding.
    std::uint32_t headerSize, height, width, mipmapCount, flags, dataSize, bitsPerPixel;
    std::uint32_t channelMasks[4];
    char tag[4];
    std::uint32_t surfaceCount;
};

std::optional<TexturePixelFormat> formatOf(const Header& header) {
    // Only the low byte of the flags selects the format.
    switch (header.flags & 0xFF) {
        case 0x10: return RGBA4444;
        case 0x11: return RGB5A1;
        case 0x12: return RGBA8888;
        case 0x13: return RGB565;
        case 0x15: return RGB888;
        case 0x16: return I8;
        case 0x17: return AI88;
        case 0x18: return PVRTC2;
        case 0x19: return PVRTC4;
        case 0x1B: return A8;
        default: return {};
    }
}

std::size_t levelSize(TexturePixelFormat format, std::size_t width, std::size_t height) {
    // A compressed level has at least two blocks each way.
    const auto atLeast = [](std::size_t side, std::size_t least) { return std::max(side, least); };
    // Four bits a pixel, hence the half: a 4 by 4 picture still takes 8 * 8 / 2 = 32 bytes.
    if (format == PVRTC4) return atLeast(width, 8) * atLeast(height, 8) / 2;
    if (format == PVRTC2) return atLeast(width, 16) * atLeast(height, 8) / 4;
    return width * height * bytesPerPixelOf(format);
}

}  // namespace

std::optional<PvrImage> parsePvr(ByteView file) {
    Header header{};
    if (file.size() < sizeof header) return {};
    std::memcpy(&header, file.data(), sizeof header);
    if (header.headerSize != sizeof header || std::memcmp(header.tag, "PVR!", 4) != 0) return {};

    const auto format = formatOf(header);
    // Limits the sides before `levelSize` multiplies them.
    if (!format || !Image::isSaneSize(header.width, header.height)) return {};
    const std::size_t size = levelSize(*format, header.width, header.height);
    // The subtraction cannot wrap, since the file is known to hold a header.
    if (size > file.size() - sizeof header) return {};
    return PvrImage{*format, static_cast<int>(header.width), static_cast<int>(header.height),
                    file.subspan(sizeof header, size)};
}

}  // namespace engine
