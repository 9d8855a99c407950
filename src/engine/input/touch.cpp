/*
 * Converts a touch's stored view positions into world points on demand, through the director.
 */
#include "engine/input/touch.h"

#include "engine/scene/director.h"

namespace engine {

PointF Touch::getLocation() const {
    return Director::instance().convertToGL(current);
}

PointF Touch::getPreviousLocation() const {
    return Director::instance().convertToGL(previous);
}

}  // namespace engine
