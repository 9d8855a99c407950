#pragma once

#include <optional>

#include "engine/input/touch.h"
#include "ui/touch/touch_event.h"

namespace vostrel {

/// How far the finger has just moved, in world points. Nothing for an event without a touch, which
/// a script can make.
inline std::optional<engine::PointF> fingerStep(QXEvent* event) {
    auto* const touchEvent = dynamic_cast<QXTouchEvent*>(event);
    const engine::Touch* const touch = touchEvent ? touchEvent->getPTouch() : nullptr;
    if (!touch) return std::nullopt;
    return touch->getLocation() - touch->getPreviousLocation();
}

}  // namespace vostrel
