/*
 * Sizes scenes and layers to the window and ties a layer's touch registration to its time in the
 * running scene. The wish to receive touches is kept in a flag; `onEnter` and `onExit` act on it,
 * and the setter does so at once if the layer is running. The window size is read once, at
 * construction, so a later change of design size does not reach existing layers.
 */
#include "engine/scene/layer.h"

#include "engine/render/renderer.h"
#include "engine/render/view.h"

namespace engine {

Scene::Scene() {
    setContentSize(View::instance().getWindowSize());
}

Layer::Layer() {
    setContentSize(View::instance().getWindowSize());
}

Layer::~Layer() {
    if (receivesTouches) TouchDispatcher::instance().removeDelegate(this);
}

void Layer::setReceivesTouches(bool value) {
    // The new value is stored even when the method returns here: a layer that is not running is
    // registered later by `onEnter`.
    if (std::exchange(receivesTouches, value) == value || !getIsRunning()) return;
    if (value) {
        registerWithTouchDispatcher();
    } else {
        TouchDispatcher::instance().removeDelegate(this);
    }
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher::instance().addTargetedDelegate(this, 0, true);
}

void Layer::onEnter() {
    if (receivesTouches) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    if (receivesTouches) TouchDispatcher::instance().removeDelegate(this);
    Node::onExit();
}

ColorLayer* ColorLayer::create(ColorRGBA8 color, float width, float height) {
    ColorLayer* const layer = create(color);
    layer->setContentSize({width, height});
    return layer;
}

void ColorLayer::draw() {
    Renderer::instance().drawQuad({}, Quad::covering({{}, getContentSize()}), color);
}

}  // namespace engine
