/*
 * Runs copies of a fade and a tint on one node and checks that they start from its present values.
 */
#include "ui/script/actions.h"

#include "support/matchers.h"
#include "support/stage.h"

namespace {

TEST(Actions, FadeAndTintFromWhatTheNodeHasAndSoDoTheirCopies) {
    support::Stage stage;
    engine::Node* const node = stage.add(engine::Node::create());
    node->setAlpha(0.2F);
    node->setColorMultiplier({1, 0, 0.5F, 1});
    node->runAction(vostrel::QXAlphaTo::actionWithDuration(1, 1)->copy());
    node->runAction(vostrel::QXColorTo::create(1, 0, 1, 1, 0.5F)->copy());

    engine::Director::instance().runFrame(0.5F);
    // Halfway from 0.2 to 1 is 0.6. Starting from 1 would show no change.
    EXPECT_FLOAT_EQ(node->getAlpha(), 0.6F);
    EXPECT_EQ(node->getColorMultiplier(), (engine::ColorRGBAF{0.5F, 0.5F, 0.75F, 0.75F}));
    // The total of 1.2 s overshoots the duration, yet the values stop at their targets.
    engine::Director::instance().runFrame(0.7F);
    EXPECT_EQ(node->getAlpha(), 1);
    EXPECT_EQ(node->getColorMultiplier(), (engine::ColorRGBAF{0, 1, 1, 0.5F}));
}

}  // namespace
