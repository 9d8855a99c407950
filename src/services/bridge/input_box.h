/*
 * Gathers the texts, codes and buttons of a dialog in one request, which `show` hands to the Java
 * side. The setters just overwrite fields of that request, so they must come before the `show`
 * that is to use them. Showing leaves the request as it was, buttons included, so the same object
 * can be shown again.
 */
#pragma once

#include <string>

#include "engine/core/object.h"
#include "platform/java_side.h"
#include "platform/log.h"

/// Describes a text-input dialog. The codes go to the Java side unchecked.
class QXInputBox : public engine::Object {
public:
    static constexpr int STYLE_SINGLE_LINE_TEXT = 1;
    static constexpr int STYLE_PASSWORD = 2;
    static constexpr int STYLE_MULTI_LINE_TEXT = 3;

    static constexpr int KEYBOARD_NORMAL = 1;
    static constexpr int KEYBOARD_EMAIL = 2;
    static constexpr int KEYBOARD_URL = 3;
    static constexpr int KEYBOARD_NUMBER = 4;

    // Right is 2 and center is 3, so the codes do not run from left to right.
    static constexpr int ALIGNMENT_LEFT = 1;
    static constexpr int ALIGNMENT_RIGHT = 2;
    static constexpr int ALIGNMENT_CENTER = 3;

    void setTitle(const std::string& title) { request.title = title; }
    void setMessage(const std::string& message) { request.message = message; }
    void setPlaceholder(const std::string& placeholder) { request.placeholder = placeholder; }
    void setText(const std::string& text) { request.text = text; }
    void setStyle(int style) { request.style = style; }
    void setKeyboardType(int type) { request.keyboardType = type; }
    void setTextAlignment(int alignment) { request.textAlignment = alignment; }
    void setFontSize(int size) { request.fontSize = size; }
    /// The Java side calls the handler with the text. It is never released, since the dialog may
    /// outlive this object.
    void addButton(const std::string& title, int handler) {
        // Appends without looking for duplicates: the same title added twice makes two entries, in
        // the order of the calls.
        request.buttons.push_back({title, handler});
    }

    /// Opens one more dialog each time.
    void show() const {
        for (const auto& button : request.buttons)
            platform::log("\n\n%s\n\n", button.title.c_str());
        platform::java().showInputBox(request);
    }

private:
    // Designated initializers must follow the order in which the struct declares its fields. Those
    // left out here, `text`, `fontSize` and `buttons`, keep the struct's own defaults.
    platform::InputBoxRequest request{.title = "Title",
                                      .message = "Description",
                                      .placeholder = "Input",
                                      .style = STYLE_SINGLE_LINE_TEXT,
                                      .keyboardType = KEYBOARD_NORMAL,
                                      .textAlignment = ALIGNMENT_LEFT};
};
