#pragma once

#include <string>

#include "engine/core/ref.h"
#include "ui/event/event_types.h"

class QXEventInt;
class QXEventObject;
class QXEventString;

/// Something that has happened, as a dispatcher hands it to the listeners of its type. Scripts can
/// send any kind of event under any type, so a listener that wants a payload uses `dynamic_cast`.
class QXEvent : public engine::Object {
public:
    explicit QXEvent(int type) : eventType(type) {}
    ~QXEvent() override;

    // Each has a pending release.
    static QXEvent* gerQXEvent(int type);
    static QXEventInt* gerQXEvent(int type, int value);
    static QXEventObject* gerQXEvent(int type, engine::Object* object);
    static QXEventString* gerQXEvent(int type, std::string text);
    /// Takes over the id of an event that the scripts keep.
    static QXEvent* gerQXEventLuaEvent(int type, int luaEventIndex);

    /// Only raises the flag, for listeners to read.
    void stopAnotherEvent() { isStopAnotherEvent = true; }
    /// Keeps a touch event from the nodes further up.
    void stopstopPropagation() { isStopstopPropagation = true; }
    /// Keeps it from the remaining listeners of this dispatcher too.
    void stopImmediatePropagation() { isStopstopPropagation = isStopImmediatePropagation = true; }

    int eventType;
    /// The owner of the dispatcher that serves the event, or served it last.
    engine::Weak<engine::Object> pTargert;
    /// `pTargert` as scripts see it. They can write anything here, so it is never followed.
    void* targetAddress = nullptr;
    int luaEventIndex = 0;  ///< What script listeners get in place of this event; 0 for none.
    bool isStopAnotherEvent = false;
    bool isStopstopPropagation = false;
    bool isStopImmediatePropagation = false;
};

class QXEventInt : public QXEvent {
public:
    QXEventInt(int type, int value) : QXEvent(type), intData(value) {}

    int intData;
};

class QXEventString : public QXEvent {
public:
    QXEventString(int type, std::string text) : QXEvent(type), stringData(std::move(text)) {}

    std::string stringData;
};

class QXEventObject : public QXEvent {
public:
    QXEventObject(int type, engine::Object* object) : QXEvent(type), pObject(object) {}

    engine::Weak<engine::Object> pObject;
};
