#pragma once

#include <list>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/texture/pixel_format.h"
#include "engine/texture/text_alignment.h"

namespace engine {

class Texture;

/// What a texture was made from, so that it can be made again after the GL context is lost. A
/// record lives as long as its texture.
struct ReloadableTextureRecord {
    enum class Kind { none, imageFile, rawData, text, textQX };

    /// Every record, oldest first.
    static std::list<ReloadableTextureRecord>& reloadableTextures();
    static void reloadAllTextures();
    /// Reads a file texture again, in the record's pixel format. A failure leaves it as it was.
    static bool reloadAFileTexture(const ReloadableTextureRecord& record);

    /// While this is up, making a texture leaves its record alone.
    static inline bool isReloading = false;

    Texture* texture = nullptr;
    Kind kind = Kind::none;
    TexturePixelFormat pixelFormat = TexturePixelFormat::RGBA8888;

    std::string fileName;
    bool greyIsCoverage = false;

    std::shared_ptr<const Bytes> data;

    std::string text;
    std::string fontName;
    float fontSize = 0;
    SizeF dimensions;
    LabelAlignment alignment = LabelAlignment::center;
    BitmapTextAlign textAlignCode = BitmapTextAlign::center;
};

}  // namespace engine
