#include "engine/action/action_manager.h"

#include "engine/action/action.h"
#include "engine/core/held_snapshot.h"
#include "engine/scene/scheduler.h"

namespace engine {

// Ahead of the nodes' own updates, which thus see where this frame's actions have put things.
ActionManager::ActionManager() {
    Scheduler::instance().scheduleUpdate(this, -1);
}

ActionManager& ActionManager::instance() {
    static auto* const manager = new ActionManager;
    return *manager;
}

void ActionManager::watch(Node& node) {
    if (!std::exchange(node.isKnownToActionManager, true)) nodes.add(&node);
}

void ActionManager::update(float elapsed) {
    nodes.forEach([&](Node* node) {
        if (node && node->getIsRunning()) advanceActions(*node, elapsed);
    });
    nodes.removeIf([](Node* node) {
        if (node) node->isKnownToActionManager = !node->actions.empty();
        return !node || !node->isKnownToActionManager;
    });
}

void ActionManager::advanceActions(Node& node, float elapsed) {
    const Ref<Node> held = &node;
    const HeldSnapshot<Action> actions(node.actions);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        Action* const action = actions[i];
        if (action->getTarget() == &node) action->advance(elapsed);
        if (action->isDone() || action->getTarget() != &node) node.stopAction(action);
    }
}

}  // namespace engine
