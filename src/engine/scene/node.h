#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace engine {

class Action;

/// One element of the scene tree: a transform, children in z order, and something to draw.
///
/// Lengths are in points, with y up. Children are placed from the parent's bottom-left corner, and
/// a node's position is where its anchor lies. Angles are in degrees, rotation clockwise.
class Node : public Object {
public:
    static constexpr int noTag = -1;
    /// Walks over the tree recurse, so it may not grow taller than this.
    static constexpr int maxTreeHeight = 256;

    Node();
    ~Node() override;
    static Node* create() { return autoreleased<Node>(); }

    // Placement.

    PointF getPosition() const { return position; }
    virtual void setPosition(PointF value) { place(position, value); }
    SizeF getContentSize() const { return contentSize; }
    void setContentSize(SizeF value) { place(contentSize, value); }
    /// As a fraction of the content size.
    PointF getAnchorPoint() const { return anchorPoint; }
    void setAnchorPoint(PointF value) { place(anchorPoint, value); }
    virtual float getScale() const { return scaleX; }
    virtual void setScale(float value);
    virtual float getScaleX() const { return scaleX; }
    virtual void setScaleX(float value) { place(scaleX, value); }
    virtual float getScaleY() const { return scaleY; }
    virtual void setScaleY(float value) { place(scaleY, value); }
    float getRotation() const { return rotation; }
    void setRotation(float degrees) { place(rotation, degrees); }
    float getSkewX() const { return skewX; }
    void setSkewX(float degrees) { place(skewX, degrees); }
    float getSkewY() const { return skewY; }
    void setSkewY(float degrees) { place(skewY, degrees); }

    const AffineTransform2D& nodeToParentTransform() const;
    AffineTransform2D nodeToWorldTransform() const;
    PointF convertToWorldSpace(PointF point) const;
    PointF convertToNodeSpace(PointF worldPoint) const;

    // The tree.

    Node* getParent() const { return parent; }
    /// From back to front. Do not iterate over it across a callback.
    const std::vector<Ref<Node>>& getChildren() const { return children; }
    int getChildrenCount() const { return static_cast<int>(children.size()); }
    Node* getChildByTag(int childTag) const;
    int getZOrder() const { return zOrder; }
    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }

    /// Puts the child in front of those of equal z. Refuses, with a log line, a null node, one
    /// that has a parent, a running scene, this node's ancestor, and a tree that grows too tall.
    void addChild(Node* child, int z, int childTag);
    void addChild(Node* child, int z = 0);
    void reorderChild(Node* child, int z);
    /// With `withCleanup`, the actions and updates of the child's subtree end; without, they go on
    /// when it is added again.
    void removeChild(Node* child, bool withCleanup);
    void removeChildByTag(int childTag, bool withCleanup);
    void removeAllChildren(bool withCleanup);
    void removeFromParent(bool withCleanup);

    // Time. It passes for a node only while the node is in the running scene.

    bool getIsRunning() const { return isRunning; }
    virtual void onEnter();
    virtual void onExit();
    /// Ends the actions and updates of the whole subtree.
    virtual void cleanup();

    /// An action that is running already starts again, on this node.
    void runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    int getRunningActionCount() const { return static_cast<int>(actions.size()); }

    /// Has `update` called every frame.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    bool getIsUpdateScheduled() const { return isUpdateScheduled; }

    // Drawing.

    bool getIsVisible() const { return isVisible; }
    void setIsVisible(bool value) { isVisible = value; }

    /// Draws the children of negative z, then this node, then the other children.
    virtual void visit();
    /// Draws this node alone, in its own space.
    virtual void draw() {}

    float getAlpha() const { return alpha; }
    /// Takes effect, for the whole subtree, at the next visit.
    void setAlpha(float value) { alpha = value; }
    bool getIgnoreAlpha() const { return ignoreAlpha; }
    /// A node that ignores alpha is opaque, whatever its own and its parent's.
    void setIgnoreAlpha(bool value) { ignoreAlpha = value; }
    /// The opacity factor of the last visit.
    float getCombinedAlpha() const { return combinedAlpha; }

    virtual const ColorRGBAF& getColorMultiplier() const { return colorMultiplier; }
    /// Tints the subtree. The parent's factor is left out until the node is next added to one.
    virtual void setColorMultiplier(const ColorRGBAF& multiplier);
    virtual void recursiveUpdateCombinedColorMultiplier(const ColorRGBAF& parentCombined);
    const ColorRGBAF& getCombinedColorMultiplier() const { return combinedColorMultiplier; }

    // Touch.

    /// Whether the content size says where the node is, for hit tests and bounds.
    virtual bool isContextSizeAsActualContextSize() const { return true; }
    virtual bool isTouchHitSelf(PointF worldPoint) const;
    /// True when neither the node nor anything below it can be hit.
    virtual bool isSureTouchNotInSelf(PointF /*worldPoint*/) const { return false; }
    /// False takes the whole subtree out of the hit test.
    virtual bool getIsTouchEnable() const { return isTouchEnable; }
    virtual void setIsTouchEnable(bool value) { isTouchEnable = value; }
    /// False makes the node take the touches of its subtree.
    virtual bool getIsTouchChildren() const { return isTouchChildren; }
    virtual void setIsTouchChildren(bool value) { isTouchChildren = value; }

    // Bounds: the box around the node and its subtree. `onlyVisible` speaks of the children;
    // below them, invisible nodes never count.

    /// In the parent's space. A node none of whose children count has the zero box there.
    RectF getBoundRect(bool onlyVisible = true) const;
    /// In the node's own space.
    RectF getBoundRectAsSelf(bool onlyVisible = true) const;
    void getBoundRectInParent(RectF& out, bool onlyVisible) const;
    void getBoundRectSelf(RectF& out, bool onlyVisible) const;
    void getBoundRecInParentInPixels(RectF& out, bool onlyVisible) const;
    void getBoundRectSelfInPixels(RectF& out, bool onlyVisible) const;

protected:
    /// Whether `addChild` takes this node away from another parent, instead of refusing it.
    virtual bool leavesParentWhenAdded() const { return false; }
    /// Told once a child has left, by whichever removal; the child lives until this returns.
    /// Destroying the node tells nothing.
    virtual void onChildRemoved(Node& /*child*/) {}

    float getParentAlpha() const { return parent ? parent->combinedAlpha : 1.0F; }
    /// `combinedAlpha` as an opacity.
    std::uint8_t getCombinedOpacity() const { return toComponent(combinedAlpha * 255.0F); }

    float combinedAlpha = 1;

private:
    friend class ActionManager;

    template <class T>
    void place(T& field, T value) {
        field = value;
        isTransformStale = true;
    }

    const char* whyNotChild(const Node* child) const;
    int getSubtreeHeight() const;
    void forEachChild(void (*call)(Node&));

    PointF position;
    PointF anchorPoint;
    SizeF contentSize;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    float skewX = 0;
    float skewY = 0;
    mutable AffineTransform2D transform;
    mutable bool isTransformStale = false;

    bool isVisible = true;
    bool isRunning = false;
    bool isUpdateScheduled = false;
    bool isKnownToActionManager = false;
    bool isTouchEnable = true;
    bool isTouchChildren = true;
    bool ignoreAlpha = false;

    float alpha = 1;
    ColorRGBAF colorMultiplier = whiteRGBAF;
    ColorRGBAF combinedColorMultiplier = whiteRGBAF;

    int zOrder = 0;
    int tag = noTag;
    Node* parent = nullptr;
    std::vector<Ref<Node>> children;
    std::vector<Ref<Action>> actions;
};

}  // namespace engine
