/*
 * Moves a node to a new parent while keeping the tree free of cycles: `moveInto` asks `canHold`
 * before it detaches anything, so a refused node stays where it was.
 */
#include "widgets/members.h"

namespace vostrel {

using namespace engine;

bool canHold(const Node& holder, const Node* node) {
    for (const Node* ancestor = &holder; ancestor; ancestor = ancestor->getParent()) {
        if (ancestor == node) return false;
    }
    return node != nullptr;
}

bool moveInto(Node& holder, Node* node, bool withCleanup) {
    if (node && node->getParent() == &holder) return true;
    if (!canHold(holder, node)) return false;

    // Detaching may drop the last reference to the node before `addChild` takes its own.
    const Ref<Node> held[] = {&holder, node};
    node->removeFromParent(withCleanup);
    holder.addChild(node);
    return node->getParent() == &holder;
}

}  // namespace vostrel
