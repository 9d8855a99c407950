#pragma once

#include "engine/texture/texture.h"

namespace vostrel {

/// The two-digit alignment code of scripts and timelines. Tens: 1 top, 2 bottom, 3 middle. Units:
/// 1 left, 2 right, 3 centre. Besides, 0 is the top left and 2 the right.
using QXTextAlign = int;

/// The centre for any other value.
constexpr engine::BitmapTextAlign toBitmapTextAlign(QXTextAlign code) {
    if (code == 0) return engine::BitmapTextAlign::topLeft;
    if (code == 2) return engine::BitmapTextAlign::right;
    const int tens = code / 10;
    const int units = code % 10;
    if (tens < 1 || tens > 3 || units < 1 || units > 3) return engine::BitmapTextAlign::center;
    return static_cast<engine::BitmapTextAlign>(tens * 16 + units);
}

/// One of the engine's system-font labels, with its text at any of nine places in its box.
template <class Label>
class AlignedLabel : public Label {
public:
    /// The one place where font names could be translated.
    static const char* convertFontName(const char* font) { return font; }

    /// As it was given.
    QXTextAlign getTextAlignment() const { return textAlignment; }

protected:
    bool initAligned(const char* text, engine::SizeF box, QXTextAlign code, const char* font,
                     float size) {
        textAlignment = code;
        return Label::initWithString(text, box, engine::LabelAlignment::center,
                                     convertFontName(font), size);
    }

private:
    void renderText(engine::Texture& texture) const override {
        if (this->dimensions == engine::SizeF{}) {
            texture.initWithStringQX(this->displayedText, this->fontName, this->fontSize);
        } else {
            texture.initWithStringQX(this->displayedText, this->dimensions,
                                     toBitmapTextAlign(textAlignment), this->fontName,
                                     this->fontSize);
        }
    }

    QXTextAlign textAlignment = 33;
};

}  // namespace vostrel
