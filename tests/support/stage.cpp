/*
 * Runs the engine's view, director and a scene on a real off-screen context, reads back pixels and
 * sends touches. The constructor makes the context first, since GL calls need a current one, then
 * sets up view, director and scene and runs a frame of zero length. Tests give points in the
 * view's units with y up.
 */
#include "support/stage.h"

#include "engine/render/gl.h"
#include "engine/texture/texture.h"

namespace support {

using namespace engine;

void runFrames(int count) {
    // Each frame advances the engine by a sixtieth of a second, so 30 make half a second.
    for (int i = 0; i < count; ++i) Director::instance().runFrame(1.0F / 60);
}

Stage::Stage(int width, int height, int scale)
    : Stage(width, height, width * scale, height * scale, static_cast<float>(scale)) {}

Stage::Stage(int width, int height, int pixelsWide, int pixelsHigh, float contentScale)
    : frameWidth(pixelsWide), frameHeight(pixelsHigh) {
    context.emplace(frameWidth, frameHeight);
    View& view = View::instance();
    view.setFrameSize(frameWidth, frameHeight);
    view.createForQX(width, height);

    Director& director = Director::instance();
    director.setView(&view);
    director.setContentScaleFactor(contentScale);
    scene = Scene::create();
    director.runScene(scene);
    director.runFrame(0);
}

ColorRGB8 Stage::colorAt(float x, float y) {
    // Drawing first makes the pixel show the present state of the scene and not that of the last
    // frame.
    Director::instance().drawScene();
    const float scale = View::instance().getScale();
    ColorRGBA8 color;
    // GL counts rows from the bottom, as the points do, so nothing is flipped. At scale 2 the
    // point 10,5 reads pixel 20,10.
    glReadPixels(static_cast<int>(x * scale), static_cast<int>(y * scale), 1, 1, GL_RGBA,
                 GL_UNSIGNED_BYTE, &color);
    return {color.r, color.g, color.b};
}

Bytes Stage::picture() {
    Director::instance().drawScene();
    Bytes pixels(std::size_t{4} * frameWidth * frameHeight);
    // Rows arrive bottom first. Four bytes to a pixel fit GL's default row alignment, so there is
    // no padding.
    glReadPixels(0, 0, frameWidth, frameHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

Pointer Stage::pointerAt(PointF point, int finger) const {
    const PointF pixel = point * View::instance().getScale();
    // Touches count y downwards from the top. In a frame 640 high at scale 2, the point 10,20
    // becomes 20,600.
    return {finger, {pixel.x, static_cast<float>(frameHeight) - pixel.y}};
}

void Stage::press(PointF point, int finger) {
    TouchDispatcher::instance().press(pointerAt(point, finger));
}

void Stage::drag(PointF point, int finger) {
    const Pointer pointer = pointerAt(point, finger);
    TouchDispatcher::instance().move({&pointer, 1});
}

void Stage::lift(PointF point, int finger) {
    TouchDispatcher::instance().lift(pointerAt(point, finger));
}

void Stage::tap(PointF point) {
    press(point);
    lift(point);
}

void Stage::loseContext() {
    // emplace destroys the old context, and its textures with it, before it makes the new one. The
    // textures are told afterwards, when a context is current again.
    context.emplace(frameWidth, frameHeight);
    Texture::noteContextLost();
}

}  // namespace support
