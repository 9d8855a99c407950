#pragma once

#include <map>

#include "engine/scene/layer.h"
#include "ui/touch/touchable.h"

namespace vostrel {

/// What one finger was pressed on, and what it was on at its last move. The nodes are held until it
/// lifts, even those that leave the scene.
class QXTouchHitList : public engine::Object {
public:
    explicit QXTouchHitList(engine::Touch* touch) : touch(touch) {}

    void genDownHitTrackList(engine::Node* node) { downList = touchable::genTouchTrackList(node); }
    void genMoveHitTrackList(engine::Node* node) { moveList = touchable::genTouchTrackList(node); }
    bool isDownHitContainNode(const engine::Node* node) const { return isOnTrack(downList, node); }
    bool isMoveHitContainNode(const engine::Node* node) const { return isOnTrack(moveList, node); }

    TrackList downList;
    TrackList moveList;

private:
    engine::Ref<engine::Touch> touch;
};

/// The touch router. While it is in the running scene it takes every touch, finds the node under
/// the finger, and bubbles `QXTouchEvent`s from there to the scene.
class QXTouchDelegate : public engine::Layer {
public:
    /// Lives for the whole run. Adding it to a scene takes it out of the one before.
    static QXTouchDelegate* instance();

    bool init() override;
    void registerWithTouchDispatcher() override;
    void onExit() override;
    /// As large as the window, it would hide whatever was added before it.
    bool isTouchHitSelf(engine::PointF) const override { return false; }

    bool touchBegan(engine::Touch* touch, engine::TouchSet* event) override;
    void touchMoved(engine::Touch* touch, engine::TouchSet* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchSet* event) override;
    void touchCancelled(engine::Touch* touch, engine::TouchSet* event) override;

    QXTouchHitList* createOrGetQXTouchHitList(engine::Touch* touch);
    void cleanTouchTrackList(engine::Touch* touch) { hitLists.erase(touch); }

private:
    bool leavesParentWhenAdded() const override { return true; }
    engine::Ref<QXTouchHitList> findHitList(engine::Touch* touch) const;

    std::map<engine::Touch*, engine::Ref<QXTouchHitList>> hitLists;
};

}  // namespace vostrel
