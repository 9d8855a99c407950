/*
 * Shows an input box from a script, reads what the fake Java side recorded, and then calls a
 * button's handler as a late answer would.
 */
#include <gmock/gmock.h>

#include "support/fake_java_side.h"
#include "support/scripts.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(InputBox, SendsItsValuesAndItsHandlersOutliveIt) {
    support::Scripts scripts;
    // The first show records the values of an untouched box, the second those set in between. The
    // box is local, so nothing in the script holds it once this chunk ends.
    scripts.run(R"(
        local box = QXInputBox()
        box:show()
        box:setTitle("title") box:setMessage("message") box:setText("text")
        box:setPlaceholder("hint") box:setFontSize(18)
        box:setStyle(QXInputBox.STYLE_PASSWORD)
        box:setKeyboardType(QXInputBox.KEYBOARD_NUMBER)
        box:setTextAlignment(box.ALIGNMENT_CENTER)
        box:addButton("cancel")
        box:addButton("save", function(text) Saved = text end)
        box:show())");

    const auto& shown = support::FakeJavaSide::instance().inputBoxes;
    // An assertion that stops the test, because shown[1].buttons[1] is used below. A button
    // without a function has handler 0.
    ASSERT_THAT(
        shown,
        ElementsAre(
            FieldsAre("Title", "Description", "", "Input", 1, 1, 1, 0, ElementsAre()),
            FieldsAre("title", "message", "text", "hint", 2, 4, 3, 18,
                      ElementsAre(FieldsAre("cancel", 0), FieldsAre("save", testing::Gt(0))))));
    scripts.run("collectgarbage()");
    // The argument is pushed first; the 1 in the next call says how many there are.
    scripts.host.pushStringToLuaStack("typed");
    scripts.host.executeFunctionByHandler(shown[1].buttons[1].handler, 1);
    EXPECT_EQ(scripts.run("return Saved"), "typed");
}

}  // namespace
