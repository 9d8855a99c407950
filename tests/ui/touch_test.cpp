/*
 * Drives presses, drags and releases through the touch delegate and checks which nodes hear which
 * events, in what order. The fixture builds a small tree and puts a logging listener for ten event
 * types on each box and on the scene; a test acts on the stage and then reads the log as one
 * string. Reading empties the log, so each expectation covers only what happened since the last
 * look. The letters after an event name follow its way up from the node to the scene.
 */
#include "listener.h"
#include "support/matchers.h"
#include "support/stage.h"
#include "ui/node/base_node.h"
#include "ui/touch/touch_delegate.h"
#include "ui/touch/touch_event.h"

namespace {

using engine::Node;
using engine::PointF;
using vostrel::QXBaseNode;
using vostrel::QXTouchDelegate;

// The panel starts at the origin, so its children's rectangles are also scene coordinates: a spans
// 10 to 30 on both axes, and y 45 is on the panel but below neither button's span.
constexpr PointF onA{20, 20}, onB{60, 20}, onPanel{40, 45}, onNothing{50, 90};

/// Two buttons, "a" and "b", on a panel "p" in the scene "s".
class Touch : public testing::Test {
protected:
    Touch() {
        stage.add(QXTouchDelegate::instance());
        watch(stage.scene, 's');
    }

    QXBaseNode* box(Node* parent, char name, engine::RectF rect, int z = 0) {
        QXBaseNode* const node = QXBaseNode::node();
        node->setPosition(rect.origin);
        node->setContentSize(rect.size);
        parent->addChild(node, z);
        watch(node, name);
        return node;
    }

    void watch(Node* node, char name) {
        const char* const events[] = {"down", "up",        "anyway", "click", "accurate",
                                      "move", "sensitive", "roll",   "out",   "in"};
        // Counting up from the first code works only while the ten event codes are consecutive and
        // in the order of the names above.
        int type = TOUCH_EVENT_DOWN;
        for (const char* event : events) {
            listen(dispatcherOf(node), type++, [=, this](QXEvent&) {
                // Writes the name only when the event changes, so an "up" that passes a, p and s
                // is logged as " up:aps".
                if (std::exchange(lastEvent, event) != event) log += std::string(" ") + event + ':';
                log += name;
            });
        }
    }

    /// Who has heard what since the last look, such as "up:as click:s".
    std::string heard() {
        // Forgetting the last event makes the next one write its name even if it is the same
        // again. The erased character is the leading space, and an empty log stays empty.
        lastEvent = nullptr;
        return std::exchange(log, {}).erase(0, 1);
    }

    std::string pressedAt(PointF point) {
        stage.press(point);
        std::string down = heard();
        // Ends the press so that the next one starts fresh; the release events are read and thrown
        // away.
        stage.lift(point);
        heard();
        return down;
    }

    std::string log;
    const char* lastEvent = nullptr;
    // Stands before the boxes, whose initializers need its scene, and after the log, which
    // therefore outlives it if a listener still fires during teardown.
    support::Stage stage;
    QXBaseNode* panel = box(stage.scene, 'p', {{0, 0}, {80, 50}});
    QXBaseNode* a = box(panel, 'a', {{10, 10}, {20, 20}});
    QXBaseNode* b = box(panel, 'b', {{50, 10}, {20, 20}});
};

TEST_F(Touch, BubblesAPressAndTheFourReleaseEventsToTheScene) {
    stage.tap(onA);
    EXPECT_EQ(heard(), "down:aps up:aps anyway:aps accurate:aps click:aps");
    stage.tap(onNothing);
    EXPECT_EQ(heard(), "down:s up:s anyway:s accurate:s click:s");
}

TEST_F(Touch, RollsFromOneNodeToAnotherAndClicksTheFirst) {
    stage.press(onA);
    stage.drag(onA);
    EXPECT_EQ(heard(), "down:aps sensitive:aps roll:aps move:aps");
    // The scene lies under both places, so it hears neither "out" here nor "in" on the next drag.
    // "move" stays with the pressed chain and "roll" goes to the chain under the finger, while
    // "sensitive" reaches the nodes common to both: p and s once the finger is on b.
    stage.drag(onNothing);
    EXPECT_EQ(heard(), "out:ap sensitive:s roll:s move:aps");
    stage.drag(onB);
    EXPECT_EQ(heard(), "in:bp sensitive:ps roll:bps move:aps");
    stage.lift(onB);
    EXPECT_EQ(heard(), "up:bps anyway:aps accurate:ps click:aps");
}

TEST_F(Touch, HitsTheFrontmostNodeThatTakesTouches) {
    // Reaches from y 40 to 70, past the panel's edge at 50. At y 45 the panel wins, because a
    // negative z puts the child behind it; at y 60 only the child is hit.
    box(panel, 'n', {{35, 40}, {10, 30}}, -1);
    EXPECT_EQ(pressedAt(onPanel), "down:ps");
    EXPECT_EQ(pressedAt({40, 60}), "down:nps");

    QXBaseNode* const cover = box(panel, 'c', {{0, 0}, {80, 30}});
    EXPECT_EQ(pressedAt(onA), "down:cps");
    cover->setIsVisible(false);
    EXPECT_EQ(pressedAt(onA), "down:aps");

    // Leaves x from 40 to 80, which cuts off a and also the panel itself at x 20, so the press
    // falls through to the scene.
    panel->setScissorRect({{40, 0}, {40, 50}});
    EXPECT_EQ(pressedAt(onA), "down:s");
    EXPECT_EQ(pressedAt(onB), "down:bps");
    panel->setIsTouchChildren(false);
    EXPECT_EQ(pressedAt(onB), "down:ps");
    panel->setIsTouchEnable(false);
    EXPECT_EQ(pressedAt(onB), "down:s");
}

TEST_F(Touch, DoesNotClickBelowANodeThatTookTheTouchOverEvenIfItGivesItBackOnRelease) {
    // The children take touches again before the later events go out, but those keep to the panel,
    // which the release had hit.
    listen(dispatcherOf(panel), TOUCH_EVENT_UP, [&](QXEvent&) { panel->setIsTouchChildren(true); });
    stage.press(onA);
    panel->setIsTouchChildren(false);
    stage.lift(onA);
    EXPECT_EQ(heard(), "down:aps up:ps anyway:ps accurate:ps click:ps");
}

TEST_F(Touch, DoesNotClickANodeThatHasStoppedTakingTouches) {
    // "accurate" still reaches a after this, so the click must look again at whether its node
    // takes touches, and starts at the panel instead.
    listen(dispatcherOf(a), TOUCH_EVENT_UP_ANYWAY, [&](QXEvent&) { a->setIsTouchEnable(false); });
    stage.tap(onA);
    EXPECT_EQ(heard(), "down:aps up:aps anyway:aps accurate:aps click:ps");
}

TEST_F(Touch, StopsOnlyTheEventThatWasStopped) {
    const auto stop = [](QXEvent& event) { event.stopstopPropagation(); };
    listen(dispatcherOf(a), TOUCH_EVENT_DOWN, stop);
    listen(dispatcherOf(panel), TOUCH_EVENT_UP_ANYWAY, stop);
    stage.tap(onA);
    EXPECT_EQ(heard(), "down:a up:aps anyway:ap accurate:aps click:aps");
}

TEST_F(Touch, TellsTheOriginTheTargetAndThePlace) {
    bool isHeard = false;
    listen(dispatcherOf(panel), TOUCH_EVENT_DOWN, [&](QXEvent& event) {
        const auto& touch = dynamic_cast<QXTouchEvent&>(event);
        EXPECT_EQ(touch.getPOriginTarget(), b);
        EXPECT_EQ(touch.getNodeTarget(), panel);
        EXPECT_THAT(touch.getTouchLocation(), support::IsPoint(60, 20));
        // b's corner is at (50, 10) in the scene, so (60, 20) is (10, 10) inside it.
        EXPECT_THAT(touch.getTouchLocationLocal(b), support::IsPoint(10, 10));
        isHeard = true;
    });
    stage.press(onB);
    EXPECT_TRUE(isHeard);
}

TEST_F(Touch, HoldsARemovedNodeUntilACancelWhichSendsNothing) {
    stage.press(onA);
    heard();
    // Holds no reference, so the node is alive after the removal only because the press keeps it.
    const engine::Weak pressed = a;
    a->removeFromParent(true);
    support::runFrames(2);
    EXPECT_TRUE(pressed);

    const engine::Pointer finger{};
    engine::TouchDispatcher::instance().cancel({&finger, 1});
    support::runFrames(2);
    EXPECT_FALSE(pressed);
    EXPECT_EQ(heard(), "");
}

TEST_F(Touch, GoesOnInTheNextSceneWhetherTheOldOneStillRunsOrIsGone) {
    // The first pass moves the delegate while the old scene still runs, the second after two
    // frames have replaced it.
    for (const bool addsFirst : {true, false}) {
        engine::Scene* const next = engine::Scene::create();
        watch(next, 'n');
        if (addsFirst) next->addChild(QXTouchDelegate::instance());
        engine::Director::instance().runScene(next);
        support::runFrames(2);
        if (!addsFirst) next->addChild(QXTouchDelegate::instance());
        EXPECT_EQ(pressedAt(onA), "down:n");
    }
}

TEST_F(Touch, IgnoresAMoveOrAReleaseWithoutAPress) {
    const auto touch = engine::make<engine::Touch>(onA);
    QXTouchDelegate::instance()->touchMoved(touch, nullptr);
    QXTouchDelegate::instance()->touchEnded(touch, nullptr);
    EXPECT_EQ(heard(), "");
}

TEST(TouchWithoutAScene, IsClaimedAndNotKept) {
    const auto touch = engine::make<engine::Touch>(onA);
    EXPECT_TRUE(QXTouchDelegate::instance()->touchBegan(touch, nullptr));
    // The one reference is the local variable's; a kept touch would show a second.
    EXPECT_EQ(touch->getRetainCount(), 1U);
}

}  // namespace
