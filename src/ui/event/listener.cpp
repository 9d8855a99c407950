/*
 * Compares listeners and delivers an event to one, either through a native member function or
 * through the script engine. Scripts get their own event if the native one carries its id, else
 * the native event with its type name.
 */
#include "ui/event/listener.h"

#include <typeinfo>

#include "engine/core/script_engine.h"
#include "ui/touch/touch_event.h"

namespace {

const char* scriptTypeOf(const QXEvent& event) {
    // Matches the exact class, so an event of a class derived from one of these is passed as a
    // plain `QXEvent`.
    const std::type_info& type = typeid(event);
    if (type == typeid(QXTouchEvent)) return "QXTouchEvent";
    if (type == typeid(QXEventInt)) return "QXEventInt";
    if (type == typeid(QXEventString)) return "QXEventString";
    if (type == typeid(QXEventObject)) return "QXEventObject";
    return "QXEvent";
}

}  // namespace

bool EventListener::operator==(const EventListener& other) const {
    // Compares object ids, as the weak target is null for any dead object.
    return targetObjectId == other.targetObjectId && selector == other.selector &&
           scriptTarget == other.scriptTarget && scriptHandler == other.scriptHandler;
}

void EventListener::call(QXEvent& event) const {
    // The reference keeps the target alive until its member function returns.
    if (!isScript()) return selector(engine::Ref(target.get()), &event);

    engine::ScriptEngine* const scripts = engine::scriptEngine();
    if (!scripts) return;
    if (event.luaEventIndex > 0) {
        scripts->executeQXFunctionWithLuaEvent(scriptTarget, scriptHandler, event.luaEventIndex);
    } else {
        scripts->executeQXFunctionWithQXEvent(scriptTarget, scriptHandler, &event,
                                              scriptTypeOf(event));
    }
}

void EventListener::release() const {
    if (isScript()) releaseScriptPair(scriptTarget, scriptHandler);
}
