/*
 * Registers the small value types that scripts build and change by field: points, sizes,
 * rectangles, colours, blend factors and curves. Each has a constructor and a deleter and is
 * marked `Collected`. Two types also get a second, qualified name at the end.
 */
#include "binding/tables.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/texture/pixel_format.h"

namespace binding {

using namespace engine;
using Byte = std::uint8_t;

void defineValues(Api& api) {
    api.define<PointF>("PointF", Collected)
        .constructor<float, float>()
        .deleter()
        .variable("x", &PointF::x)
        .variable("y", &PointF::y);

    api.define<SizeF>("SizeF", Collected)
        .constructor<float, float>()
        .deleter()
        .variable("width", &SizeF::width)
        .variable("height", &SizeF::height);

    // The native rectangle nests a point and a size, so a lambda regroups four flat numbers:
    // `RectF(1, 2, 30, 40)` has the origin {1, 2} and the size {30, 40}.
    api.define<RectF>("RectF", Collected)
        .constructorFrom([](float x, float y, float width, float height) {
            return RectF{{x, y}, {width, height}};
        })
        .deleter()
        .variable("origin", &RectF::origin)
        .variable("size", &RectF::size);

    // Channels are whole bytes, from 0 to 255.
    api.define<ColorRGB8>("ColorRGB8", Collected)
        .constructor<Byte, Byte, Byte>()
        .deleter()
        .variable("r", &ColorRGB8::r)
        .variable("g", &ColorRGB8::g)
        .variable("b", &ColorRGB8::b);

    api.define<ColorRGBA8>("ColorRGBA8", Collected)
        .constructor<Byte, Byte, Byte, Byte>()
        .deleter()
        .variable("r", &ColorRGBA8::r)
        .variable("g", &ColorRGBA8::g)
        .variable("b", &ColorRGBA8::b)
        .variable("a", &ColorRGBA8::a);

    // The same four channels as floats. It is a native type of its own, so `tolua.cast` does not
    // turn a ColorRGBA8 into one and answers nil.
    api.define<ColorRGBAF>("ColorRGBAF", Collected)
        .constructor<float, float, float, float>()
        .deleter()
        .variable("r", &ColorRGBAF::r)
        .variable("g", &ColorRGBAF::g)
        .variable("b", &ColorRGBAF::b)
        .variable("a", &ColorRGBAF::a);

    api.define<BlendFactors>("BlendFactors", Collected)
        .constructor<unsigned, unsigned>()
        .deleter()
        .variable("source", &BlendFactors::source)
        .variable("destination", &BlendFactors::destination);

    // The constructor takes no arguments; a script sets the three points afterwards, or gets a
    // filled path from `createBezierConfig`.
    api.define<BezierPath>("BezierPath", Collected)
        .constructor<>()
        .deleter()
        .variable("endPosition", &BezierPath::endPosition)
        .variable("controlPoint1", &BezierPath::controlPoint1)
        .variable("controlPoint2", &BezierPath::controlPoint2);

    // Shares its native type with the ColorRGBA8 above, so `tolua.cast` can go from one name to
    // the other and keep the address. The button's mask colour uses this name.
    api.declare<Qualified<ColorRGBA8>>("engine::ColorRGBA8");
    api.declare<Qualified<TexturePixelFormat>>("engine::TexturePixelFormat");
}

}  // namespace binding
