/*
 * Follows up to five fingers, each in the slot that its pointer id names, and passes their events
 * to delegates. A press offers a new touch to the handlers in priority order, and each one that
 * claims it keeps a reference. Moves and endings go only to those claimants, so the press settles
 * the whole route of a touch.
 */
#include "engine/input/touch_dispatcher.h"

#include <algorithm>

#include "engine/render/view.h"

namespace engine {
namespace {

bool hasSlot(const Pointer& pointer) {
    return pointer.id >= 0 && pointer.id < TouchDispatcher::maxTouches;
}

}  // namespace

TouchDispatcher& TouchDispatcher::instance() {
    static auto* const dispatcher = new TouchDispatcher;
    return *dispatcher;
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    // A repeated registration is ignored, so the first priority and swallowing flag stand.
    if (handlers.find([&](const Handler& handler) { return handler.delegate == delegate; })) return;
    handlers.add({delegate, swallowsTouches}, priority);
}

void TouchDispatcher::removeDelegate(const TouchDelegate* delegate) {
    handlers.removeIf([&](const Handler& handler) { return handler.delegate == delegate; });
}

void TouchDispatcher::press(Pointer pointer) {
    if (!hasSlot(pointer) || slots[pointer.id]) return;
    const auto touch = make<Touch>(View::instance().convertFromFrame(pointer.position));
    slots[pointer.id] = touch;
    const auto set = make<TouchSet>();
    set->touches.push_back(touch);

    bool isSwallowed = false;
    // The walk cannot be left early, so the flag turns the remaining handlers away. If a
    // swallowing handler at priority -1 claims the touch, one at 0 is never asked.
    handlers.forEach([&](Handler& handler) {
        if (isSwallowed || !handler.delegate->touchBegan(touch, set)) return;
        handler.claimed.push_back(touch);
        isSwallowed = handler.swallowsTouches;
    });
}

void TouchDispatcher::move(std::span<const Pointer> pointers) {
    const auto isUp = [&](const Pointer& pointer) {
        return hasSlot(pointer) && !slots[pointer.id];
    };
    // Ids out of range do not count here. With only finger 0 down, ids 0 and 7 still move it, but
    // 0 and 1 move nothing.
    if (std::ranges::any_of(pointers, isUp)) return;

    const auto set = follow(pointers);
    for (const auto& touch : set->touches) {
        handlers.forEach([&](Handler& handler) {
            if (std::ranges::count(handler.claimed, touch))
                handler.delegate->touchMoved(touch, set);
        });
    }
}

void TouchDispatcher::lift(Pointer pointer) {
    finish({&pointer, 1}, &TouchDelegate::touchEnded);
}

void TouchDispatcher::cancel(std::span<const Pointer> pointers) {
    finish(pointers, &TouchDelegate::touchCancelled);
}

/// Moves the touches of those pointers that are down, and answers them.
Ref<TouchSet> TouchDispatcher::follow(std::span<const Pointer> pointers) {
    auto set = make<TouchSet>();
    for (const Pointer& pointer : pointers) {
        if (!hasSlot(pointer) || !slots[pointer.id]) continue;
        slots[pointer.id]->moveTo(View::instance().convertFromFrame(pointer.position));
        set->touches.push_back(slots[pointer.id]);
    }
    return set;
}

void TouchDispatcher::finish(std::span<const Pointer> pointers, Call call) {
    const auto set = follow(pointers);
    for (const auto& touch : set->touches) {
        // The slot is freed before the callbacks, so a press with the same id is accepted from
        // then on. The set keeps the touch alive.
        std::ranges::replace(slots, touch, Ref<Touch>());
        handlers.forEach([&](Handler& handler) {
            if (std::erase(handler.claimed, touch)) (handler.delegate->*call)(touch, set);
        });
    }
}

}  // namespace engine
