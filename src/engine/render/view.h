#pragma once

#include "engine/core/geometry.h"

namespace engine {

/// The GL surface, and how the three units relate on it: *points* of the design size, *content
/// pixels* of pictures, and the surface's own *frame pixels*.
class View {
public:
    static View& instance();

    SizeF getFrameSize() const { return frameSize; }
    /// Until a design size is set, a point is a frame pixel.
    void setFrameSize(int width, int height);

    /// Letterboxes the design size into the frame's bottom-left corner, and answers the scale. A
    /// side of 0 changes nothing and answers 1.
    float createForQX(int width, int height);

    SizeF getWindowSize() const { return designSize; }
    /// In frame pixels.
    RectF getViewport() const { return viewport; }
    /// Frame pixels to the point.
    float getScale() const { return scale; }
    /// The height of the empty band above the viewport, in frame pixels.
    float getTopOffset() const { return topOffset; }

    /// Content pixels to the point.
    float getContentScale() const { return contentScale; }
    void setContentScale(float value) { contentScale = value; }

    /// From frame pixels to view points; y grows downwards in both.
    PointF convertFromFrame(PointF pixel) const {
        return {(pixel.x - viewport.origin.x) / scale, (pixel.y - topOffset) / scale};
    }

private:
    SizeF frameSize;
    SizeF designSize;
    RectF viewport;
    float scale = 1;
    float topOffset = 0;
    float contentScale = 1;
};

inline float contentScale() {
    return View::instance().getContentScale();
}

}  // namespace engine
