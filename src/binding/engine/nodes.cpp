/*
 * Registers Node, the scenes and the layers. `defineNodes` opens one table for Node and passes it
 * by reference through three helpers, for the tree, the placement and the behaviour, which all add
 * to that same table. Where the native side has several forms of a call, or a script form that it
 * lacks, a lambda stands in for the member pointer.
 */
#include "binding/tables.h"
#include "engine/action/action.h"
#include "engine/core/collections.h"
#include "engine/scene/layer.h"

namespace binding {
namespace {

using namespace engine;

/// A snapshot, which the script may walk while it changes the tree.
Array* childrenOf(const Node& node) {
    // A separate array, so children added or removed during the walk change the node's own list
    // and not this one.
    Array* const children = Array::create();
    for (const auto& child : node.getChildren()) children->add(child);
    return children;
}

// `addChild` has two entries. The first takes a child and a depth, and its default makes
// `addChild(child)` mean depth 0. The second takes a tag as well, so a tag can only be given along
// with a depth. `getChildren` goes through `childrenOf`, so scripts get a copy and never the
// node's own container.
void defineTree(ClassTable<Node>& table) {
    table
        .method(
            "addChild", [](Node& node, Node* child, int z) { node.addChild(child, z); },
            Defaults{0})
        .method("addChild",
                [](Node& node, Node* child, int z, int tag) { node.addChild(child, z, tag); })
        .method("removeChild", &Node::removeChild)
        .method("removeFromParent", &Node::removeFromParent)
        .method("removeAllChildren", &Node::removeAllChildren)
        .method("reorderChild", &Node::reorderChild)
        .method("getParent", &Node::getParent)
        .method("getChildren", childrenOf)
        .method("getChildrenCount", &Node::getChildrenCount)
        .method("getChildByTag", &Node::getChildByTag)
        .method("getZOrder", &Node::getZOrder)
        .method("getTag", &Node::getTag)
        .method("setTag", &Node::setTag);
}

// `setPosition` accepts a point or two bare numbers.
void definePlacement(ClassTable<Node>& table) {
    table.method("getPosition", &Node::getPosition)
        .method("setPosition", &Node::setPosition)
        .method("setPosition",
                [](Node& node, float x, float y) {
                    // A script's `setPosition(3, 4)` builds the point {3, 4} here and then takes
                    // the same native path as the form with a PointF.
                    node.setPosition({x, y});
                })
        .method("getContentSize", &Node::getContentSize)
        .method("setContentSize", &Node::setContentSize)
        .method("getAnchorPoint", &Node::getAnchorPoint)
        .method("setAnchorPoint", &Node::setAnchorPoint)
        .method("getScale", &Node::getScale)
        .method("setScale", &Node::setScale)
        .method("getScaleX", &Node::getScaleX)
        .method("setScaleX", &Node::setScaleX)
        .method("getScaleY", &Node::getScaleY)
        .method("setScaleY", &Node::setScaleY)
        .method("getRotation", &Node::getRotation)
        .method("setRotation", &Node::setRotation)
        .method("getSkewX", &Node::getSkewX)
        .method("setSkewX", &Node::setSkewX)
        .method("getSkewY", &Node::getSkewY)
        .method("setSkewY", &Node::setSkewY)
        .method("convertToNodeSpace", &Node::convertToNodeSpace)
        .method("convertToWorldSpace", &Node::convertToWorldSpace)
        .method("getBoundRect", &Node::getBoundRect, Defaults{true})
        .method("getBoundRectAsSelf", &Node::getBoundRectAsSelf, Defaults{true});
}

// Visibility, alpha and touch come as getter and setter pairs, and keep the native names,
// `getIsVisible` and `setIsVisible` for instance. A script that spells them otherwise finds no
// entry.
void defineBehaviour(ClassTable<Node>& table) {
    table.method("getIsVisible", &Node::getIsVisible)
        .method("setIsVisible", &Node::setIsVisible)
        .method("getAlpha", &Node::getAlpha)
        .method("setAlpha", &Node::setAlpha)
        .method("getIgnoreAlpha", &Node::getIgnoreAlpha)
        .method("setIgnoreAlpha", &Node::setIgnoreAlpha)
        .method("getIsTouchEnable", &Node::getIsTouchEnable)
        .method("setIsTouchEnable", &Node::setIsTouchEnable)
        .method("getIsTouchChildren", &Node::getIsTouchChildren)
        .method("setIsTouchChildren", &Node::setIsTouchChildren)
        .method("runAction", &Node::runAction)
        .method("stopAllActions", &Node::stopAllActions);
}

}  // namespace

void defineNodes(Api& api) {
    // Kept in a variable, because the helpers take the table by non-const reference and could not
    // bind to the temporary that `define` returns.
    auto node = api.define<Node, Object>("Node").function("create", &Node::create);
    defineTree(node);
    definePlacement(node);
    defineBehaviour(node);

    api.define<Scene, Node>("Scene").function("create", &Scene::create);
    api.define<Layer, Node>("Layer").function("create", &Layer::create);
    // The lambda fixes the form with colour, width and height, so this is the one `create` that
    // scripts see for a colour layer.
    api.define<ColorLayer, Layer>("ColorLayer")
        .function("create", [](ColorRGBA8 color, float width, float height) {
            return ColorLayer::create(color, width, height);
        });
    // A second name for the same native class, with no base. `isA` therefore fails between the two
    // names, and `tolua.cast` has to go by the object or the native type. The button's
    // `getColorMaskLayer` answers under this name.
    api.declare<Qualified<ColorLayer>>("engine::ColorLayer");
}

}  // namespace binding
