/*
 * Keeps one dispatcher per engine object in the engine's map, under the object's id. The object's
 * own flag says whether it has an entry, so it must change together with the map.
 */
#include "ui/event/dispatcher_center.h"

#include "engine/core/dispatcher_registry.h"
#include "platform/log.h"

namespace {

bool isGiven(const engine::Object* object, const char* operation) {
    if (!object) platform::log("panic panic: node is null at QXTouchEventCenter::%s", operation);
    return object != nullptr;
}

}  // namespace

QXObjectEventDispathcerCenter* QXObjectEventDispathcerCenter::instance() {
    static auto* const center = new QXObjectEventDispathcerCenter;
    return center;
}

QXBaseEventDispatcher* QXObjectEventDispathcerCenter::createOrGetEventDispatcherByNode(
    engine::Object* object) {
    if (!isGiven(object, __func__)) return nullptr;
    if (!object->hasEventDispatcher) {
        engine::eventDispatcherMap()[object->objectId] =
            engine::make<QXBaseEventDispatcher>(object);
        object->hasEventDispatcher = true;
    }
    return getEventDispatcherByNode(object);
}

QXBaseEventDispatcher* QXObjectEventDispathcerCenter::getEventDispatcherByNode(
    const engine::Object* object) const {
    // The flag is checked first because `[]` on the map would insert an empty entry for an unknown
    // id. The cast relies on the entry being of the type that `createOrGetEventDispatcherByNode`
    // stores.
    if (!isGiven(object, __func__) || !object->hasEventDispatcher) return nullptr;
    return static_cast<QXBaseEventDispatcher*>(
        engine::eventDispatcherMap()[object->objectId].get());
}

bool QXObjectEventDispathcerCenter::haveEventDispatcherByNode(const engine::Object* object) const {
    return isGiven(object, __func__) && object->hasEventDispatcher;
}
