#include "engine/texture/image.h"

#include <cstring>

#include "engine/core/color.h"
#include "engine/texture/image_readers.h"
#include "platform/log.h"

namespace engine {
namespace {

void premultiplyPixels(Bytes& pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        if (pixels[i + 3] == 255) continue;
        const ColorRGBA8 color =
            premultiply({pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]});
        std::memcpy(&pixels[i], &color, sizeof color);
    }
}

}  // namespace

bool allocatePixels(Image& image, unsigned width, unsigned height, std::string& failure) {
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
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide &&
           width * height <= maxArea;
}

std::optional<Image> decodeImage(ByteView file, std::string* failure) {
    Image image;
    std::string reason;
    const bool isJpeg = asText(file).starts_with("\xFF\xD8");
    if (!(isJpeg ? readJpeg(file, image, reason) : readPng(file, image, reason))) {
        if (failure) *failure = std::move(reason);
        return {};
    }
    premultiplyPixels(image.pixels);
    return image;
}

}  // namespace engine
