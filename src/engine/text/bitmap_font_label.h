#pragma once

#include <string>

#include "engine/sprite/sprite.h"
#include "engine/text/bitmap_font.h"

namespace engine {

/// Text in a bitmap font: one sprite for each glyph, tagged with the character's index.
///
/// The content size is that of the text. Aligning within a box moves the glyphs, as if the box
/// shared the content's bottom-left corner.
class BitmapFontLabel : public SpriteBatch {
public:
    static constexpr float automaticWidth = -1;
    /// Characters beyond this many are not shown.
    static constexpr std::size_t maxLength = 16384;

    /// The box is in the parent's points, and a side of 0 or less is the text's own. Vertically,
    /// `left` is the top. False when the font or the picture of one of its pages does not load.
    bool initWithString(const char* text, const std::string& fntFile, float width, float height,
                        LabelAlignment horizontal, LabelAlignment vertical, PointF offset = {});
    bool initWithString(const char* text, const std::string& fntFile, float width = automaticWidth,
                        LabelAlignment horizontal = LabelAlignment::left, PointF offset = {});

    const char* getString() const { return labelText.c_str(); }
    virtual void setString(const char* text) { setString(text, false); }
    /// With `fromUpdate` the text is shown but not kept: the next layout drops it again.
    virtual void setString(const char* text, bool fromUpdate);

    void setAlignment(LabelAlignment horizontal) { setAlignmentEx(horizontal, verticalAlignment); }
    void setAlignmentEx(LabelAlignment horizontal, LabelAlignment vertical);
    void setWidth(float width);
    /// Whether a line may break inside a word.
    void setLineBreakWithoutSpace(bool value);
    void setScale(float value) override;
    /// Lays the text out afresh.
    void updateLabel() { layOut(labelText); }

    ColorRGB8 getColor() const { return color; }
    void setColor(ColorRGB8 value);
    std::uint8_t getOpacity() const { return opacity; }
    /// Lasts only until the label is next drawn, which sets it from the alpha.
    void setOpacity(std::uint8_t value);

    void draw() override;

private:
    /// The glyph sprites of one line.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        bool endsInGlyph = false;
    };

    void layOut(std::string_view text);
    void breakLines(float maxWidth);
    float getAdvance(std::size_t index) const;
    float getKerningBefore(std::size_t index) const;
    void placeGlyphs();
    Sprite& nextGlyphSprite();
    void alignLines();

    std::shared_ptr<const BitmapFont> font;
    std::vector<Ref<Texture>> pages;  ///< As the font's.
    std::string labelText;
    float labelWidth = automaticWidth;
    float labelHeight = 0;
    LabelAlignment horizontalAlignment = LabelAlignment::left;
    LabelAlignment verticalAlignment = LabelAlignment::right;
    PointF imageOffset;  ///< Of the font's pictures within their textures, in points.
    bool isLineBreakWithoutSpace = false;
    ColorRGB8 color = whiteRGB;
    std::uint8_t opacity = 255;

    // Kept between layouts, so that a rolling number allocates nothing.
    std::u32string characters;
    std::vector<Line> lines;
    std::vector<Ref<Sprite>> glyphSprites;
    std::size_t glyphCount = 0;
};

}  // namespace engine
