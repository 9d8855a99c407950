#include "ui/node/editable_texture.h"

#include <cstring>

namespace vostrel {
namespace {

using engine::ColorRGBA8;
using engine::PointF;
using engine::TexturePixelFormat;
using enum TexturePixelFormat;

bool isEditable(TexturePixelFormat format) {
    return format == RGBA8888 || format == RGB565 || format == A8 || format == RGBA4444 ||
           format == RGB5A1;
}

bool isSupported(TexturePixelFormat format) {
    return isEditable(format) || format == RGB888;
}

TexturePixelFormat formatFor(const engine::Image& image) {
    if (!image.hasAlpha) return image.bitsPerComponent < 8 ? RGB565 : RGB888;
    const TexturePixelFormat format = engine::Texture::defaultAlphaPixelFormat;
    return format == A8 ? RGBA8888 : format;
}

ColorRGBA8 unpackPixel(const std::uint8_t* in, TexturePixelFormat format) {
    if (format == RGBA8888) return {in[0], in[1], in[2], in[3]};
    if (format == A8) return {255, 255, 255, in[0]};

    std::uint16_t word = 0;
    std::memcpy(&word, in, sizeof word);
    const auto field = [&](int lowestBit, int bits, int factor) {
        return static_cast<std::uint8_t>((word >> lowestBit & ((1 << bits) - 1)) * factor);
    };
    if (format == RGB565) return {field(11, 5, 8), field(5, 6, 4), field(0, 5, 8), 255};
    if (format == RGB5A1)
        return {field(11, 5, 8), field(6, 5, 8), field(1, 5, 8), field(0, 1, 255)};
    return {field(12, 4, 17), field(8, 4, 17), field(4, 4, 17), field(0, 4, 17)};
}

template <class T>
engine::Ref<T> copyAs(const engine::Texture& texture, const Bytes& pixels) {
    auto twin = engine::make<T>();
    twin->setHasPremultipliedAlpha(texture.getHasPremultipliedAlpha());
    const bool isMade =
        twin->initWithData(pixels, texture.getPixelFormat(), texture.getPixelsWide(),
                           texture.getPixelsHigh(), texture.getContentSizeInPixels());
    return isMade ? twin : nullptr;
}

}  // namespace

bool EditableTexture::initWithImage(const engine::Image* image, int /*resolutionType*/) {
    return image && initPremultipliedATextureWithImage(*image, storedLength(image->width),
                                                       storedLength(image->height));
}

bool EditableTexture::initPremultipliedATextureWithImage(const engine::Image& image, int width,
                                                         int height) {
    if (!engine::Image::isSaneSize(width, height)) return false;
    if (image.width < 1 || image.width > width || image.height > height) return false;
    if (std::ssize(image.pixels) != 4LL * image.width * image.height) return false;

    const TexturePixelFormat format = formatFor(image);
    const engine::SizeF content{static_cast<float>(image.width), static_cast<float>(image.height)};
    if (!isSupported(format) ||
        !initWithData(packImage(image, format, width, height), format, width, height, content)) {
        return false;
    }
    setHasPremultipliedAlpha(image.isPremultiplied);
    return true;
}

bool EditableTexture::initWithData(Bytes data, TexturePixelFormat format, int width, int height,
                                   engine::SizeF content) {
    const bool isContentInside =
        content.width <= static_cast<float>(width) && content.height <= static_cast<float>(height);
    if (!isSupported(format) || !isContentInside || data.empty()) return false;
    if (!Texture::initWithData(data, format, width, height, content)) return false;
    *texData = std::move(data);
    keepForReload(texData);
    return true;
}

std::uint8_t* EditableTexture::findPixel(PointF point) const {
    const auto [width, height] = getContentSizeInPixels();
    const bool isInside = point.x >= 0 && point.x < width && point.y >= 0 && point.y < height;
    if (!isInside || texData->empty() || !isEditable(getPixelFormat())) return nullptr;
    const auto index =
        static_cast<std::size_t>(point.y) * getPixelsWide() + static_cast<std::size_t>(point.x);
    return texData->data() + index * bytesPerPixelOf(getPixelFormat());
}

ColorRGBA8 EditableTexture::pixelAt(PointF point) const {
    const std::uint8_t* const pixel = findPixel(point);
    return pixel ? unpackPixel(pixel, getPixelFormat()) : ColorRGBA8{};
}

bool EditableTexture::setPixelAt(PointF point, ColorRGBA8 color) {
    std::uint8_t* const pixel = findPixel(point);
    if (!pixel) return false;
    // With one bit of alpha, whatever is painted shows, however faint.
    if (getPixelFormat() == RGB5A1 && color.a > 0) color.a = 255;
    packPixel(color, getPixelFormat(), pixel);
    isDirty = true;
    return true;
}

void EditableTexture::forEachPoint(auto visit) const {
    const auto [width, height] = getContentSizeInPixels();
    for (PointF point; point.y < height; ++point.y) {
        for (point.x = 0; point.x < width; ++point.x) visit(point);
    }
}

void EditableTexture::fill(ColorRGBA8 color) {
    forEachPoint([&](PointF point) { setPixelAt(point, color); });
}

void EditableTexture::copy(const EditableTexture* source, PointF offset) {
    if (!source) return;
    forEachPoint([&](PointF point) {
        if (source->findPixel(point)) setPixelAt(point + offset, source->pixelAt(point));
    });
}

void EditableTexture::greyScale() {
    forEachPoint([&](PointF point) {
        const auto [r, g, b, a] = pixelAt(point);
        const auto grey = static_cast<std::uint8_t>(0.11 * b + (0.3 * r + 0.59 * g));
        setPixelAt(point, {grey, grey, grey, a});
    });
    apply();
}

void EditableTexture::apply() {
    if (!texData->empty() && isEditable(getPixelFormat())) upload(*texData);
    isDirty = false;
}

engine::Ref<EditableTexture> EditableTexture::copy() const {
    return copyAs<EditableTexture>(*this, *texData);
}

engine::Ref<engine::Texture> EditableTexture::copyMutable(bool copyData) const {
    if (copyData) return copy();
    return copyAs<engine::Texture>(*this, *texData);
}

bool EditableTexture::setTexData(Bytes data) {
    if (data.size() != texData->size()) return false;
    *texData = std::move(data);
    return true;
}

}  // namespace vostrel
