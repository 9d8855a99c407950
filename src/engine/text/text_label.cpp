/*
 * Turns a string into a texture: `setString` sorts out null, unchanged and empty text, and
 * `showText` has the rest rendered and hands the result to the sprite.
 */
#include "engine/text/text_label.h"

#include "engine/render/view.h"

namespace engine {

bool TextLabel::initWithString(const char* text, SizeF box, LabelAlignment placement,
                               const char* font, float size) {
    // Box and font are set before `setString`, because rendering reads them from the members.
    dimensions = box * contentScale();
    alignment = placement;
    fontName = font ? font : "";
    fontSize = size * contentScale();
    setString(text);
    return true;
}

bool TextLabel::initWithString(const char* text, const char* font, float size) {
    return initWithString(text, {}, LabelAlignment::center, font, size);
}

void TextLabel::setString(const char* text) {
    if (!text || displayedText == text) return;
    if (*text != '\0') return showText(text);
    // Empty text takes the texture away instead of rendering one.
    displayedText.clear();
    setTexture(nullptr);
}

void TextLabel::showText(std::string text) {
    displayedText = std::move(text);
    const auto texture = make<Texture>();
    renderText(*texture);
    setTexture(texture);
}

void TextLabel::renderText(Texture& texture) const {
    texture.initWithString(displayedText, dimensions, alignment, fontName, fontSize);
}

}  // namespace engine
