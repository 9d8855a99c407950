/*
 * Lays text out in passes: it decodes the text into `characters`, breaks lines that are too wide,
 * places a sprite for each glyph from the top line down, and shifts each line within the box. The
 * order matters, as each pass reads what the one before left in `characters`, `lines` and the
 * content size. A change of width, scale or alignment repeats all of it from `labelText`, so the
 * breaks of one layout do not carry over to the next. Colour and opacity go straight to the
 * sprites. Until a font is loaded, a layout does nothing.
 */
#include "engine/text/bitmap_font_label.h"

#include <algorithm>

#include "engine/render/view.h"
#include "engine/text/utf8.h"
#include "engine/texture/texture_cache.h"

namespace engine {
namespace {

/// A box side up to this counts as none.
constexpr float noSide = 0.001F;

}  // namespace

bool BitmapFontLabel::initWithString(const char* text, const std::string& fntFile, float width,
                                     float height, LabelAlignment horizontal,
                                     LabelAlignment vertical, PointF offset) {
    auto loaded = BitmapFont::load(fntFile);
    if (!loaded) return false;
    // The pictures are gathered in a local first, so that a failure leaves the label's font and
    // pages as they were.
    std::vector<Ref<Texture>> pictures;
    for (const std::string& page : loaded->pages) {
        Texture* const picture = TextureCache::instance().addImage(page, loaded->isGreyCoverage);
        if (!picture) return false;
        pictures.emplace_back(picture);
    }

    font = std::move(loaded);
    pages = std::move(pictures);
    labelWidth = width;
    labelHeight = height;
    horizontalAlignment = horizontal;
    verticalAlignment = vertical;
    imageOffset = offset;
    // This makes the first layout, so the font, pages, box and alignment have to be in place by
    // now.
    setString(text);
    setAnchorPoint({0.5F, 0.5F});
    return true;
}

bool BitmapFontLabel::initWithString(const char* text, const std::string& fntFile, float width,
                                     LabelAlignment horizontal, PointF offset) {
    // A height of 0 makes the box as tall as the text, so the vertical alignment moves nothing.
    return initWithString(text, fntFile, width, 0, horizontal, LabelAlignment::right, offset);
}

void BitmapFontLabel::setString(const char* text, bool fromUpdate) {
    if (!text) text = "";
    if (fromUpdate) return layOut(text);
    labelText = text;
    updateLabel();
}

void BitmapFontLabel::setAlignmentEx(LabelAlignment horizontal, LabelAlignment vertical) {
    horizontalAlignment = horizontal;
    verticalAlignment = vertical;
    updateLabel();
}

void BitmapFontLabel::setWidth(float width) {
    labelWidth = width;
    updateLabel();
}

void BitmapFontLabel::setLineBreakWithoutSpace(bool value) {
    isLineBreakWithoutSpace = value;
    updateLabel();
}

void BitmapFontLabel::setScale(float value) {
    Node::setScale(value);
    updateLabel();
}

void BitmapFontLabel::setColor(ColorRGB8 value) {
    color = value;
    for (const auto& sprite : glyphSprites) sprite->setColor(color);
}

void BitmapFontLabel::setOpacity(std::uint8_t value) {
    opacity = value;
    for (const auto& sprite : glyphSprites) sprite->setOpacity(opacity);
}

void BitmapFontLabel::draw() {
    // The batch draws its sprites without visiting them, so the label has to hand its own alpha
    // down to them.
    setOpacity(getCombinedOpacity());
    SpriteBatch::draw();
}

void BitmapFontLabel::layOut(std::string_view text) {
    if (!font) return;
    characters.clear();
    while (!text.empty() && characters.size() < maxLength) characters += takeCharacter(text);

    // The node's own scales: a subclass may show its callers others.
    const float scaleX = Node::getScaleX();
    // The box is in the parent's points but glyphs are measured in pixels: a width of 200 at a
    // label scale of 2 leaves 100 points, which is 200 pixels at a content scale of 2.
    if (labelWidth > 0 && scaleX > 0) breakLines(labelWidth / scaleX * contentScale());
    placeGlyphs();
    // `alignLines` divides the box by both scales, so neither may be 0.
    if (scaleX != 0 && Node::getScaleY() != 0) alignLines();
}

/// How far the pen moves for the character at `index`, in pixels.
float BitmapFontLabel::getAdvance(std::size_t index) const {
    const auto* glyph = font->findGlyph(characters[index]);
    // A character that the font lacks takes no room, not even its kerning.
    return glyph ? getKerningBefore(index) + glyph->advance : 0;
}

float BitmapFontLabel::getKerningBefore(std::size_t index) const {
    return index > 0 ? font->getKerning(characters[index - 1], characters[index]) : 0;
}

/// Puts line feeds into `characters`: in place of the last space that fits, or where allowed inside
/// the word. Otherwise a word that is too long for a line stays whole.
void BitmapFontLabel::breakLines(float maxWidth) {
    constexpr auto none = std::u32string::npos;
    std::size_t lastSpace = none;
    // `lineWidth` runs from the start of the line, `wordWidth` from the last space or break.
    float lineWidth = 0;
    float wordWidth = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const float advance = getAdvance(i);
        if (characters[i] == '\n') {
            lastSpace = none;
            lineWidth = wordWidth = 0;
        } else if (characters[i] == ' ') {
            lastSpace = i;
            lineWidth += advance;
            wordWidth = 0;
        } else if (lineWidth + advance > maxWidth && isLineBreakWithoutSpace && lineWidth > 0) {
            // The character moves to `i + 1`, and the next round measures it again as the first of
            // its line. Without the test for `lineWidth > 0`, one wider than the whole line would
            // get line feeds before it without end.
            characters.insert(i, 1, '\n');
            lastSpace = none;
            lineWidth = wordWidth = 0;
        } else {
            lineWidth += advance;
            wordWidth += advance;
            if (lineWidth > maxWidth && lastSpace != none) {
                // With a limit of 100 and characters 20 wide, "aaa bbb" reaches 120 at the second
                // b. The space becomes a line feed, and the new line goes on from 40, the width of
                // "bb".
                characters[std::exchange(lastSpace, none)] = '\n';
                lineWidth = wordWidth;
            }
        }
    }
}

void BitmapFontLabel::placeGlyphs() {
    const float scale = contentScale();
    // Empty text has no line and no height, while a line feed at the end counts as opening one
    // more line.
    const auto lineCount = characters.empty() ? 0 : std::ranges::count(characters, U'\n') + 1;
    const float height = static_cast<float>(lineCount) * font->lineHeight;
    float width = 0;
    // The pen marks the top of a line, with y going up from the bottom of the text: two lines of
    // 30 pixels start at 60 and 30.
    PointF pen{0, height};

    const std::size_t shownBefore = std::exchange(glyphCount, 0);
    lines.assign(1, {});
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == '\n') {
            pen = {0, pen.y - font->lineHeight};
            // `begin` and `end` count glyph sprites, not characters, as line feeds and characters
            // without a glyph have no sprite.
            lines.push_back({glyphCount, glyphCount});
            continue;
        }
        const auto* glyph = font->findGlyph(characters[i]);
        lines.back().endsInGlyph = glyph != nullptr;
        if (!glyph) continue;

        const auto& [corner, size] = glyph->region;
        // The glyph's offset has y down and the pen has y up, hence the minus signs. Half the size
        // is added because a sprite is placed by its centre.
        const PointF toCentre{getKerningBefore(i) + glyph->offset.x + size.width / 2,
                              -glyph->offset.y - size.height / 2};
        Sprite& sprite = nextGlyphSprite();
        sprite.setTextureRegion(pages[glyph->page], {corner + imageOffset * scale, size});
        sprite.setPosition((pen + toCentre) / scale);
        sprite.setTag(static_cast<int>(i));
        lines.back().end = glyphCount;
        pen.x += getAdvance(i);
        width = std::max(width, pen.x);
    }

    // Going from 5 glyphs to 3 takes sprites 4 and 3 out of the tree. They stay in `glyphSprites`
    // for a longer text to use again.
    for (std::size_t i = shownBefore; i-- > glyphCount;) removeChild(glyphSprites[i], true);
    setContentSize(SizeF{width, height} / scale);
}

Sprite& BitmapFontLabel::nextGlyphSprite() {
    // The vector grows before the reference below is taken, since growing may move its elements.
    if (glyphCount == glyphSprites.size()) glyphSprites.emplace_back();
    Ref<Sprite>& sprite = glyphSprites[glyphCount++];
    // A script may have taken a glyph for itself.
    if (!sprite || (sprite->getParent() && sprite->getParent() != this)) sprite = make<Sprite>();
    if (!sprite->getParent()) addChild(sprite);
    sprite->setColor(color);
    sprite->setOpacity(opacity);
    return *sprite;
}

void BitmapFontLabel::alignLines() {
    using enum LabelAlignment;
    const SizeF content = getContentSize();
    // Dividing by the scale brings the box into the label's own space, where the glyphs have their
    // positions.
    const float boxWidth = labelWidth > noSide ? labelWidth / Node::getScaleX() : content.width;
    const float boxHeight = labelHeight > noSide ? labelHeight / Node::getScaleY() : content.height;

    // What share of the room goes to the left of a line, and below the text.
    const float leftShare = horizontalAlignment == right    ? 1
                            : horizontalAlignment == center ? 0.5F
                                                            : 0;
    const float belowShare = verticalAlignment == left ? 1 : verticalAlignment == center ? 0.5F : 0;

    for (const Line& line : lines) {
        // The flag is false for an empty line, which has no last glyph to measure: `line.end - 1`
        // would belong to an earlier line, or wrap round at 0.
        if (!line.endsInGlyph) continue;
        const Sprite& last = *glyphSprites[line.end - 1];
        // The width is the right edge of the last glyph's region, not the pen's position. A last
        // glyph centred at 95 and 10 wide gives 100, so centring in a box of 200 moves the line by
        // 50.
        const float lineWidth = last.getPosition().x + last.getContentSize().width / 2;
        const PointF shift{leftShare * (boxWidth - lineWidth),
                           belowShare * (boxHeight - content.height)};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            glyphSprites[i]->setPosition(glyphSprites[i]->getPosition() + shift);
        }
    }
}

}  // namespace engine
