#include "binding/core/addresses.h"

#include "binding/core/record.h"
#include "engine/core/dispatcher_registry.h"
#include "ui/event/event_dispatcher.h"

namespace binding {

engine::Object* reachableObjectAt(const void* address) {
    if (!address) return nullptr;
    if (engine::Object* const held = Record::objectAt(address)) return held;
    // The shared dispatcher serves its events as its own owner, and lives for ever.
    engine::Object* const shared = QXBaseEventDispatcher::instanceIfMade();
    if (shared && shared == address) return shared;
    // An owner takes its entry with it when it dies, so every owner listed here lives.
    for (const auto& [id, dispatcher] : engine::eventDispatcherMap()) {
        engine::Object* const owner = static_cast<QXBaseEventDispatcher&>(*dispatcher).getOwner();
        if (owner == address) return owner;
    }
    return nullptr;
}

}  // namespace binding
