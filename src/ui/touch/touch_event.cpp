#include "ui/touch/touch_event.h"

QXTouchEvent::QXTouchEvent(int type, engine::Touch* touch, engine::TouchSet* touches,
                           engine::Node* origin)
    : QXEvent(type),
      pOriginTarget(origin),
      pTouch(touch),
      pEvent(touches),
      location(touch ? touch->getLocation() : engine::PointF{}) {}

engine::PointF QXTouchEvent::getTouchLocationLocal(const engine::Node* node) const {
    return node ? node->convertToNodeSpace(location) : location;
}
