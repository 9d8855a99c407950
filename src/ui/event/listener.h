#pragma once

#include <cstdint>

#include "ui/event/event.h"
#include "ui/script/callbacks.h"

using EventSelector = Selector<QXEvent*>;

/// Who listens: a member function of a native object, or a script handler pair. It holds neither,
/// and an object that has died is not called.
class EventListener {
public:
    EventListener(engine::Object* target, EventSelector selector)
        : target(target), targetObjectId(target ? target->objectId : 0), selector(selector) {}
    EventListener(int luaTarget, int luaHandler)
        : scriptTarget(luaTarget), scriptHandler(luaHandler) {}

    bool operator==(const EventListener& other) const;

    bool isScript() const { return scriptHandler > 0; }
    bool isCallable() const { return isScript() || target; }
    void call(QXEvent& event) const;
    /// Gives a script listener's ids back.
    void release() const;

private:
    engine::Weak<engine::Object> target;
    /// Still names the target while its destructor takes its listeners back.
    std::uint32_t targetObjectId = 0;
    EventSelector selector;
    int scriptTarget = 0;
    int scriptHandler = 0;
};
