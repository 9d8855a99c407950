/*
 * Presses, drags and lifts a finger on buttons in a test scene and checks the colour of the pixel
 * under it, and sometimes the button's status. The children's names decide the look: a button with
 * children called normal and down swaps them, and one without gets a colour mask. Expected colours
 * are therefore either a plain picture or a blend over a black stage.
 */
#include "clip_stage.h"
#include "ui/touch/touch_delegate.h"

using namespace support;
using namespace support::timelines;
using namespace vostrel;

namespace {

// The pictures are 16 points wide, so a button centred here covers 42 to 58: a drag to 51 stays on
// it.
constexpr engine::PointF onButton{50, 50};
constexpr engine::PointF offButton{5, 5};

class Button : public ClipStage {
protected:
    Button() {
        const Fields normal = bitmap("green", named("normal"));
        const Fields down = bitmap("blue", named("down"));
        loadSymbols({{"plain", symbol(2, {layer(1, {keyFrame(0, {bitmap("red")})})})},
                     {"layered", still({normal, down})},
                     {"withGrey", still({normal, down, bitmap("red", named("grey"))})}});
        stage.scene->addChild(QXTouchDelegate::instance());
    }

    QXBaseButton* add(const std::string& name) {
        return stage.add(QXMovieClipFactory::getButtonByName(name), onButton);
    }
    engine::ColorRGB8 look() { return stage.colorAt(onButton.x, onButton.y); }
};

TEST_F(Button, FollowsAFingerWithItsOwnChildren) {
    const QXBaseButton* const button = add("layered");
    EXPECT_THAT(look(), IsColor(0, 255, 0));
    stage.press(onButton);
    EXPECT_THAT(look(), IsColor(0, 0, 255));
    stage.drag({51, 51});
    stage.drag(offButton);
    EXPECT_EQ(button->getButtonStatus(), BUTTON_STATUS_ROLL_OUT);
    EXPECT_THAT(look(), IsColor(0, 255, 0));
    stage.lift(offButton);
    EXPECT_EQ(button->getButtonStatus(), BUTTON_STATUS_NORMAL);
}

TEST_F(Button, WithoutSuchChildrenStaysOnItsFirstFrameUnderAColourMask) {
    QXBaseButton* const button = add("plain");
    // The symbol has two frames but its layer lasts one, so a button that played on would have
    // lost its picture by now.
    runFrames(1);
    stage.press(onButton);
    // The mask keeps about half of what is below and adds 62 to a channel: 255 becomes 129 + 62 =
    // 191, and 0 becomes 62.
    EXPECT_THAT(look(), IsColor(191, 62, 62));
    EXPECT_THAT(button->getColorMaskLayer()->getBoundRect(), IsRect(-8, -8, 16, 16));
    stage.lift(onButton);
    EXPECT_THAT(look(), IsColor(255, 0, 0));

    button->setIsAutoColorMaskEnable(false);
    stage.press(onButton);
    button->setIsColorMasked(true);
    EXPECT_THAT(look(), IsColor(255, 0, 0));
}

TEST_F(Button, ItsColourMaskDoesNotFadeWithTheButton) {
    QXBaseButton* const button = add("plain");
    button->setAlpha(0.5);
    stage.press(onButton);
    // Half-faded red is about 128, which the mask halves again: 64 + 62 = 126. A mask that faded
    // too would leave about 31 in green and blue.
    EXPECT_THAT(look(), IsColor(126, 62, 62));
}

TEST_F(Button, IgnoresFingersWhileSelectedOrNotEnabled) {
    QXBaseButton* const button = add("layered");
    button->setIsSelected(true);
    stage.tap(onButton);
    EXPECT_THAT(look(), IsColor(0, 0, 255));
    button->setIsSelected(false);
    button->setIsButtonEnable(false);
    stage.press(onButton);
    EXPECT_THAT(look(), IsColor(0, 255, 0));
}

TEST_F(Button, IsGreyWhileDisabled) {
    addAtlas("masks", {{"GreyMaskForBtn.png", {100, 100, 100, 255}}}, 8);
    listAtlas("masks.plist", {"GreyMaskForBtn.png"});
    // In the second row normal stays visible under the grey picture, drawn at about half strength:
    // green is 127 + 50 = 177, the others 50. A child named grey replaces normal instead.
    const struct {
        const char* symbol;
        bool isNotUseRenderGrey;
        testing::Matcher<engine::ColorRGB8> look;
        bool isNormalShown;
    } cases[] = {
        {"layered", false, testing::Truly([](auto c) { return c.r > 0 && c.r == c.g; }), false},
        {"layered", true, IsColor(50, 177, 50), true},
        {"withGrey", true, IsColor(255, 0, 0), false},
    };
    for (const auto& [symbol, isNotUseRenderGrey, expected, isNormalShown] : cases) {
        QXBaseNode::isNotUseRenderGrey = isNotUseRenderGrey;
        QXBaseButton* const button = add(symbol);
        button->setIsButtonDisable(true);
        stage.press(onButton);
        EXPECT_THAT(look(), expected) << symbol;
        EXPECT_EQ(button->getChildByTagStr("normal")->getIsVisible(), isNormalShown) << symbol;
        stage.lift(onButton);

        button->setIsButtonDisable(false);
        EXPECT_THAT(look(), IsColor(0, 255, 0)) << symbol;
        stage.press(onButton);
        EXPECT_THAT(look(), IsColor(0, 0, 255)) << symbol;
        stage.lift(onButton);
        // The next button stands at the same point, so this one has to go first.
        button->removeFromParent(true);
    }
}

TEST_F(Button, NeverInitialisedTakesNoTouchUntilEnabledAndThenHasTheColourMask) {
    QXBaseButton* const button = stage.add(QXBaseButton::node("unknown"), {40, 40});
    button->setContentSize({20, 20});
    // No symbol has this name, so init fails and the status stays at -1 until the button is
    // enabled.
    EXPECT_FALSE(button->init());
    stage.tap(onButton);
    EXPECT_EQ(button->getButtonStatus(), -1);

    button->setIsButtonDisable(false);
    stage.press(onButton);
    EXPECT_THAT(look(), IsColor(62, 62, 62));
}

}  // namespace
