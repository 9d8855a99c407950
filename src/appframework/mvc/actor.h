#pragma once

#include "appframework/injection/object_getter.h"
#include "ui/event/event_map.h"

namespace vostrel {

/// For classes that listen as well as send: their listeners go when they do.
class QXHaveEventMap : public QXHaveEventDispatcher {
public:
    QXEventMap* getEventMap() {
        if (!eventMap) eventMap = engine::make<QXEventMap>(dispatcher);
        return eventMap;
    }
    void mapEventListener(IQXEventDispatcher* source, int type, engine::Object* target,
                          EventSelector selector, int priority = 0) {
        getEventMap()->mapListener(source, type, target, selector, priority);
    }
    void unmapEventListener(IQXEventDispatcher* source, int type, engine::Object* target,
                            EventSelector selector) {
        getEventMap()->unmapListener(source, type, target, selector);
    }

protected:
    engine::Ref<QXEventMap> eventMap;
};

/// Talks through the dispatcher that the whole application shares.
class QXBaseActor : public QXHaveEventMap {
public:
    QXBaseActor() { dispatcher = QXBaseEventDispatcher::eventContextDispatcher(); }
};

/// The base of models and services.
class QXActor : public IQXHaveObjectGetter, public QXBaseActor {};

}  // namespace vostrel
