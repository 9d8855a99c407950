#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace vostrel {

/// The root of the tree that a timeline file is read into. Each level owns the one below.
struct QXBaseInfo {
    virtual ~QXBaseInfo() = default;
};

/// The codes are those of the files. An element's kind also tells its class.
enum class ElementKind {
    Unknown = 0,       ///< `QXMovieClipElementInfo`
    MovieClip = 1,     ///< `QXMovieClipSymbolElementInfo`
    Bitmap = 2,        ///< `QXMovieClipBitmapElementInfo`
    Shape = 3,         ///< `QXMovieClipShapeElementInfo`
    Text = 4,          ///< `QXMovieClipTextElementInfo`
    Graphic = 5,       ///< `QXMovieClipSymbolElementInfo`, shown like a movie clip
    SimpleSprite = 6,  ///< `QXMovieClipSymbolElementInfo`
    Button = 7,        ///< `QXMovieClipSymbolElementInfo`
    Rect = 8,          ///< `QXMovieClipSymbolElementInfo`, of which only `rect` matters
    NumberText = 9,    ///< `QXMovieClipNumberTextElementInfo`
    InputText = 10,    ///< `QXMovieClipInputTextElementInfo`
    Particle = 11,     ///< `QXMovieClipParticleElementInfo`
};

/// One element as a key frame places it. Its numbers are unchecked: any may be huge or infinite.
struct QXMovieClipElementInfo : QXBaseInfo {
    ElementKind type = ElementKind::Unknown;
    int libId = 0;        ///< The nested symbol, or the element's own library item.
    int instanceId = -1;  ///< -1 without an instance name.
    int depth = 0;
    engine::PointF position;
    engine::PointF transformationPoint;
    engine::RectF rect;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    engine::PointF transformValue;
    float skewX = 0;
    float skewY = 0;
    engine::AffineTransform2D matrix;
    float alpha = 1;
    engine::ColorRGBAF colorMultiplier = engine::whiteRGBAF;
};

struct QXMovieClipSymbolElementInfo : QXMovieClipElementInfo {};

struct QXMovieClipShapeElementInfo : QXMovieClipElementInfo {};

struct QXMovieClipBitmapElementInfo : QXMovieClipElementInfo {
    std::string sourceName;  ///< A frame of an atlas.
    engine::PointF anchorPoint{0.5f, 0.5f};
};

struct QXMovieClipTextElementInfo : QXMovieClipElementInfo {
    std::string fontName;
    float fontSize = 0;
    int alignmentType = 0;
    engine::ColorRGB8 textColor;
    std::string textOriginContext;  ///< The initial text.
};

struct QXMovieClipNumberTextElementInfo : QXMovieClipTextElementInfo {
    std::string fntFile;   ///< The bitmap font's path, already resolved.
    float isScaleFnt = 0;  ///< The font's scale.
};

struct QXMovieClipInputTextElementInfo : QXMovieClipTextElementInfo {};

struct QXMovieClipParticleElementInfo : QXMovieClipElementInfo {
    std::string particle;  ///< The name of a particle description.
    int particleType = 1;  ///< 1 for quads, anything else for point sprites.
};

}  // namespace vostrel
