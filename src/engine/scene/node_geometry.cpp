// Where a node is and how it looks. Its place in the tree, and its time: node.cpp.
#include <cmath>
#include <optional>

#include "engine/core/numbers.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

std::optional<RectF> ownBox(const Node& node) {
    const SizeF size = node.getContentSize();
    // An empty size gives no box at all rather than a zero one, which would stretch a union to the
    // node's origin.
    const bool counts =
        node.isContextSizeAsActualContextSize() && size.width > 0 && size.height > 0;
    return counts ? std::optional(RectF{{}, size}) : std::nullopt;
}

/// The box around the children that count and the node's own, if any child counts.
std::optional<RectF> boxWithChildren(const Node& node, bool onlyVisible) {
    std::optional<RectF> box;
    for (const auto& child : node.getChildren()) {
        if (onlyVisible && !child->getIsVisible()) continue;
        // Already in this node's space, since `getBoundRect` applies the child's transform, so it
        // can be united with the node's own box.
        const RectF childBox = child->getBoundRect(true);
        box = box ? unite(*box, childBox) : childBox;
    }
    const auto own = ownBox(node);
    // With no child that counts the answer is empty even if the node has a size; the two callers
    // treat that case differently.
    return box && own ? unite(*box, *own) : box;
}

}  // namespace

void Node::setScale(float value) {
    place(scaleX, value);
    place(scaleY, value);
}

// About the anchor: scale first, then skew, then rotation.
const AffineTransform2D& Node::nodeToParentTransform() const {
    // The setters only mark the transform stale, so several changes in a row cost one computation,
    // made when it is next asked for.
    if (!isTransformStale) return transform;
    isTransformStale = false;

    transform = {.a = scaleX, .d = scaleY};
    if (skewX != 0 || skewY != 0) {
        // With scales of 1, a `skewX` of 45 degrees makes `c` 1, so the point (0, 10) moves to
        // (10, 10).
        transform.b = scaleX * std::tan(toRadians(skewY));
        transform.c = scaleY * std::tan(toRadians(skewX));
    }
    if (rotation != 0) {
        const float sine = std::sin(toRadians(rotation));
        const float cosine = std::cos(toRadians(rotation));
        // The signs make positive angles clockwise with y up: at 90 degrees, (10, 0) turns to (0,
        // -10).
        transform = transform.then({cosine, -sine, sine, cosine});
    }
    const PointF anchor{anchorPoint.x * contentSize.width, anchorPoint.y * contentSize.height};
    // Moves the scaled, skewed and turned anchor onto the position. For a size of 100 by 50,
    // anchor (0.5, 0.5), scale 2 and position (200, 100), the anchor (50, 25) becomes (100, 50),
    // which leaves an offset of (100, 50).
    const PointF offset = position - transform.apply(anchor);
    transform.tx = offset.x;
    transform.ty = offset.y;
    return transform;
}

AffineTransform2D Node::nodeToWorldTransform() const {
    AffineTransform2D toWorld = nodeToParentTransform();
    for (const Node* ancestor = parent; ancestor; ancestor = ancestor->parent) {
        toWorld = toWorld.then(ancestor->nodeToParentTransform());
    }
    return toWorld;
}

PointF Node::convertToWorldSpace(PointF point) const {
    return nodeToWorldTransform().apply(point);
}

PointF Node::convertToNodeSpace(PointF worldPoint) const {
    return nodeToWorldTransform().inverted().apply(worldPoint);
}

void Node::visit() {
    if (!isVisible) return;
    const TransformScope inOwnSpace(nodeToParentTransform());
    // Must be set before the children are visited, as they multiply it into their own: alpha 0.5
    // under a parent at 0.5 gives 0.25. An invisible node returns earlier and keeps the value of
    // its last visit.
    combinedAlpha = ignoreAlpha ? 1.0F : alpha * getParentAlpha();

    // By index, so that a `draw` which changes the children cannot lead the walk astray.
    std::size_t next = 0;
    while (next < children.size() && children[next]->zOrder < 0) children[next++]->visit();
    draw();
    while (next < children.size()) children[next++]->visit();
}

void Node::setColorMultiplier(const ColorRGBAF& multiplier) {
    colorMultiplier = multiplier;
    recursiveUpdateCombinedColorMultiplier(whiteRGBAF);
}

void Node::recursiveUpdateCombinedColorMultiplier(const ColorRGBAF& parentCombined) {
    // Starts again from the node's own multiplier, so repeated updates do not build up.
    combinedColorMultiplier = colorMultiplier * parentCombined;
    for (const auto& child : children) {
        child->recursiveUpdateCombinedColorMultiplier(combinedColorMultiplier);
    }
}

bool Node::isTouchHitSelf(PointF worldPoint) const {
    // The point is brought into the node's space instead of the box into the world, so a rotated
    // or skewed node is tested by its true outline.
    return isContextSizeAsActualContextSize() &&
           RectF{{}, contentSize}.contains(convertToNodeSpace(worldPoint));
}

RectF Node::getBoundRect(bool onlyVisible) const {
    std::optional<RectF> box;
    if (!children.empty()) {
        box = boxWithChildren(*this, onlyVisible);
    } else if (isContextSizeAsActualContextSize()) {
        // Unlike `ownBox`, this accepts an empty size, so a childless node of size 0 still yields
        // a box at its place, and its parent's box grows to reach it.
        box = RectF{{}, contentSize};
    }
    return box ? nodeToParentTransform().apply(*box) : RectF{};
}

RectF Node::getBoundRectAsSelf(bool onlyVisible) const {
    // Falls back to the node's own box when no child counts, where `getBoundRect` gives the zero
    // box for a node that has children.
    return boxWithChildren(*this, onlyVisible).value_or(ownBox(*this).value_or(RectF{}));
}

void Node::getBoundRectInParent(RectF& out, bool onlyVisible) const {
    out = getBoundRect(onlyVisible);
}

void Node::getBoundRectSelf(RectF& out, bool onlyVisible) const {
    out = getBoundRectAsSelf(onlyVisible);
}

void Node::getBoundRecInParentInPixels(RectF& out, bool onlyVisible) const {
    out = getBoundRect(onlyVisible) * contentScale();
}

void Node::getBoundRectSelfInPixels(RectF& out, bool onlyVisible) const {
    out = getBoundRectAsSelf(onlyVisible) * contentScale();
}

}  // namespace engine
