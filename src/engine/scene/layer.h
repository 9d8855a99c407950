#pragma once

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/node.h"

namespace engine {

/// The root of what the director shows, as large as the window.
class Scene : public Node {
public:
    Scene();
    static Scene* create() { return autoreleased<Scene>(); }
};

/// A node as large as the window that can take touches from the touch dispatcher.
class Layer : public Node, public TouchDelegate {
public:
    Layer();
    ~Layer() override;
    static Layer* create() { return autoreleased<Layer>(); }

    virtual bool init() { return true; }

    /// Whether the layer is registered with the touch dispatcher while it is running. This has
    /// nothing to do with `setIsTouchEnable`, which speaks of hit tests.
    bool getReceivesTouches() const { return receivesTouches; }
    void setReceivesTouches(bool value);
    /// Registers at priority 0, swallowing the touches it claims.
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;

private:
    bool receivesTouches = false;
};

/// A layer filled with one colour, which it always shows as it is: unlike a sprite, it neither
/// fades nor tints with its own alpha and colour multiplier or with those of the tree.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(ColorRGBA8 color) : color(color) {}
    static ColorLayer* create(ColorRGBA8 color) { return autoreleased<ColorLayer>(color); }
    static ColorLayer* create(ColorRGBA8 color, float width, float height);

    ColorRGBA8 getColor() const { return color; }
    void draw() override;

private:
    ColorRGBA8 color;
};

}  // namespace engine
