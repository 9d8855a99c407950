#pragma once

#include <string>

#include "engine/sprite/sprite.h"

namespace engine {

/// A sprite of text that the Java side has drawn in a system font.
class TextLabel : public Sprite {
public:
    /// Sizes are in points; the text goes through `setString`. Dimensions of 0 fit the text.
    bool initWithString(const char* text, SizeF box, LabelAlignment placement, const char* font,
                        float size);
    virtual bool initWithString(const char* text, const char* font, float size);

    /// Draws the text unless it is null or shown already.
    virtual void setString(const char* text);
    virtual const char* getString() const { return displayedText.c_str(); }

protected:
    /// Shows the text in a new texture. One that the Java side refuses shows nothing.
    void showText(std::string text);
    /// Draws `displayedText` into a new texture.
    virtual void renderText(Texture& texture) const;

    std::string displayedText;
    SizeF dimensions;  ///< In content pixels, like the font size.
    LabelAlignment alignment = LabelAlignment::center;
    std::string fontName;
    float fontSize = 0;
};

}  // namespace engine
