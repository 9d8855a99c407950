#pragma once

#include "engine/text/text_field.h"
#include "ui/event/event.h"
#include "ui/text/aligned_label.h"

namespace vostrel {

/// A text field that opens the keyboard when it is touched. Each initialiser switches that on.
class QXInputTextNode : public AlignedLabel<engine::TextField> {
public:
    ~QXInputTextNode() override { setIsInputEnable(false); }
    static QXInputTextNode* node(const char* placeholder, engine::SizeF box, QXTextAlign code,
                                 const char* font, float size);
    static QXInputTextNode* node(const char* placeholder, const char* font, float size);

    bool initWithString(const char* text, engine::SizeF box, QXTextAlign code, const char* font,
                        float size);
    bool initWithString(const char* text, const char* font, float size) override;
    // These two start with the placeholder as the text. Null keeps the one that the field has.
    virtual bool initWithPlaceHolder(const char* placeholder, engine::SizeF box, QXTextAlign code,
                                     const char* font, float size);
    virtual bool initWithPlaceHolder(const char* placeholder, const char* font, float size);

    bool getIsInputEnable() const { return isInputEnable; }
    /// Switching it off puts the keyboard away.
    void setIsInputEnable(bool value);
    void onTouchDownText(QXEvent* /*event*/) { attachWithIME(); }

    /// Shows a text, such as a row of stars, and leaves the input as it is.
    virtual void setStringToLabel(const char* text) { showText(text ? text : ""); }
    virtual const char* getStringFromLabel() const { return displayedText.c_str(); }

private:
    bool isInputEnable = false;
};

}  // namespace vostrel
