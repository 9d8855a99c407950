#pragma once

#include "ui/event/dispatcher_center.h"
#include "ui/event/event.h"
#include "ui/event/event_types.h"

namespace vostrel {

/// Sends an event to the listeners of `sender`; without any, no event is made. A listener may do
/// anything to the sender, but the sender lives at least until the frame ends.
void announce(engine::Object& sender, int type, auto... payload) {
    auto* const dispatcher =
        QXObjectEventDispathcerCenter::instance()->getEventDispatcherByNode(&sender);
    if (!dispatcher || !dispatcher->hasEventListener(type)) return;

    const engine::Ref<engine::Object> held = &sender;
    dispatcher->dispatchEvent(QXEvent::gerQXEvent(type, payload...));
}

}  // namespace vostrel
