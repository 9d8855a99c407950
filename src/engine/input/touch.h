#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace engine {

/// One finger, from its press to its release.
class Touch : public Object {
public:
    explicit Touch(PointF inView) : current(inView), previous(inView) {}

    void moveTo(PointF inView) { previous = std::exchange(current, inView); }

    /// In points from the window's top-left corner, y down.
    PointF getLocationInView() const { return current; }
    /// In world points, y up.
    PointF getLocation() const;
    PointF getPreviousLocation() const;

private:
    PointF current;
    PointF previous;
};

/// The touches that one input event is about.
class TouchSet : public Object {
public:
    std::vector<Ref<Touch>> touches;
};

}  // namespace engine
