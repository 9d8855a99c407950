#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/render/renderer.h"
#include "engine/texture/reload_record.h"

namespace engine {

/// Pixels on the GPU, top row first. An initialiser may be called again; one that fails leaves the
/// texture as it was.
class Texture : public Object {
public:
    ~Texture() override;

    /// `width` and `height` are those of the data, whose top-left corner holds the content. Empty
    /// data leaves the pixels undefined.
    bool initWithData(ByteView data, TexturePixelFormat format, int width, int height,
                      SizeF contentPixels);
    /// In the default pixel format.
    bool initWithImage(const Image& image);
    /// A PVR file when the name holds ".pvr" in any case, else a PNG or JPEG. Logs a failure, with
    /// the decoder's reason. With `greyIsCoverage` a picture without alpha draws its grey as
    /// coverage in the vertex colour, as a bitmap font's grey pages need.
    bool initWithFile(const std::string& path, bool greyIsCoverage = false);
    /// Whether `initWithFile` reads the file as PVR.
    static bool isPvrPath(const std::string& path);

    // Text, drawn by the Java side. Sizes are in content pixels; a side of 0 fits the text.

    bool initWithString(const std::string& text, SizeF dimensions, LabelAlignment alignment,
                        const std::string& font, float size);
    bool initWithStringQX(const std::string& text, SizeF dimensions, BitmapTextAlign code,
                          const std::string& font, float size);
    bool initWithStringQX(const std::string& text, const std::string& font, float size);
    void addStringQXTexture(const std::string& text, SizeF dimensions, BitmapTextAlign code,
                            const std::string& font, float size);

    /// Replaces the pixels with others of the same format and size.
    bool upload(ByteView data);
    /// Has these pixels, as they then are, uploaded again after a loss of the GL context. File and
    /// text textures see to that themselves.
    void keepForReload(std::shared_ptr<const Bytes> data);

    /// 0 before an initialiser has succeeded, and from a loss of the GL context until the reload.
    unsigned getName() const { return context == currentContext ? name : 0; }
    TexturePixelFormat getPixelFormat() const { return pixelFormat; }
    /// The size in memory.
    int getPixelsWide() const { return pixelsWide; }
    int getPixelsHigh() const { return pixelsHigh; }
    SizeF getContentSizeInPixels() const { return contentPixels; }
    SizeF getContentSize() const;
    bool getHasPremultipliedAlpha() const { return hasPremultipliedAlpha; }
    void setHasPremultipliedAlpha(bool value) { hasPremultipliedAlpha = value; }

    /// How to draw with it: by ordinary transparency, unless other factors are given.
    Material getMaterial(const std::optional<BlendFactors>& blend = {}) const {
        return {getName(),
                blend.value_or(hasPremultipliedAlpha ? premultipliedBlend : straightBlend),
                hasPremultipliedAlpha};
    }
    /// A quad that shows a region, given in pixels from the top-left corner. A rotated region lies
    /// turned a quarter clockwise, and its size is that before the turn.
    Quad makeQuad(const RectF& rect, const RectF& region, bool isRotated = false) const;

    /// How long a side must be in memory: a power of two where the device needs one.
    static int storedLength(int length);
    static int getMaxSize();
    /// Every GL name is void from now on: a new context may give the same numbers out again.
    static void noteContextLost() { ++currentContext; }

    /// What pictures are stored as.
    static inline TexturePixelFormat defaultAlphaPixelFormat = TexturePixelFormat::RGBA8888;
    /// Multiplies every font size that goes to the Java side.
    static inline float fontScaleBeforeSendToNativeBitmap = 1;

private:
    using Record = ReloadableTextureRecord;

    bool initWithPvr(ByteView file);
    bool initWithCoverage(const Image& image);
    bool renderText(const std::string& text, SizeF dimensions, BitmapTextAlign code,
                    const std::string& font, float size);
    Record* recordAs(Record::Kind kind);
    Record* recordText(Record::Kind kind, const std::string& text, SizeF dimensions,
                       const std::string& font, float size);

    static inline unsigned currentContext = 0;

    unsigned name = 0;
    unsigned context = 0;  ///< The one that `name` belongs to.
    TexturePixelFormat pixelFormat = TexturePixelFormat::RGBA8888;
    int pixelsWide = 0;
    int pixelsHigh = 0;
    SizeF contentPixels;
    bool hasPremultipliedAlpha = false;
    std::optional<std::list<Record>::iterator> record;
};

/// Sets the default pixel format for a scope.
class DefaultPixelFormatScope {
public:
    explicit DefaultPixelFormatScope(TexturePixelFormat format)
        : before(std::exchange(Texture::defaultAlphaPixelFormat, format)) {}
    DefaultPixelFormatScope(const DefaultPixelFormatScope&) = delete;
    DefaultPixelFormatScope& operator=(const DefaultPixelFormatScope&) = delete;
    ~DefaultPixelFormatScope() { Texture::defaultAlphaPixelFormat = before; }

private:
    TexturePixelFormat before;
};

}  // namespace engine
