#pragma once

#include "engine/texture/texture.h"

namespace engine {

/// One picture of an atlas. Everything is in pixels.
class SpriteFrame : public Object {
public:
    Ref<Texture> texture;
    RectF region;            ///< From the texture's top-left corner; the size is before any turn.
    bool isRotated = false;  ///< It lies turned a quarter clockwise.
    SizeF sourceSize;        ///< Of the picture before its transparent edges were trimmed.
    PointF offset;           ///< From that picture's centre to the region's, y up.
};

}  // namespace engine
