/*
 * Checks text labels and input fields by what reaches the stage's fake Java side. Building or
 * changing a node leaves a text request with its string, font, sizes and alignment, and the tests
 * compare those records instead of pixels. Input fields are also checked by the text their label
 * shows and by which field holds the keyboard.
 */
#include "engine/texture/texture_cache.h"
#include "support/matchers.h"
#include "support/stage.h"
#include "ui/text/input_text_node.h"
#include "ui/text/text_node.h"
#include "ui/touch/touch_delegate.h"

namespace {

using vostrel::QXInputTextNode;
using vostrel::QXTextNode;

TEST(TextNode, AsksTheRendererForThePlaceThatItsCodeNames) {
    support::Stage stage(100, 100, 2);
    const struct {
        // Two digits from 1 to 3 go out as the same digits in hex, so 23 becomes 0x23. 0 and 2
        // have places of their own, and the rest of the table falls back to 0x33.
        int code, asked;
    } cases[] = {{11, 0x11}, {12, 0x12}, {13, 0x13}, {21, 0x21}, {22, 0x22},
                 {23, 0x23}, {31, 0x31}, {32, 0x32}, {33, 0x33}, {0, 0x11},
                 {2, 0x32},  {1, 0x33},  {10, 0x33}, {44, 0x33}, {-11, 0x33}};
    for (const auto& [code, asked] : cases) {
        EXPECT_EQ(QXTextNode::node("a", {40, 20}, code, "Serif", 9)->getTextAlignment(), code);
        // The stage's scale of 2 doubles font size 9 to 18 and the 40 by 20 box to 80 by 40.
        EXPECT_THAT(stage.java.textRequests.back(),
                    testing::FieldsAre("a", "Serif", 18, 80, 40, asked));
    }
    // Without a box the code has no effect on the request: 11 would otherwise ask for 0x11.
    QXTextNode::node("a", {}, 11, "Serif", 9);
    EXPECT_EQ(stage.java.textRequests.back().alignment, 0x33);
}

TEST(TextNode, RendersOnlyATextThatIsNewAndNotEmpty) {
    support::Stage stage;
    QXTextNode* const label = QXTextNode::node("a", "Serif", 10);
    // The label already holds "a", so the repeat asks for nothing; null and the empty string drop
    // the texture without a request.
    for (const char* text : {"a", static_cast<const char*>(nullptr), ""}) label->setString(text);
    EXPECT_EQ(stage.java.textRequests.size(), 1U);
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_EQ(label->getContentSize(), engine::SizeF{});
}

TEST(TextNode, IsDrawnAgainAfterALostContextInItsPlaceAndFontAtTheScaledSize) {
    support::Stage stage;
    // 15 times 1.5 is 22.5 and goes out as 22, so the size is cut to a whole number. The boxes
    // stay unscaled.
    engine::Texture::fontScaleBeforeSendToNativeBitmap = 1.5F;
    stage.add(QXTextNode::node("a", {40, 20}, 12, "Serif", 15));
    stage.add(engine::autoreleased<engine::TextLabel>())
        ->initWithString("b", {30, 10}, engine::LabelAlignment::left, "Mono", 10);
    const auto drawn = testing::ElementsAre(testing::FieldsAre("a", "Serif", 22, 40, 20, 0x12),
                                            testing::FieldsAre("b", "Mono", 15, 30, 10, 0x31));
    EXPECT_THAT(stage.java.textRequests, drawn);
    stage.loseContext();
    stage.java.textRequests.clear();
    engine::TextureCache::reloadAllTextures();
    EXPECT_THAT(stage.java.textRequests, drawn);
}

TEST(InputTextNode, ShowsItsPlaceholderWhileEmptyAndKeepsItsInputUnderAnotherLabel) {
    support::Stage stage;
    QXInputTextNode* const field = QXInputTextNode::node("name", {80, 20}, 31, "Serif", 10);
    EXPECT_STREQ(field->getString(), "");
    EXPECT_STREQ(field->getStringFromLabel(), "name");
    EXPECT_EQ(stage.java.textRequests.back().alignment, 0x31);

    field->insertText("aé");
    field->setPlaceHolder("who?");
    EXPECT_STREQ(field->getStringFromLabel(), "aé");
    // Replaces only what the label shows. The input is still "aé", so the next deletion takes both
    // bytes of the é and brings back "a".
    field->setStringToLabel("**");
    EXPECT_EQ(stage.java.textRequests.back().text, "**");
    field->deleteBackward();
    EXPECT_STREQ(field->getStringFromLabel(), "a");
    field->deleteBackward();
    EXPECT_STREQ(field->getStringFromLabel(), "who?");
}

TEST(InputTextNode, CountsAndDeletesWholeCharacters) {
    support::Stage stage;
    QXInputTextNode* const field = QXInputTextNode::node("name", "Serif", 10);
    const struct {
        const char *text, *kept;
        int count;
    } cases[] = {{"龙龙", "龙", 2}, {"a\xC3\xA9", "a", 2}, {"\x80\x81\x82", "", 0}, {"", "", 0}};
    // Stray continuation bytes start no character: three of them count as 0, yet one deletion
    // clears them all.
    for (const auto& [text, kept, count] : cases) {
        field->setString(text);
        EXPECT_EQ(field->getCharCount(), count) << text;
        field->deleteBackward();
        EXPECT_STREQ(field->getString(), kept);
    }
    field->setString(nullptr);
    EXPECT_STREQ(field->getStringFromLabel(), "name");
}

TEST(InputTextNode, HasTheKeyboardFromATouchUntilItIsSwitchedOffOrDies) {
    support::Stage stage;
    stage.add(vostrel::QXTouchDelegate::instance());
    QXInputTextNode* const field = stage.add(QXInputTextNode::node("name", "Serif", 20), {50, 50});
    stage.tap({50, 50});
    EXPECT_EQ(engine::InputReceiver::attached(), field);

    field->setIsInputEnable(false);
    stage.tap({50, 50});
    EXPECT_EQ(engine::InputReceiver::attached(), nullptr);

    field->setIsInputEnable(true);
    stage.tap({50, 50});
    field->removeFromParent(true);
    // Nothing switches input off this time, so the end of the removed field alone must give the
    // keyboard back.
    support::runFrames(2);
    EXPECT_EQ(engine::InputReceiver::attached(), nullptr);
    EXPECT_EQ(stage.java.callsOf("keyboard").size(), 4U);
}

}  // namespace
