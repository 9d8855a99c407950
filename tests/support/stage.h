#pragma once

#include <optional>

#include "engine/scene/director.h"
#include "support/fake_java_side.h"
#include "support/gl_context.h"

namespace support {

/// Lets `count` frames of 1/60 s pass. This needs no stage: without one, nothing is drawn.
void runFrames(int count = 1);

/// A running scene on the real renderer, with the fake Java side installed.
class Stage {
public:
    /// A window of that many points, with `scale` frame pixels and content pixels to the point.
    explicit Stage(int width = 100, int height = 100, int scale = 1);
    /// A window of that many points over a frame of that many pixels, as on a phone whose frame
    /// is not a whole multiple of the design size.
    Stage(int width, int height, int pixelsWide, int pixelsHigh, float contentScale);

    /// Adds a node to the scene, and answers it.
    template <class T>
    T* add(T* node, engine::PointF position = {}, int z = 0) {
        node->setPosition(position);
        scene->addChild(node, z);
        return node;
    }

    /// Draws the scene as it stands and reads the colour at a world point.
    engine::ColorRGB8 colorAt(float x, float y);
    /// Draws the scene as it stands and reads the whole frame: RGBA, bottom row first.
    Bytes picture();

    // A finger, at world points.
    void press(engine::PointF point, int finger = 0);
    void drag(engine::PointF point, int finger = 0);
    void lift(engine::PointF point, int finger = 0);
    void tap(engine::PointF point);

    /// Destroys the GL context and makes a new one. Reloading the textures is up to the caller.
    void loseContext();

    FakeJavaSide& java = FakeJavaSide::instance();
    engine::Scene* scene = nullptr;

private:
    engine::Pointer pointerAt(engine::PointF point, int finger) const;

    int frameWidth;
    int frameHeight;
    std::optional<GlContext> context;
};

}  // namespace support
