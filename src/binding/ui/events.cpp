/*
 * Registers events, the dispatchers that carry them and the touch types for scripts. A script
 * obtains an event from `gerQXEvent` or a payload class and hands it to a dispatcher, found
 * through the center or created directly. Listeners are named by a type, a target and a function,
 * and the wrappers pass the last two on as ids. Within each function a base class is registered
 * ahead of the classes that name it as their base.
 */
#include "binding/core/addresses.h"
#include "binding/tables.h"
#include "engine/sprite/sprite.h"
#include "movieclip/display/base_button.h"
#include "ui/event/dispatcher_center.h"
#include "ui/text/text_node.h"
#include "ui/touch/touch_delegate.h"
#include "ui/touch/touch_event.h"

namespace binding {
namespace {

using engine::Object;

/// Both dispatcher classes list these.
template <class Dispatcher>
void addListening(ClassTable<Dispatcher> table) {
    // The table is taken by value so that the temporary at the end of a `define` chain can be
    // passed straight in. A reference to a non-const table would not bind to it.
    table.method("dispatchEvent", &Dispatcher::dispatchEvent)
        .method("hasEventListener", &Dispatcher::hasEventListener)
        .method("addEventListenerScript",
                [](Dispatcher& self, int type, Target target, Function function, int priority) {
                    // The wrapper takes typed script arguments and unpacks their ids, since the
                    // native call works on ids.
                    self.addEventListenerScript(type, target.id, function.id, priority);
                })
        .method("removeEventListenerScript",
                [](Dispatcher& self, int type, Target target, Function function) {
                    // Removal is given the same type, target and function as the listener was
                    // added with. Priority plays no part in it.
                    self.removeEventListenerScript(type, target.id, function.id);
                });
}

// Gives each payload type its own function, because `gerQXEvent` is overloaded and its bare
// address would be ambiguous. `makeEvent<>` passes the type alone, and `makeEvent<int>` passes the
// type and one int.
template <class... Payload>
QXEvent* makeEvent(int type, Payload... payload) {
    return QXEvent::gerQXEvent(type, payload...);
}

}  // namespace

void defineEvents(Api& api) {
    api.define<InitStaticInt>("InitStaticInt")
        .function("getEventTypeFromStr", &InitStaticInt::getEventTypeFromStr);

    // `QXEvent` has no constructor here, so scripts get plain events from the factory functions.
    // In the object form the type is argument 1 and the object argument 2, so `OrNil{2}` accepts
    // `gerQXEvent(5, nil)`.
    api.define<QXEvent, Object>("QXEvent")
        .method("stopAnotherEvent", &QXEvent::stopAnotherEvent)
        .method("stopstopPropagation", &QXEvent::stopstopPropagation)
        .method("stopImmediatePropagation", &QXEvent::stopImmediatePropagation)
        .function("gerQXEvent", &makeEvent<>)
        // A number passes as a string first, and scripts read it back from `stringData`.
        .function("gerQXEvent", &makeEvent<int>)
        .function("gerQXEvent", &makeEvent<std::string>)
        .function("gerQXEvent", &makeEvent<Object*>, OrNil{2})
        .function("gerQXEventLuaEvent",
                  [](int type, Event event) { return QXEvent::gerQXEventLuaEvent(type, event.id); })
        .variable("eventType", &QXEvent::eventType)
        .variable(
            "pTargert", [](QXEvent& event) { return event.targetAddress; },
            [](QXEvent& event, void* address) {
                // The raw address is kept beside the object pointer because the getter answers
                // with it. A script therefore reads back exactly what it stored, whatever the
                // lookup below finds.
                event.targetAddress = address;
                // Both fields have to change together, or the pointer would still belong to the
                // previous address.
                event.pTargert = reachableObjectAt(address);
            })
        .variable("luaEventIndex", &QXEvent::luaEventIndex)
        .variable("isStopAnotherEvent", &QXEvent::isStopAnotherEvent)
        .variable("isStopstopPropagation", &QXEvent::isStopstopPropagation)
        .variable("isStopImmediatePropagation", &QXEvent::isStopImmediatePropagation);

    // Each payload class adds one variable to those of `QXEvent`, and its constructor takes the
    // event type first.
    api.define<QXEventInt, QXEvent>("QXEventInt", Collected)
        .constructor<int, int>()
        .variable("intData", &QXEventInt::intData);
    api.define<QXEventString, QXEvent>("QXEventString", Collected)
        .constructor<int, std::string>()
        .variable("stringData", &QXEventString::stringData);
    api.define<QXEventObject, QXEvent>("QXEventObject", Collected)
        .constructor<int, Object*>()
        .variable("pObject", &QXEventObject::pObject);
}

void defineDispatchers(Api& api) {
    // The same listener methods are added to both classes, each time with wrappers typed for that
    // class.
    addListening(api.define<IQXEventDispatcher, Object>("IQXEventDispatcher"));
    addListening(
        api.define<QXBaseEventDispatcher, IQXEventDispatcher>("QXBaseEventDispatcher", Collected)
            .constructor<>()
            .constructor<Object*>(OrNil{1})
            .function("eventContextDispatcher", &QXBaseEventDispatcher::eventContextDispatcher)
            .function("getNewOne", &QXBaseEventDispatcher::getNewOne)
            .method("isDelegateTargetDead", &QXBaseEventDispatcher::isDelegateTargetDead));

    using Center = QXObjectEventDispathcerCenter;
    api.define<Center, Object>("QXObjectEventDispathcerCenter")
        .function("instance", &Center::instance)
        .method(
            "getEventDispatcherByNode",
            [](Center& center, Object* object) -> IQXEventDispatcher* {
                // The declared return type hands the script the dispatcher as an
                // `IQXEventDispatcher`, whichever pointer type the center itself returns.
                return center.getEventDispatcherByNode(object);
            },
            OrNil{1})
        .method(
            "createOrGetEventDispatcherByNode",
            [](Center& center, Object* object) -> IQXEventDispatcher* {
                return center.createOrGetEventDispatcherByNode(object);
            },
            OrNil{1})
        .method("haveEventDispatcherByNode", &Center::haveEventDispatcherByNode, OrNil{1});
}

void defineTouch(Api& api) {
    // The touch and the touch set, arguments 2 and 3, may be nil. The type and the node, arguments
    // 1 and 4, have no such allowance.
    api.define<QXTouchEvent, QXEvent>("QXTouchEvent", Collected)
        .constructor<int, engine::Touch*, engine::TouchSet*, engine::Node*>(OrNil{2, 3})
        .method("getPEvent", &QXTouchEvent::getPEvent)
        .method("getPOriginTarget", &QXTouchEvent::getPOriginTarget)
        .method("getPTouch", &QXTouchEvent::getPTouch)
        .method("getNodeTarget", &QXTouchEvent::getNodeTarget)
        .method("getSpriteTarget", &QXTouchEvent::getSpriteTarget)
        .method("getSimpleSpriteTarget", &QXTouchEvent::getSimpleSpriteTarget)
        .method("getMovieClipTarget", &QXTouchEvent::getMovieClipTarget)
        .method("getButtonTarget", &QXTouchEvent::getButtonTarget)
        .method("getTextTarget", &QXTouchEvent::getTextTarget)
        .method("getTouchLocation", &QXTouchEvent::getTouchLocation)
        .method("getTouchLocationLocal", &QXTouchEvent::getTouchLocationLocal, OrNil{1});

    api.define<vostrel::QXTouchDelegate, engine::Layer>("QXTouchDelegate")
        .function("instance", &vostrel::QXTouchDelegate::instance)
        .method("init", &vostrel::QXTouchDelegate::init);
}

}  // namespace binding
