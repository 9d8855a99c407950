#include "ui/touch/touch_event.h"

#include "ui/text/text_node.h"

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

engine::Sprite* QXTouchEvent::getSpriteTarget() const {
    return getTargetAs<engine::Sprite>();
}

vostrel::QXTextNode* QXTouchEvent::getTextTarget() const {
    return getTargetAs<vostrel::QXTextNode>();
}
