/*
 * Describes three kinds of dialog to the `Api`: an alert, a progress display and an input box.
 * Where a script gives a function to call, it arrives as a `Handler`, and a lambda hands the
 * bridge only its `id`. The rest is bound directly, apart from the two forms of `hide`.
 */
#include "binding/tables.h"
#include "services/bridge/alert_view.h"
#include "services/bridge/input_box.h"
#include "services/bridge/progress_hud.h"

namespace binding {

void defineDialogs(Api& api) {
    using Text = const std::string&;

    // Alerts need no object: all three entries are functions of the class.
    api.define<QXAlertView>("QXAlertView")
        .function("alert", &QXAlertView::alert)
        .function("alertWithOneButton",
                  [](Text title, Text message, Text button, Handler handler) {
                      QXAlertView::alertWithOneButton(title, message, button, handler.id);
                  })
        .function("alertWithTwoButton", [](Text title, Text message, Text button1, Handler handler1,
                                           Text button2, Handler handler2) {
            // Each id follows the label of its own button. Both ids have the same type, so the
            // compiler would not notice if they were swapped, and each button would then lead to
            // the other's function.
            QXAlertView::alertWithTwoButton(title, message, button1, handler1.id, button2,
                                            handler2.id);
        });

    using Hud = QXMBProgressHUD;
    // The name `hide` has two entries: `hide(true)` fits the first, and `hide(true, 0.5)` fits the
    // second, which adds a delay.
    api.define<Hud, engine::Object>("QXMBProgressHUD")
        .function("getInstance", &Hud::getInstance)
        .function("initWithWindow", &Hud::initWithWindow)
        .function("initWithView", &Hud::initWithView)
        .method("show", &Hud::show)
        .method("hide", [](Hud& hud, bool animated) { hud.hide(animated); })
        .method("hide", [](Hud& hud, bool animated, float delay) { hud.hide(animated, delay); })
        .method("setIsDimBackground", &Hud::setIsDimBackground)
        .method("setBgColor", &Hud::setBgColor);

    using Input = QXInputBox;
    // The style, keyboard and alignment constants are bound by address, so their values come from
    // the C++ class and no number is repeated here.
    api.define<Input, engine::Object>("QXInputBox", Collected)
        .classVariable("STYLE_SINGLE_LINE_TEXT", &Input::STYLE_SINGLE_LINE_TEXT)
        .classVariable("STYLE_PASSWORD", &Input::STYLE_PASSWORD)
        .classVariable("STYLE_MULTI_LINE_TEXT", &Input::STYLE_MULTI_LINE_TEXT)
        .classVariable("KEYBOARD_NORMAL", &Input::KEYBOARD_NORMAL)
        .classVariable("KEYBOARD_EMAIL", &Input::KEYBOARD_EMAIL)
        .classVariable("KEYBOARD_URL", &Input::KEYBOARD_URL)
        .classVariable("KEYBOARD_NUMBER", &Input::KEYBOARD_NUMBER)
        .classVariable("ALIGNMENT_LEFT", &Input::ALIGNMENT_LEFT)
        .classVariable("ALIGNMENT_RIGHT", &Input::ALIGNMENT_RIGHT)
        .classVariable("ALIGNMENT_CENTER", &Input::ALIGNMENT_CENTER)
        .method(
            "addButton",
            [](Input& box, Text title, Handler handler) { box.addButton(title, handler.id); }, Echo)
        .constructor<>()
        .method("setTitle", &Input::setTitle, Echo)
        .method("setMessage", &Input::setMessage, Echo)
        .method("setStyle", &Input::setStyle)
        .method("setText", &Input::setText, Echo)
        .method("setKeyboardType", &Input::setKeyboardType)
        .method("setPlaceholder", &Input::setPlaceholder, Echo)
        .method("setTextAlignment", &Input::setTextAlignment)
        .method("setFontSize", &Input::setFontSize)
        .method("show", &Input::show);
}

}  // namespace binding
