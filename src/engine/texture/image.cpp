/*
 * Decodes picture files into premultiplied RGBA. `decodeImage` has `readPicture` pick a reader by
 * the first bytes, and premultiplies only what was read to the end. The reason for a failure comes
 * back through a string, which the caller may decline.
 */
#include "engine/texture/image.h"

#include <cstring>

#include "engine/core/color.h"
#include "engine/texture/image_readers.h"
#include "platform/log.h"

namespace engine {
namespace {

void premultiplyPixels(Bytes& pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Full alpha leaves a colour as it is.
        if (pixels[i + 3] == 255) continue;
        const ColorRGBA8 color =
            premultiply({pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]});
        // Relies on `ColorRGBA8` being four bytes in the order R, G, B, A.
        std::memcpy(&pixels[i], &color, sizeof color);
    }
}

bool hasAt(std::string_view file, std::size_t offset, std::string_view bytes) {
    // The size test comes first because `substr` throws when the offset lies past the end.
    return file.size() >= offset + bytes.size() && file.substr(offset, bytes.size()) == bytes;
}

/// Formats of pictures that the engine does not read, known by their first bytes, so that a log
/// line names what it was given rather than saying that it is no PNG.
const char* otherFormatOf(std::string_view file) {
    using namespace std::string_view_literals;
    if (hasAt(file, 0, "GIF87a") || hasAt(file, 0, "GIF89a")) return "GIF";
    // The `sv` suffix keeps the four zero bytes; a plain literal would end at the first one.
    if (hasAt(file, 0, "BM") && hasAt(file, 6, "\0\0\0\0"sv)) return "BMP";  // Reserved, zero.
    if (hasAt(file, 0, "RIFF") && hasAt(file, 8, "WEBP")) return "WebP";
    return nullptr;
}

bool readPicture(ByteView file, Image& image, std::string& failure) {
    const std::string_view start = asText(file);
    if (start.starts_with("\xFF\xD8")) return readJpeg(file, image, failure);
    if (const char* const format = otherFormatOf(start)) {
        failure = platform::format("it is a %s file, which is not supported", format);
        return false;
    }
    // Anything unrecognised goes to the PNG reader, whose complaint then becomes the reason.
    return readPng(file, image, failure);
}

}  // namespace

bool allocatePixels(Image& image, unsigned width, unsigned height, std::string& failure) {
    // Tested before the resize, so that a false claim in a header cannot ask for gigabytes.
    if (!Image::isSaneSize(width, height)) {
        failure =
            platform::format("%u by %u pixels are more than a picture may have", width, height);
        return false;
    }
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(std::size_t{4} * width * height);
    return true;
}

bool Image::isSaneSize(long long width, long long height) {
    constexpr long long maxSide = 8192;
    constexpr long long maxArea = 4096LL * 4096;
    // The sides are tested before they are multiplied, which keeps the product small. 8192 by 2048
    // just fits the area; 8192 by 2049 does not.
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide &&
           width * height <= maxArea;
}

std::optional<Image> decodeImage(ByteView file, std::string* failure) {
    Image image;
    std::string reason;
    if (!readPicture(file, image, reason)) {
        if (failure) *failure = std::move(reason);
        return {};
    }
    premultiplyPixels(image.pixels);
    return image;
}

}  // namespace engine
