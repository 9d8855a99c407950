#pragma once

#include <memory>

#include "engine/texture/texture.h"

namespace vostrel {

/// A texture that keeps its pixels in memory, where they can be edited and sent to the GPU again.
///
/// It edits RGBA8888, RGB565, A8, RGBA4444 and RGB5A1, and only keeps RGB888; the initialisers
/// refuse every other format. Points are pixels from the content's top-left corner.
class EditableTexture : public engine::Texture {
public:
    /// An image with alpha is stored in the default pixel format. There is one resolution type.
    bool initWithImage(const engine::Image* image, int resolutionType = 0);
    /// `width` and `height` are the size in memory, here and below.
    bool initPremultipliedATextureWithImage(const engine::Image& image, int width, int height);
    bool initWithData(Bytes data, engine::TexturePixelFormat format, int width, int height,
                      engine::SizeF contentPixels);

    // Outside the content, and in a format that it does not edit, these give all zeros and false.
    engine::ColorRGBA8 pixelAt(engine::PointF point) const;
    bool setPixelAt(engine::PointF point, engine::ColorRGBA8 color);

    void fill(engine::ColorRGBA8 color);
    /// Lays the part of `source` that is no larger than this texture over it, moved by `offset`.
    void copy(const EditableTexture* source, engine::PointF offset);
    /// Turns every pixel grey, and applies.
    void greyScale();

    /// Whether there are edits that the GPU does not have.
    bool getIsDirty() const { return isDirty; }
    void apply();

    /// Null when it cannot be made.
    engine::Ref<EditableTexture> copy() const;
    /// Without `copyData`, a plain texture of the same pixels.
    engine::Ref<engine::Texture> copyMutable(bool copyData) const;

    /// Empty before an initialiser has succeeded.
    ByteView getTexData() const { return *texData; }
    /// False, with nothing changed, unless the data is as long as what it replaces.
    bool setTexData(Bytes data);

    // The pixels outlive every upload, and the reloader has them: nothing to free or to restore.
    static Bytes keepData(ByteView data) { return {data.begin(), data.end()}; }
    void releaseData(ByteView /*data*/) {}
    void restore() {}

private:
    /// Null where there is no pixel to edit.
    std::uint8_t* findPixel(engine::PointF point) const;
    void forEachPoint(auto visit) const;

    /// Shared with the reload record.
    const std::shared_ptr<Bytes> texData = std::make_shared<Bytes>();
    bool isDirty = false;
};

}  // namespace vostrel
