/*
 * Registers the base node for scripts on top of the engine's node, with its event access, scissor
 * and grey settings.
 */
#include "ui/node/base_node.h"

#include "binding/tables.h"

namespace binding {

using namespace vostrel;

void defineBaseNode(Api& api) {
    // Registered by name alone, with no base and no members.
    api.declare<IQXEventMap>("IQXEventMap");

    // `OrNil{1}` counts script arguments without the node itself, so the mask node may be nil.
    // `isNotUseRenderGrey` is a class variable: setting it changes one value shared by the nodes,
    // unlike `setIsGrey`.
    api.define<QXBaseNode, engine::Node>("QXBaseNode", Collected)
        .constructor<>()
        .function("node", &QXBaseNode::node)
        .method("getEventMap", &QXBaseNode::getEventMap)
        .method("getEventDispatcher", &QXBaseNode::getEventDispatcher)
        .method("getScissorRect", &QXBaseNode::getScissorRect)
        .method("setScissorRect", &QXBaseNode::setScissorRect)
        .method("getIsGrey", &QXBaseNode::getIsGrey)
        .method("setIsGrey", &QXBaseNode::setIsGrey)
        .method("getHaveScissorRect", &QXBaseNode::getHaveScissorRect)
        .method("setHaveScissorRect", &QXBaseNode::setHaveScissorRect)
        .method("cleanGrey", &QXBaseNode::cleanGrey)
        .method("getScissorMaskNode", &QXBaseNode::getScissorMaskNode)
        .method("setScissorMaskNode", &QXBaseNode::setScissorMaskNode, OrNil{1})
        .variable("intData", &QXBaseNode::intData)
        .variable("strData", &QXBaseNode::strData)
        .classVariable("isNotUseRenderGrey", &QXBaseNode::isNotUseRenderGrey);
}

}  // namespace binding
