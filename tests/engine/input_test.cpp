/*
 * Sends touches and typed text through the engine's shared input objects and checks who hears of
 * them. A Listener registers with the dispatcher as it is constructed and adds one letter per
 * callback, so "bme" stands for both the calls and their order.
 */
#include "engine/text/text_field.h"
#include "support/matchers.h"
#include "support/stage.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

struct Listener : TouchDelegate {
    Listener(int priority, bool swallows) {
        TouchDispatcher::instance().addTargetedDelegate(this, priority, swallows);
    }
    bool touchBegan(Touch* touch, TouchSet*) override {
        heard += 'b';
        location = touch->getLocation();
        return claims;
    }
    void touchMoved(Touch*, TouchSet*) override { heard += 'm'; }
    void touchEnded(Touch*, TouchSet*) override { heard += 'e'; }
    void touchCancelled(Touch*, TouchSet*) override { heard += 'c'; }

    bool claims = true;
    std::string heard;
    PointF location;
};

TEST(Touches, GoByPriorityToThoseWhoClaimThemUntilOneSwallows) {
    Stage stage;
    // Listeners are asked in rising priority, not in the order they were made. The indifferent one
    // would swallow but does not claim the touch, so it passes on; the swallower claims it and
    // hides it from priority 3.
    Listener hidden(3, false), swallower(2, true), indifferent(1, true), sharer(0, false);
    indifferent.claims = false;
    stage.press({1, 1});
    stage.drag({2, 2});
    stage.lift({2, 2});
    EXPECT_EQ(sharer.heard, "bme");
    EXPECT_EQ(indifferent.heard, "b");
    EXPECT_EQ(swallower.heard, "bme");
    EXPECT_EQ(hidden.heard, "");
}

TEST(Touches, ThatMakeNoSenseAreIgnored) {
    Listener listener(0, false);
    auto& input = TouchDispatcher::instance();
    const Pointer both[] = {{0}, {1}};
    // The ids -1 and 5 and the second press of 0 are dropped. Moving pointer 0 to where it already
    // is brings no call, and a cancelled touch cannot be lifted any more, which leaves "bc".
    for (const int id : {-1, 5, 0, 0}) input.press({id});
    input.move(both);
    input.lift({1});
    input.cancel(both);
    input.lift({0});
    EXPECT_EQ(listener.heard, "bc");
}

TEST(Touches, AreMeasuredFromTheLetterboxedViewport) {
    View& view = View::instance();
    view.setFrameSize(720, 1280);
    EXPECT_EQ(view.createForQX(0, 568), 1);
    // The smaller ratio wins: 720 / 320 = 2.25 against 1280 / 568, which is slightly more. The
    // height used is 568 * 2.25 = 1278, which leaves 2 pixels at the top.
    EXPECT_EQ(view.createForQX(320, 568), 2.25);
    EXPECT_THAT(view.getViewport(), IsRect(0, 0, 720, 1278));

    Listener listener(0, false);
    // Touches count y from the top of the window, so 2 is the upper edge of the viewport, and 225
    // / 2.25 = 100.
    TouchDispatcher::instance().press({0, {225, 2}});
    EXPECT_THAT(listener.location, IsPoint(100, 568));
}

TEST(TextField, TakesKeysUntilALineFeedOrItsDeath) {
    const Stage stage;
    auto* const field = autoreleased<TextField>();
    field->attachWithIME();
    // The second character takes several bytes in UTF-8, and one deletion has to remove all of
    // them.
    InputReceiver::attached()->insertText("a剑");
    InputReceiver::attached()->deleteBackward();
    InputReceiver::attached()->insertText("b\nc");
    EXPECT_STREQ(field->getString(), "ab");
    EXPECT_EQ(InputReceiver::attached(), nullptr);

    // The field has no parent, so it dies when the frame ends; it must then let go of the input
    // and close the keyboard.
    field->attachWithIME();
    runFrames();
    EXPECT_EQ(InputReceiver::attached(), nullptr);
    EXPECT_THAT(stage.java.callsOf("keyboard").back(), ElementsAre("false"));
}

}  // namespace
