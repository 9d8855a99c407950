/*
 * Makes events of each payload kind and ties a script event's id to the life of the native event
 * that carries it.
 */
#include "ui/event/event.h"

#include "engine/core/script_engine.h"

QXEvent::~QXEvent() {
    // An event may outlive the script engine, and then there is nobody to give the id back to.
    engine::ScriptEngine* const scripts = engine::scriptEngine();
    if (scripts && luaEventIndex > 0) scripts->unRegisterLuaEvent(luaEventIndex);
}

QXEvent* QXEvent::gerQXEvent(int type) {
    return engine::autoreleased<QXEvent>(type);
}

QXEventInt* QXEvent::gerQXEvent(int type, int value) {
    return engine::autoreleased<QXEventInt>(type, value);
}

QXEventObject* QXEvent::gerQXEvent(int type, engine::Object* object) {
    return engine::autoreleased<QXEventObject>(type, object);
}

QXEventString* QXEvent::gerQXEvent(int type, std::string text) {
    return engine::autoreleased<QXEventString>(type, std::move(text));
}

QXEvent* QXEvent::gerQXEventLuaEvent(int type, int luaEventIndex) {
    QXEvent* const event = gerQXEvent(type);
    // From here on the destructor gives the id back.
    event->luaEventIndex = luaEventIndex;
    return event;
}
