#pragma once

#include "engine/input/input_method.h"
#include "engine/text/text_label.h"

namespace engine {

class TextField;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    /// Asked before the field's last character goes; true keeps it.
    virtual bool vetoesDeletion(TextField& field, std::string_view character) = 0;
};

/// A label that the player can type into, which shows a placeholder while it is empty. Null texts
/// count as empty.
class TextField : public TextLabel, public InputReceiver {
public:
    void setString(const char* text) override;
    const char* getString() const override { return inputText.c_str(); }
    /// In characters, not bytes.
    int getCharCount() const;

    virtual void setPlaceHolder(const char* text);
    const char* getPlaceHolder() const { return placeHolder.c_str(); }

    /// A line feed ends the input: it and what follows are dropped, and the keyboard goes.
    void insertText(std::string_view text) override;
    void deleteBackward() override;

    /// The delegate is not held.
    void setDelegate(TextFieldDelegate* value) { delegate = value; }

protected:
    std::string inputText;
    std::string placeHolder;

private:
    TextFieldDelegate* delegate = nullptr;
};

}  // namespace engine
