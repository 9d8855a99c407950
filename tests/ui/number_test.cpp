/*
 * Checks how a number label writes its number, places it in its box, scales it and rolls to a new
 * value. `label` adds one with a block font whose glyphs have a known size, so positions can be
 * worked out by hand. `pass` drives the director by a chosen time, which makes each step of a roll
 * exact. A roll has a shown number and a final one, and several tests change one while the other
 * stands.
 */
#include <limits>

#include "support/allocations.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/stage.h"
#include "ui/text/number_text_node.h"

namespace {

using vostrel::QXNumberTextNode;

class NumberLabel : public testing::Test {
protected:
    NumberLabel() { support::addBlockFont("block.fnt"); }

    /// Its glyphs are 10 by 20.
    QXNumberTextNode* label(float num, int code = 11, float fontSize = 20) {
        return stage.add(QXNumberTextNode::node(num, {200, 50}, code, "block.fnt", fontSize, 20));
    }
    static void pass(float seconds) { engine::Director::instance().runFrame(seconds); }

    support::Stage stage;
};

TEST_F(NumberLabel, ShowsDecimalPlacesOnlyForANumberThatIsNotWhole) {
    // With -1 the label picks the places itself. A whole number shows none even when asked for 3,
    // but one past the int range does. A value that rounds to zero loses its sign, and the places
    // stop at 1000 however many are asked for.
    const struct {
        float num;
        int digits;
        std::string text;
    } cases[] = {
        {2.5F, -1, "2.50"},
        {-7, 3, "-7"},
        {0.25F, -1, "0.250"},
        {-1e-7F, -1, "0"},
        {2.75F, 0, "3"},
        {2147483648.0F, 1, "2147483648.0"},
        {std::numeric_limits<float>::infinity(), -1, "inf"},
        {std::numeric_limits<float>::lowest(), std::numeric_limits<int>::max(),
         "-340282346638528859811704183484516925440." + std::string(1000, '0')},
    };
    QXNumberTextNode* const number = label(0);
    for (const auto& [num, digits, text] : cases) {
        number->setTheNum(num, digits);
        EXPECT_EQ(number->getString(), text);
    }
}

TEST_F(NumberLabel, PlacesItsTextInTheBoxAfreshEachTime) {
    // "42" is 20 wide. Centred in 200 it starts at 90, which puts the middle of the first glyph at
    // 95, and at the right edge it starts at 180. In a height of 50 the middles are at 40, 25 and
    // 10 for top, middle and bottom.
    const struct {
        int code;
        engine::PointF firstGlyph;
    } cases[] = {{13, {95, 40}}, {22, {185, 10}}, {33, {95, 25}}, {0, {5, 40}}};
    for (const auto& [code, firstGlyph] : cases) {
        QXNumberTextNode* const number = label(7, code);
        // The text changes while the scale is 0, and the scale is then set twice: the placement
        // must neither divide by it nor add up.
        number->setScale(0);
        number->setTheNum(42);
        number->setScale(1);
        number->setScale(1);
        EXPECT_EQ(number->getChildByTag(0)->getPosition(), firstGlyph) << code;
    }
}

TEST_F(NumberLabel, CountsItsScaleFromTheFontSize) {
    QXNumberTextNode* const number = label(1, 11, 10);
    number->setScale(2);
    number->setScaleY(4);
    // Size 10 on glyphs of 20 is a factor of one half, so the underlying node gets 2 / 2 = 1. The
    // label's own getters take the factor out again.
    EXPECT_EQ(number->Node::getScaleX(), 1);
    EXPECT_EQ(number->Node::getScaleY(), 2);
    EXPECT_EQ(number->getScale(), 2);
    EXPECT_EQ(number->getScaleX(), 2);
    EXPECT_EQ(number->getScaleY(), 4);
}

TEST_F(NumberLabel, RollsEvenlyFromTheNumberItShows) {
    QXNumberTextNode* const number = label(0);
    number->setTheInt(100, true);
    EXPECT_STREQ(number->getString(), "0");
    pass(0.15F);
    // 0.15 s is half of the way, so a roll takes 0.3 s.
    EXPECT_STREQ(number->getString(), "50");
    number->setTheInt(200, true);
    pass(0.1F);
    // The new roll starts at the 50 on show, and a third of the way to 200 adds 50.
    EXPECT_STREQ(number->getString(), "100");
    EXPECT_EQ(support::allocationsDuring([] { pass(0.1F); }), 0U);
    // A little more than the last third, so that rounding in the summed times cannot leave the
    // roll unfinished.
    pass(0.11F);
    EXPECT_EQ(number->getTheNum(), 200);
    EXPECT_FALSE(number->getIsUpdateScheduled());
}

TEST_F(NumberLabel, ANumberShownDuringARollLeavesTheRollToItsTarget) {
    QXNumberTextNode* const number = label(0);
    number->setTheInt(100, true);
    pass(0.1F);
    number->setTheNum(7);
    EXPECT_STREQ(number->getString(), "7");
    EXPECT_EQ(number->getFinalNum(), 100);
    pass(0.1F);
    // Two thirds of the way from 0 to 100. The roll counts from its own start, not from the 7
    // shown in between.
    EXPECT_STREQ(number->getString(), "67");
    pass(0.11F);
    EXPECT_STREQ(number->getString(), "100");
    EXPECT_FALSE(number->getIsUpdateScheduled());
}

TEST_F(NumberLabel, EndsARollWhenItIsSetOrHasNoTime) {
    QXNumberTextNode* const number = label(0);
    number->setTheInt(100, true);
    number->setTheInt(5, false);
    // A roll still alive would show about 33 here.
    pass(0.1F);
    EXPECT_STREQ(number->getString(), "5");

    number->setMaxRollDuration(0);
    number->setTheInt(9, true);
    // With no duration a frame of no time at all must end the roll, without a division by zero.
    pass(0);
    EXPECT_STREQ(number->getString(), "9");
}

TEST_F(NumberLabel, IsNotMadeWithoutItsFont) {
    EXPECT_EQ(QXNumberTextNode::node(1, {}, 11, "missing.fnt", 20, 20), nullptr);
}

}  // namespace
