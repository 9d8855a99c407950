#pragma once

#include "ui/event/event_dispatcher.h"

/// Gives any engine object a dispatcher of its own, which is held until the object dies. Each
/// operation answers a null object with a log line, and null or false.
class QXObjectEventDispathcerCenter : public engine::Object {
public:
    static QXObjectEventDispathcerCenter* instance();

    QXBaseEventDispatcher* createOrGetEventDispatcherByNode(engine::Object* object);
    QXBaseEventDispatcher* getEventDispatcherByNode(const engine::Object* object) const;
    bool haveEventDispatcherByNode(const engine::Object* object) const;
};
