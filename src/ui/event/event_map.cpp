/*
 * Records each listener as it is mapped on a dispatcher, so that one call can remove them all.
 * Dispatchers are referred to weakly, and records whose dispatcher has died are dropped at the
 * next mapping.
 */
#include "ui/event/event_map.h"

#include <algorithm>

namespace vostrel {

void QXEventMap::mapListener(IQXEventDispatcher* dispatcher, int type, engine::Object* target,
                             EventSelector selector, int priority) {
    if (!dispatcher) return;
    std::erase_if(records, [](const EventMapNode& record) { return !record.dispatcher; });
    EventMapNode record{dispatcher, type, {target, selector}};
    if (std::ranges::find(records, record) != records.end()) return;
    records.push_back(std::move(record));
    dispatcher->addEventListener(type, target, selector, priority);
}

void QXEventMap::unmapListener(IQXEventDispatcher* dispatcher, int type, engine::Object* target,
                               EventSelector selector) {
    if (dispatcher && std::erase(records, EventMapNode{dispatcher, type, {target, selector}}) > 0) {
        dispatcher->removeEventListener(type, target, selector);
    }
}

void QXEventMap::unmapListeners() {
    // The records are emptied first, so the loop walks a list that nothing else can change. The
    // stored listener is passed on because it still matches by object id when its target is
    // already being destroyed.
    for (const auto& [dispatcher, type, listener] : std::exchange(records, {})) {
        if (dispatcher) dispatcher->removeListener(type, listener);
    }
}

}  // namespace vostrel
