#pragma once

#include <string>

#include "engine/scene/node.h"
#include "ui/event/event_map.h"

namespace vostrel {

/// What every widget and movie clip is built on: a node with its own dispatcher, rectangular
/// clipping that nests, and a grey overlay for disabled looks.
class QXBaseNode : public engine::Node {
public:
    /// In front of every ordinary child.
    static constexpr int overlayZOrder = 2147483646;

    static QXBaseNode* node() { return engine::autoreleased<QXBaseNode>(); }

    // Events. The dispatcher and the map are made on first use.

    IQXEventDispatcher* getEventDispatcher();
    IQXEventMap* getEventMap();
    /// Adds a listener, such as `this, &Widget::onTouch`, until it is unmapped or this node dies.
    void mapEventListener(IQXEventDispatcher* dispatcher, int type, engine::Object* target,
                          EventSelector selector, int priority);
    void unmapEventListener(IQXEventDispatcher* dispatcher, int type, engine::Object* target,
                            EventSelector selector);

    // Clipping, of the subtree's drawing and of its touches.

    /// In the node's own space. Turns clipping on.
    void setScissorRect(const engine::RectF& rect);
    /// False, with `out` untouched, while clipping is off.
    bool getScissorRect(engine::RectF& out) const;
    bool getHaveScissorRect() const { return haveScissorRect; }
    void setHaveScissorRect(bool value) { haveScissorRect = value; }
    engine::Node* getScissorMaskNode() const { return scissorMaskNode; }
    /// Clips to the mask's bounds in its parent, read again at every visit. Null leaves the last
    /// rectangle in force.
    void setScissorMaskNode(engine::Node* mask);
    /// The box between two opposite corners of the clip, in content pixels of the world.
    engine::RectF freshScissorBoxRect() const;

    void visit() override;
    bool isSureTouchNotInSelf(engine::PointF worldPoint) const override;

    // The grey overlay. It shows the node as it looked when the overlay was made.

    bool getIsGrey() const { return isGrey; }
    void setIsGrey(bool value);
    /// Null when it cannot be made.
    virtual engine::Node* getOrCreateSelfGreyMask();
    /// Drops an overlay that is this node's child, so that the next is made afresh.
    void cleanGrey();

    /// Stretches a plain grey picture over nodes instead of rendering them in grey.
    static inline bool isNotUseRenderGrey = false;
    /// Makes a picture by its name, with a pending release, or answers null. The movie-clip factory
    /// sets this.
    static inline engine::Node* (*createBitmapByName)(const char* name) = nullptr;

    // Free for scripts.
    int intData = 0;
    std::string strData;

protected:
    engine::Ref<engine::Node> greyMask;

private:
    engine::RectF scissorBoxUnder(const engine::AffineTransform2D& toWorld) const;
    void visitClipped();

    engine::Ref<IQXEventDispatcher> eventDispatcher;
    engine::Ref<QXEventMap> eventMap;
    engine::RectF scissorRect;
    engine::Weak<engine::Node> scissorMaskNode;
    /// The mask, unless it is this node or holds it: the two would keep each other alive.
    engine::Ref<engine::Node> heldMaskNode;
    bool haveScissorRect = false;
    bool isGrey = false;
};

}  // namespace vostrel
