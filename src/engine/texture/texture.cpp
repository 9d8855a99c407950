/*
 * Fills GL textures from pictures, PVR files, raw bytes and text drawn by the Java side. Each
 * source ends in `initWithData`, which checks its input, uploads into a new GL name and swaps that
 * in on success. Decoded pictures and text get there through `initWithImage`, which packs and pads
 * them, or through `initWithCoverage` for grey pictures that serve as alpha. Files, text and kept
 * bytes are also noted in a record for reloading, at most one for each texture.
 */
#include "engine/texture/texture.h"

#include <bit>
#include <cstring>

#include "engine/core/numbers.h"
#include "engine/io/file_utils.h"
#include "engine/render/gl.h"
#include "engine/render/view.h"
#include "engine/texture/pixel_format.h"
#include "engine/texture/pvr.h"
#include "platform/java_side.h"
#include "platform/log.h"

namespace engine {
namespace {

using enum TexturePixelFormat;

struct GlFormat {
    GLenum layout = 0;
    GLenum type = GL_UNSIGNED_BYTE;
};

// The default answer, a layout of 0, is for `automatic`, which `driverTakes` turns away before any
// upload.
GlFormat glFormatOf(TexturePixelFormat format) {
    switch (format) {
        case RGBA8888: return {GL_RGBA};
        case RGB888: return {GL_RGB};
        case RGB565: return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
        case A8: return {GL_ALPHA};
        case I8: return {GL_LUMINANCE};
        case AI88: return {GL_LUMINANCE_ALPHA};
        case RGBA4444: return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
        case RGB5A1: return {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
        case PVRTC4: return {GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG};
        case PVRTC2: return {GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG};
        default: return {};
    }
}

bool driverTakes(ByteView data, TexturePixelFormat format, int width, int height) {
    const int maxSize = Texture::getMaxSize();
    // Rules out zero, negative and huge sides first, so the product below can neither wrap nor be
    // wrong in sign.
    if (!Image::isSaneSize(width, height) || width > maxSize || height > maxSize) return false;
    if (format == PVRTC4 || format == PVRTC2) {
        // The length of compressed data is not compared here; GL reports an error for a wrong one,
        // and `sendPixels` passes that on.
        return hasGLExtension("GL_IMG_texture_compression_pvrtc");
    }
    const std::size_t size = std::size_t{1} * bytesPerPixelOf(format) * width * height;
    // A size of 0 means a format without whole pixels, such as `automatic`. Empty data is allowed
    // and only reserves storage; otherwise 3 by 5 pixels of RGB565 need at least 30 bytes.
    return size > 0 && (data.empty() || data.size() >= size);
}

/// Fills the bound texture, and answers whether the driver did.
bool sendPixels(ByteView data, TexturePixelFormat format, int width, int height) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are packed without gaps. With GL's default of 4, a row of 3 RGB888 pixels would be read
    // as 12 bytes instead of 9.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    glGetError();  // Drops an earlier one, such as a script's bad blend factors.
    const auto [layout, type] = glFormatOf(format);
    // Only the PVRTC formats get here with 0 bytes per pixel.
    if (bytesPerPixelOf(format) == 0) {
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, layout, width, height, 0,
                               static_cast<GLsizei>(data.size()), data.data());
    } else {
        // OpenGL ES wants the internal format to match the layout of the data, so `layout` is
        // passed twice.
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout), width, height, 0, layout, type,
                     data.empty() ? nullptr : data.data());
    }
    return glGetError() == GL_NO_ERROR;
}

BitmapTextAlign toBitmapAlign(LabelAlignment alignment) {
    if (alignment == LabelAlignment::left) return BitmapTextAlign::left;
    return alignment == LabelAlignment::center ? BitmapTextAlign::center : BitmapTextAlign::right;
}

SizeF sizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

Texture::~Texture() {
    // Taken off the list first, so that no reload reaches a texture that is gone.
    if (record) Record::reloadableTextures().erase(*record);
    if (getName() == 0) return;
    // Drawing that the renderer still holds may use this texture, so it is issued before the name
    // goes.
    Renderer::instance().flush();
    glDeleteTextures(1, &name);
}

bool Texture::initWithData(ByteView data, TexturePixelFormat format, int width, int height,
                           SizeF content) {
    if (!driverTakes(data, format, width, height)) return false;
    // Pending drawing is issued while the old name still exists and before the binding changes.
    Renderer::instance().flush();

    // Into a new name, so that a failure costs nothing.
    GLuint fresh = 0;
    glGenTextures(1, &fresh);
    glBindTexture(GL_TEXTURE_2D, fresh);
    const bool isSent = sendPixels(data, format, width, height);
    // Exactly one of the two names goes: the old one after a success, the new one after a failure.
    // A texture filled for the first time has the old name 0, which GL ignores.
    const GLuint unwanted = isSent ? getName() : fresh;
    glDeleteTextures(1, &unwanted);
    if (!isSent) return false;

    name = fresh;
    // A GL name means nothing once its context is lost, so the context is noted with it.
    context = currentContext;
    pixelFormat = format;
    pixelsWide = width;
    pixelsHigh = height;
    contentPixels = content;
    return true;
}

bool Texture::upload(ByteView data) {
    // Format and sizes are still those of the last successful upload, so a reload needs only the
    // bytes.
    return initWithData(data, pixelFormat, pixelsWide, pixelsHigh, contentPixels);
}

bool Texture::initWithImage(const Image& image) {
    if (!Image::isSaneSize(image.width, image.height)) return false;
    // `packImage` reads four bytes for each pixel without looking at the length, so it must be
    // exact.
    if (image.pixels.size() != std::size_t{4} * image.width * image.height) return false;

    // The default may be a format without whole pixels, which cannot be packed; RGBA8888 stands in
    // then.
    const auto format =
        bytesPerPixelOf(defaultAlphaPixelFormat) ? defaultAlphaPixelFormat : RGBA8888;
    // Only the storage is rounded up. Where powers of two are needed, 100 by 60 is stored as 128
    // by 64, and the content stays 100 by 60.
    const int width = storedLength(image.width);
    const int height = storedLength(image.height);
    const SizeF content = sizeOf(image.width, image.height);
    if (!initWithData(packImage(image, format, width, height), format, width, height, content)) {
        return false;
    }
    // A texture of alpha alone draws in the vertex colour, which nothing has multiplied.
    hasPremultipliedAlpha = image.isPremultiplied && format != A8;
    return true;
}

bool Texture::initWithPvr(ByteView file) {
    const auto pvr = parsePvr(file);
    if (!pvr) return false;
    const SizeF content = sizeOf(pvr->width, pvr->height);
    // The data goes up as it lies in the file, so the sides are not rounded up.
    if (!initWithData(pvr->data, pvr->format, pvr->width, pvr->height, content)) return false;
    hasPremultipliedAlpha = false;
    return true;
}

bool Texture::initWithCoverage(const Image& image) {
    const int width = storedLength(image.width);
    const int height = storedLength(image.height);
    // Packing to intensity gives a grey picture's own grey.
    const Bytes coverage = packImage(image, I8, width, height);
    // I8 and A8 both take one byte a pixel, so what was packed as intensity can be sent as alpha.
    if (!initWithData(coverage, A8, width, height, sizeOf(image.width, image.height))) return false;
    hasPremultipliedAlpha = false;
    return true;
}

bool Texture::isPvrPath(const std::string& path) {
    // Matches in either case and anywhere in the path: `hero.PVR` and `hero.pvr.bak` both count.
    return strcasestr(path.c_str(), ".pvr") != nullptr;
}

bool Texture::initWithFile(const std::string& path, bool greyIsCoverage) {
    // Replaced ahead of each step that can fail, so the log names the step that was reached.
    std::string failure = "cannot be read";
    const auto load = [&](ByteView file) {
        if (isPvrPath(path)) {
            failure = "is malformed, or beyond this device";
            return initWithPvr(file);
        }
        std::string reason;
        const auto image = decodeImage(file, &reason);
        if (!image) {
            failure = "does not decode: " + reason;
            return false;
        }
        failure = "is beyond this device";
        // A picture with alpha of its own is loaded as usual, even when grey was to be coverage.
        const bool isCoverage = greyIsCoverage && !image->hasAlpha;
        return isCoverage ? initWithCoverage(*image) : initWithImage(*image);
    };
    const auto file = FileUtils::getFileData(path);
    if (!file || !load(*file)) {
        platform::log("picture '%s' %s", path.c_str(), failure.c_str());
        return false;
    }
    // Noted only after a success, so a failed load leaves the earlier record in force.
    if (Record* const entry = recordAs(Record::Kind::imageFile)) {
        entry->fileName = path;
        entry->pixelFormat = defaultAlphaPixelFormat;
        entry->greyIsCoverage = greyIsCoverage;
    }
    return true;
}

bool Texture::initWithString(const std::string& text, SizeF dimensions, LabelAlignment alignment,
                             const std::string& font, float size) {
    // Noted before rendering, unlike a file, so a text that could not be rendered is tried again
    // at the next reload.
    if (Record* const entry = recordText(Record::Kind::text, text, dimensions, font, size)) {
        entry->alignment = alignment;
    }
    return renderText(text, dimensions, toBitmapAlign(alignment), font, size);
}

bool Texture::initWithStringQX(const std::string& text, SizeF dimensions, BitmapTextAlign code,
                               const std::string& font, float size) {
    addStringQXTexture(text, dimensions, code, font, size);
    return renderText(text, dimensions, code, font, size);
}

bool Texture::initWithStringQX(const std::string& text, const std::string& font, float size) {
    return initWithStringQX(text, {}, BitmapTextAlign::center, font, size);
}

void Texture::addStringQXTexture(const std::string& text, SizeF dimensions, BitmapTextAlign code,
                                 const std::string& font, float size) {
    if (Record* const entry = recordText(Record::Kind::textQX, text, dimensions, font, size)) {
        entry->textAlignCode = code;
    }
}

bool Texture::renderText(const std::string& text, SizeF dimensions, BitmapTextAlign code,
                         const std::string& font, float size) {
    auto bitmap = platform::java().renderText({
        .text = text,
        .fontName = font,
        .fontSize = saturate(fontScaleBeforeSendToNativeBitmap * size),
        .width = saturate(dimensions.width),
        .height = saturate(dimensions.height),
        .alignment = static_cast<int>(code),
    });
    // The flags that are not given keep their defaults, so the bitmap counts as premultiplied and
    // as having alpha. `initWithImage` refuses it if its length does not fit its size.
    return bitmap && initWithImage({bitmap->width, bitmap->height, std::move(bitmap->pixels)});
}

void Texture::keepForReload(std::shared_ptr<const Bytes> data) {
    // Null data turns the record to `none`, which a reload skips, and releases the bytes held
    // before. For other data the texture must be filled already, since a reload uses its format
    // and size.
    if (Record* const entry = recordAs(data ? Record::Kind::rawData : Record::Kind::none)) {
        entry->data = std::move(data);
        entry->pixelFormat = pixelFormat;
    }
}

/// Null during a reload, which is reading the record.
Texture::Record* Texture::recordAs(Record::Kind kind) {
    if (Record::isReloading) return nullptr;
    auto& records = Record::reloadableTextures();
    // Inserting into a list leaves other iterators valid, so each texture can hold on to its own
    // place. A later source reuses the record, and `kind` decides which fields are read.
    if (!record) record = records.insert(records.end(), Record{.texture = this});
    (*record)->kind = kind;
    return &**record;
}

Texture::Record* Texture::recordText(Record::Kind kind, const std::string& text, SizeF dimensions,
                                     const std::string& font, float size) {
    Record* const entry = recordAs(kind);
    if (!entry) return nullptr;
    entry->text = text;
    entry->dimensions = dimensions;
    entry->fontName = font;
    entry->fontSize = size;
    return entry;
}

SizeF Texture::getContentSize() const {
    return contentPixels / contentScale();
}

Quad Texture::makeQuad(const RectF& rect, const RectF& region, bool isRotated) const {
    // Nothing has been uploaded yet, and the divisions below would be by zero.
    if (pixelsWide == 0) return {};
    const auto [width, height] = region.size;
    const SizeF stored = sizeOf(pixelsWide, pixelsHigh);
    const float left = region.origin.x / stored.width;
    // The region's size is that of the upright picture, so a rotated one covers height by width.
    // One of 30 by 10 at the origin of a 64 by 64 texture ends at 10/64 across and 30/64 down.
    const float right = (region.origin.x + (isRotated ? height : width)) / stored.width;
    const float top = region.origin.y / stored.height;
    const float bottom = (region.origin.y + (isRotated ? width : height)) / stored.height;
    // Corners run bottom left, bottom right, top left, top right. A rotated picture is stored
    // turned clockwise, so its bottom left lies at the region's top left.
    if (isRotated) return {rect, {{{left, top}, {left, bottom}, {right, top}, {right, bottom}}}};
    return {rect, {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}}};
}

int Texture::storedLength(int length) {
    // Asked once, at the first call, which therefore needs a current GL context.
    static const bool takesAnyLength = hasGLExtension("GL_OES_texture_npot") ||
                                       hasGLExtension("GL_IMG_texture_npot") ||
                                       hasGLExtension("GL_APPLE_texture_2D_limited_npot");
    // Lengths out of range come back unchanged, for `driverTakes` to refuse. Others round up: 100
    // gives 128, and 64 stays 64.
    if (takesAnyLength || length < 1 || length > getMaxSize()) return length;
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(length)));
}

int Texture::getMaxSize() {
    // Stays 0 if GL writes nothing, and `driverTakes` then refuses every size.
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

}  // namespace engine
