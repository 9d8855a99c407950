#pragma once

#include "engine/core/ref.h"
#include "engine/core/walked_list.h"

namespace engine {

class Node;

/// Advances the actions of every running node, once a frame. The nodes hold their actions, so an
/// action ends with its node and never keeps one alive.
class ActionManager : public Object {
public:
    static ActionManager& instance();

    /// Looks after the node until it has no actions left.
    void watch(Node& node);
    void update(float elapsed) override;

private:
    ActionManager();
    static void advanceActions(Node& node, float elapsed);

    WalkedList<Weak<Node>> nodes;
};

}  // namespace engine
