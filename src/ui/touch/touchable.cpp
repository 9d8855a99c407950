#include "ui/touch/touchable.h"

#include <algorithm>

#include "ui/event/dispatcher_center.h"
#include "ui/touch/touch_event.h"

namespace vostrel {

bool isOnTrack(Track track, const engine::Node* node) {
    return std::ranges::find(track, node, &engine::Ref<engine::Node>::get) != track.end();
}

void touchable::initOneTouch(engine::Touch* touch, engine::TouchSet* event) {
    pTouch = touch;
    pEvent = event;
    touchLocation = touch->getLocation();
    pHitNode = nullptr;
    hitDeep = -1;
}

bool touchable::checkHitNodeRect(const engine::Node& node) {
    return node.isTouchHitSelf(touchLocation);
}

bool touchable::visitDoNode(engine::Node& node, int depth) {
    if (!checkHitNodeRect(node)) return false;
    pHitNode = &node;
    hitDeep = depth;
    return true;
}

bool touchable::visitChildren(engine::Node& node, int depth) {
    if (!node.getIsVisible() || !node.getIsTouchEnable()) return false;
    if (node.isSureTouchNotInSelf(touchLocation)) return false;

    const auto& children = node.getChildren();
    const auto isHit = [&](engine::Node* child) { return visitChildren(*child, depth + 1); };
    const auto firstBehind = std::find_if(children.rbegin(), children.rend(),
                                          [](const auto& child) { return child->getZOrder() < 0; });
    return std::any_of(children.rbegin(), firstBehind, isHit) || visitDoNode(node, depth) ||
           std::any_of(firstBehind, children.rend(), isHit);
}

TrackList touchable::genTouchTrackList(engine::Node* hitNode) {
    TrackList track;
    for (engine::Node* node = hitNode; node; node = node->getParent()) {
        if (!node->getIsTouchChildren()) track.clear();
        track.emplace_back(node);
    }
    return track;
}

bool touchable::dispatchEventBytrackFromBottomToTop(int type, Track track, bool onlyEnabled) {
    if (track.empty()) return false;
    const engine::Ref event = engine::autoreleased<QXTouchEvent>(type, pTouch, pEvent, pHitNode);
    bool isDelivered = false;
    for (engine::Node* node : track) {
        if (!node->hasEventDispatcher || (onlyEnabled && !node->getIsTouchEnable())) continue;
        isDelivered = true;
        QXObjectEventDispathcerCenter::instance()->getEventDispatcherByNode(node)->dispatchEvent(
            event);
        if (event->isStopstopPropagation) break;
    }
    return isDelivered;
}

}  // namespace vostrel
