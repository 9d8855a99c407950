#include "ui/touch/touch_delegate.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/director.h"
#include "ui/event/event_types.h"

namespace vostrel {
namespace {

constexpr int routerPriority = -128;

/// The node under the finger, else the running scene; null when none is running.
engine::Ref<engine::Node> hitTest(engine::Touch* touch, engine::TouchSet* event) {
    touchable::initOneTouch(touch, event);
    engine::Scene* const scene = engine::Director::instance().getRunningScene();
    if (scene && !touchable::visitChildren(*scene, 0)) {
        touchable::pHitNode = scene;
        touchable::hitDeep = 0;
    }
    return touchable::pHitNode.get();
}

void bubble(int type, Track track) {
    touchable::dispatchEventBytrackFromBottomToTop(type, track);
}

void bubbleToEnabled(int type, Track track) {
    touchable::dispatchEventBytrackFromBottomToTop(type, track, true);
}

TrackList filtered(Track track, auto keeps) {
    TrackList kept;
    std::ranges::copy_if(track, std::back_inserter(kept), keeps);
    return kept;
}

TrackList pressedAmong(Track track, const QXTouchHitList& hits) {
    return filtered(track, [&](engine::Node* node) { return hits.isDownHitContainNode(node); });
}

/// Tells the nodes below the first that both tracks share.
void sendRollOutAndIn(Track before, Track now) {
    const auto shared =
        std::ranges::find_if(now, [&](engine::Node* node) { return isOnTrack(before, node); });
    if (shared == now.end()) return;
    bubble(TOUCH_EVENT_MOVE_ROLL_OUT, {before.begin(), std::ranges::find(before, *shared)});
    bubble(TOUCH_EVENT_MOVE_ROLL_IN, {now.begin(), shared});
}

/// False once an ancestor has taken its children's touches over, as a scroller does in a drag.
bool stillHasTouch(const engine::Node* node) {
    while ((node = node->getParent())) {
        if (!node->getIsTouchChildren()) return false;
    }
    return true;
}

}  // namespace

QXTouchDelegate* QXTouchDelegate::instance() {
    static auto* const router = [] {
        auto* const made = new QXTouchDelegate;
        made->init();
        return made;
    }();
    return router;
}

bool QXTouchDelegate::init() {
    setReceivesTouches(true);
    return Layer::init();
}

void QXTouchDelegate::registerWithTouchDispatcher() {
    engine::TouchDispatcher::instance().addTargetedDelegate(this, routerPriority, false);
}

void QXTouchDelegate::onExit() {
    hitLists.clear();  // It will not hear of those fingers again.
    Layer::onExit();
}

bool QXTouchDelegate::touchBegan(engine::Touch* touch, engine::TouchSet* event) {
    if (const auto hit = hitTest(touch, event)) {
        const engine::Ref hits = createOrGetQXTouchHitList(touch);
        hits->genDownHitTrackList(hit);
        bubble(TOUCH_EVENT_DOWN, hits->downList);
    }
    return true;
}

void QXTouchDelegate::touchMoved(engine::Touch* touch, engine::TouchSet* event) {
    const auto hits = findHitList(touch);
    if (!hits) return;
    const auto hit = hitTest(touch, event);
    const TrackList before = std::move(hits->moveList);
    hits->genMoveHitTrackList(hit);

    sendRollOutAndIn(before, hits->moveList);
    bubble(TOUCH_EVENT_MOVE_SENSITIVE, pressedAmong(hits->moveList, *hits));
    bubble(TOUCH_EVENT_MOVE_ROLL, hits->moveList);
    bubble(TOUCH_EVENT_MOVE, hits->downList);
}

void QXTouchDelegate::touchEnded(engine::Touch* touch, engine::TouchSet* event) {
    const auto hits = findHitList(touch);
    if (!hits) return;
    const auto hit = hitTest(touch, event);
    // Settled before any listener runs: a scroller gives its children's touches back in its own.
    const TrackList released = filtered(hits->downList, stillHasTouch);
    const TrackList underFinger = touchable::genTouchTrackList(hit);

    bubble(TOUCH_EVENT_UP, underFinger);
    bubbleToEnabled(TOUCH_EVENT_UP_ANYWAY, released);
    bubble(TOUCH_EVENT_CLICK_ACCURATE, pressedAmong(underFinger, *hits));
    bubbleToEnabled(TOUCH_EVENT_CLICK, released);
    cleanTouchTrackList(touch);
}

void QXTouchDelegate::touchCancelled(engine::Touch* touch, engine::TouchSet* /*event*/) {
    cleanTouchTrackList(touch);
}

QXTouchHitList* QXTouchDelegate::createOrGetQXTouchHitList(engine::Touch* touch) {
    auto& hits = hitLists[touch];
    if (!hits) hits = engine::make<QXTouchHitList>(touch);
    return hits;
}

engine::Ref<QXTouchHitList> QXTouchDelegate::findHitList(engine::Touch* touch) const {
    const auto found = hitLists.find(touch);
    return found == hitLists.end() ? nullptr : found->second;
}

}  // namespace vostrel
