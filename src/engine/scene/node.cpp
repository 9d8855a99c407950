// The node's place in the tree, and its time. Where it is and how it looks: node_geometry.cpp.
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/action/action.h"
#include "engine/action/action_manager.h"
#include "engine/core/held_snapshot.h"
#include "engine/scene/scheduler.h"
#include "platform/log.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // A child that somebody else still holds outlives this node, and `parent` is a plain pointer
    // that would be left dangling.
    for (const auto& child : children) child->parent = nullptr;
}

Node* Node::getChildByTag(int childTag) const {
    if (childTag == noTag) return nullptr;
    const auto found = std::ranges::find(children, childTag, &Node::tag);
    return found == children.end() ? nullptr : found->get();
}

void Node::addChild(Node* child, int z) {
    addChild(child, z, child ? child->tag : noTag);
}

void Node::addChild(Node* child, int z, int childTag) {
    // This comes before the check below, which refuses a child that still has a parent. Leaving
    // without cleanup lets the child's actions and updates go on under the new parent.
    if (child && child->parent != this && child->leavesParentWhenAdded()) {
        child->removeFromParent(false);
    }
    if (const char* reason = whyNotChild(child)) {
        platform::log("addChild refused: %s", reason);
        return;
    }
    child->zOrder = z;
    child->tag = childTag;
    child->parent = this;
    // `children` stays sorted by z, which the binary search relies on. It finds the first child of
    // greater z: with z values 0, 0, 1, a new child of z 0 goes to index 2, in front of its
    // equals.
    children.emplace(std::ranges::upper_bound(children, z, {}, &Node::zOrder), child);
    child->recursiveUpdateCombinedColorMultiplier(combinedColorMultiplier);
    if (isRunning) child->onEnter();
}

const char* Node::whyNotChild(const Node* child) const {
    if (!child) return "the child is null";
    if (child->parent) return "the child has a parent already";

    // Starts from the child's own height and adds one for each node from here up to the root. A
    // child of height 2 added to a node that has one ancestor makes 4. A total of 256 is accepted,
    // 257 is refused.
    int height = child->getSubtreeHeight();
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent, ++height) {
        if (ancestor == child) return "the child is the node itself or its ancestor";
    }
    // The child has no parent at this point, so if it is running it must be the root of a running
    // tree.
    if (child->isRunning) return "the child is the running scene";
    return height > maxTreeHeight ? "the tree would grow too tall" : nullptr;
}

int Node::getSubtreeHeight() const {
    int below = 0;
    for (const auto& child : children) below = std::max(below, child->getSubtreeHeight());
    return below + 1;
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent != this) return;
    const auto from = std::ranges::find(children, child, &Ref<Node>::get);
    // Searched while the child still has its old z, since the list must be sorted for the search;
    // `zOrder` is written only after the move. With z values 0, 1, 2, giving the first child z 1
    // finds index 2, and the rotation puts it just behind the child of z 2.
    const auto to = std::ranges::upper_bound(children, z, {}, &Node::zOrder);
    if (to > from) {
        std::rotate(from, from + 1, to);
    } else {
        std::rotate(to, from, from + 1);
    }
    child->zOrder = z;
}

void Node::removeChild(Node* child, bool withCleanup) {
    if (!child || child->parent != this) return;
    // The list may own the last reference, so this one keeps the child alive through the callbacks
    // and `onChildRemoved`.
    const Ref<Node> held = child;
    // Exit and cleanup run while the child is still linked, so its callbacks can reach the parent.
    if (child->isRunning) child->onExit();
    if (withCleanup) child->cleanup();
    if (child->parent != this) return;  // One of its callbacks has removed it already.

    child->parent = nullptr;
    // From the front, where `removeAllChildren` starts.
    const auto found =
        std::ranges::find(children.rbegin(), children.rend(), child, &Ref<Node>::get);
    // A reverse iterator's `base` is one place past its element, so stepping on once first makes
    // it point at the child itself.
    children.erase(std::next(found).base());
    onChildRemoved(*child);
}

void Node::removeChildByTag(int childTag, bool withCleanup) {
    removeChild(getChildByTag(childTag), withCleanup);
}

void Node::removeAllChildren(bool withCleanup) {
    // Walks a snapshot from the back, as callbacks may change the list. A child already removed by
    // one is skipped in `removeChild`, and one added meanwhile stays.
    const HeldSnapshot<Node> snapshot(children);
    for (auto i = snapshot.size(); i-- > 0;) removeChild(snapshot[i], withCleanup);
}

void Node::removeFromParent(bool withCleanup) {
    if (parent) parent->removeChild(this, withCleanup);
}

void Node::forEachChild(void (*call)(Node&)) {
    const HeldSnapshot<Node> snapshot(children);
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        if (snapshot[i]->parent == this) call(*snapshot[i]);
    }
}

// In both of these an earlier child's callback may have added, moved or removed anything, so each
// child is asked whether it still needs the call.
void Node::onEnter() {
    // Set before the children are asked, since they enter only under a running parent. A child
    // added by a callback has then entered through `addChild` and is not entered twice.
    isRunning = true;
    if (isUpdateScheduled) Scheduler::instance().setUpdatePaused(this, false);
    forEachChild([](Node& child) {
        if (child.parent->isRunning && !child.isRunning) child.onEnter();
    });
}

void Node::onExit() {
    isRunning = false;
    if (isUpdateScheduled) Scheduler::instance().setUpdatePaused(this, true);
    forEachChild([](Node& child) {
        if (!child.parent->isRunning && child.isRunning) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    forEachChild([](Node& child) { child.cleanup(); });
}

void Node::runAction(Action* action) {
    if (!action) return;
    // The earlier node may own the only reference, and `stopAction` drops it.
    const Ref<Action> held = action;
    if (Node* const earlier = action->getTarget()) earlier->stopAction(action);
    actions.push_back(held);
    ActionManager::instance().watch(*this);
    action->startWithTarget(this);
}

void Node::stopAction(Action* action) {
    const auto found = std::ranges::find(actions, action, &Ref<Action>::get);
    if (found == actions.end()) return;
    // Stopped before it is erased, because erasing may destroy it.
    action->stop();
    actions.erase(found);
}

void Node::stopAllActions() {
    for (const auto& action : actions) action->stop();
    actions.clear();
}

void Node::scheduleUpdate(int priority) {
    isUpdateScheduled = true;
    // Outside the running scene the update is registered paused, and `onEnter` lets it go.
    Scheduler::instance().scheduleUpdate(this, priority, !isRunning);
}

void Node::unscheduleUpdate() {
    if (std::exchange(isUpdateScheduled, false)) Scheduler::instance().unscheduleUpdate(this);
}

}  // namespace engine
