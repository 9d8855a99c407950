/*
 * Keeps a sorted listener list for each event type and runs dispatches over a snapshot of it.
 * Lists and snapshots share the listener nodes, so a listener can add, remove or dispatch again,
 * or even destroy the dispatcher, while a dispatch is under way. Script ids go back when the last
 * share of a node is dropped.
 */
#include "ui/event/event_dispatcher.h"

#include <algorithm>

#include "engine/core/dispatcher_registry.h"

struct QXBaseEventDispatcher::EventListenerNode {
    EventListenerNode(EventListener listener, int priority)
        : listener(std::move(listener)), priority(priority) {}
    // A copy would release the same script ids a second time.
    EventListenerNode(const EventListenerNode&) = delete;
    EventListenerNode& operator=(const EventListenerNode&) = delete;
    ~EventListenerNode() { listener.release(); }

    EventListener listener;
    int priority;
};

QXBaseEventDispatcher::QXBaseEventDispatcher(engine::Object* owner)
    : owner(owner ? owner : this), ownerId(owner ? owner->objectId : objectId) {}

QXBaseEventDispatcher* QXBaseEventDispatcher::getNewOne() {
    return engine::autoreleased<QXBaseEventDispatcher>();
}

namespace {

QXBaseEventDispatcher* sharedDispatcher = nullptr;

}  // namespace

QXBaseEventDispatcher* QXBaseEventDispatcher::instance() {
    if (!sharedDispatcher) sharedDispatcher = new QXBaseEventDispatcher;
    return sharedDispatcher;
}

QXBaseEventDispatcher* QXBaseEventDispatcher::instanceIfMade() {
    return sharedDispatcher;
}

// Looks the owner up by the id kept from construction, as the weak reference may be null by now. A
// dispatcher that is its own owner has equal ids and never counts as dead.
bool QXBaseEventDispatcher::isDelegateTargetDead() const {
    return ownerId != objectId && !engine::eventDispatcherMap().contains(ownerId);
}

bool QXBaseEventDispatcher::dispatchEvent(QXEvent* event) {
    if (!event || isDelegateTargetDead()) return false;
    const auto found = listeners.find(event->eventType);
    if (found == listeners.end()) return false;
    event->pTargert = owner;
    event->targetAddress = owner.get();
    if (found->second.empty()) return false;

    // The turns to come of every running dispatch, the next one last. One stack serves them all, so
    // that a dispatch allocates nothing. A listener may destroy this dispatcher: it is not used
    // again.
    static auto& turns = *new ListenerList;
    // Marks where this dispatch's share of the stack begins. If A, B and C are to be called, the
    // stack holds C, B, A; when A dispatches to X and Y, these go on top of C, B and are used up
    // before A returns.
    const std::size_t outerTurns = turns.size();
    turns.insert(turns.end(), found->second.rbegin(), found->second.rend());

    // Listeners may drop the last other reference to the event or its owner.
    const engine::Ref heldEvent = event;
    const engine::Ref heldOwner = owner.get();
    while (turns.size() > outerTurns) {
        // Moved out before the call, because a nested dispatch can make the vector reallocate.
        // Once the event is stopped, the remaining turns are still popped, so an outer dispatch
        // finds its own on top.
        const auto node = std::move(turns.back());
        turns.pop_back();
        if (!event->isStopImmediatePropagation) node->listener.call(*event);
    }
    return true;
}

bool QXBaseEventDispatcher::hasEventListener(int type) const {
    const auto found = listeners.find(type);
    return found != listeners.end() && !found->second.empty();
}

void QXBaseEventDispatcher::addEventListener(int type, engine::Object* target,
                                             EventSelector selector, int priority) {
    add(type, {target, selector}, priority);
}

void QXBaseEventDispatcher::removeEventListener(int type, engine::Object* target,
                                                EventSelector selector) {
    removeListener(type, {target, selector});
}

void QXBaseEventDispatcher::addEventListenerScript(int type, int luaTarget, int luaHandler,
                                                   int priority) {
    // A pair that was not added has no node to release it later, so it goes back here.
    if (!add(type, {luaTarget, luaHandler}, priority)) releaseScriptPair(luaTarget, luaHandler);
}

void QXBaseEventDispatcher::removeEventListenerScript(int type, int luaTarget, int luaHandler) {
    removeListener(type, {luaTarget, luaHandler});
    // Returns the pair passed in for the search; the pair stored with the listener is released by
    // its node.
    releaseScriptPair(luaTarget, luaHandler);
}

bool QXBaseEventDispatcher::add(int type, const EventListener& listener, int priority) {
    if (!listener.isCallable() || isDelegateTargetDead()) return false;
    ListenerList& list = listeners[type];
    std::erase_if(list, [](const auto& node) { return !node->listener.isCallable(); });
    // Priority is not compared, so adding a listener again with another priority keeps its old
    // place.
    if (std::ranges::find(list, listener, &EventListenerNode::listener) != list.end()) return false;

    // Goes behind equal priorities: adding 5 to 0, 5, 9 gives 0, 5, 5, 9 with the new one third.
    const auto place = std::ranges::upper_bound(list, priority, {}, &EventListenerNode::priority);
    list.insert(place, std::make_shared<EventListenerNode>(listener, priority));
    return true;
}

void QXBaseEventDispatcher::removeListener(int type, const EventListener& listener) {
    const auto entry = listeners.find(type);
    if (entry == listeners.end() || isDelegateTargetDead()) return;
    ListenerList& list = entry->second;
    const auto found = std::ranges::find(list, listener, &EventListenerNode::listener);
    if (found == list.end()) return;
    // Releasing the ids runs scripts, which must find the list in order.
    const auto removed = std::move(*found);
    list.erase(found);
}
