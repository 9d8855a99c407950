/*
 * Lays out and draws bitmap font labels and checks them by glyph positions and by pixels read back
 * from the stage. Fonts and pictures go into the fake package before a label is initialised from
 * them. The block glyphs are 10 wide and 20 high and the label is centred at (50, 50), so the
 * expected numbers follow from counting characters and lines. Glyph positions are in the label's
 * own space, where y grows upwards.
 */
#include "engine/scene/layer.h"
#include "engine/text/bitmap_font_label.h"
#include "engine/texture/texture_cache.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/stage.h"

using namespace engine;
using namespace support;
using enum LabelAlignment;

namespace {

struct BitmapFontText : testing::Test {
    BitmapFontText() { addBlockFont("font/blocks.fnt"); }

    // The tag is the character's place in the text, counting spaces, line breaks and characters
    // that the font lacks. The character must have a glyph, or there is no child to ask.
    PointF centreOfGlyph(int index) const { return label->getChildByTag(index)->getPosition(); }

    // Must be declared before label, whose initializer already uses it.
    Stage stage;
    BitmapFontLabel* label = stage.add(autoreleased<BitmapFontLabel>(), {50, 50});
};

TEST_F(BitmapFontText, DrawsItsGlyphsAndFadesWithTheTree) {
    ASSERT_TRUE(label->initWithString("a long text", "font/blocks.fnt"));
    label->setString("a b");
    label->setColor({255, 0, 0});
    stage.scene->setAlpha(0.5);
    // Three characters make 30 by 20, centred on (50, 50): from 35 to 65 and from 40 to 60. The
    // point at 40 lies in the a, where half of 255 gives 127, and the one at 50 in the space.
    EXPECT_THAT(label->getBoundRect(false), IsRect(35, 40, 30, 20));
    EXPECT_THAT(stage.colorAt(40, 50), IsColor(127, 0, 0));
    EXPECT_THAT(stage.colorAt(50, 50), IsColor(0, 0, 0));
}

TEST_F(BitmapFontText, WrapsAtSpacesOrWhereAllowedInsideWords) {
    label->initWithString("ab cd efghijk", "font/blocks.fnt", 50);
    // The limit of 50 holds "ab cd", but the last word has no space to break at and stays whole,
    // 70 wide. Its e, character 6, starts the lower line.
    EXPECT_EQ(label->getContentSize(), (SizeF{70, 40}));
    EXPECT_THAT(centreOfGlyph(6), IsPoint(5, 10));
    label->setString("abcdefg");
    label->setLineBreakWithoutSpace(true);
    // Now the word itself may break: five letters fill 50, and two go to a second line.
    EXPECT_EQ(label->getContentSize(), (SizeF{50, 40}));
}

TEST_F(BitmapFontText, AlignsEachLineInItsBoxAfreshEachTime) {
    label->initWithString("a\nbc", "font/blocks.fnt", 100, 60, right, left);
    label->updateLabel();
    // The box is 100 by 60. On the right edge a is centred at 95 and the b of "bc" at 85; left as
    // the vertical alignment means the top, 60 - 10 = 50.
    EXPECT_THAT(centreOfGlyph(0), IsPoint(95, 50));
    EXPECT_THAT(centreOfGlyph(2), IsPoint(85, 30));
    label->setAlignmentEx(center, center);
    // Two lines take 40 of the 60, which leaves 10 above, so the first line is centred at 60 - 10
    // - 10 = 40.
    EXPECT_THAT(centreOfGlyph(0), IsPoint(50, 40));
    label->setScale(2);
    // The box keeps its outer size, so at scale 2 it is 50 by 30 in the label's units. The 40 of
    // text stands out by 5 at each end: 35 - 10 = 25.
    EXPECT_THAT(centreOfGlyph(0), IsPoint(25, 25));
    label->setScale(0);
    // No box can be derived from a scale of 0; the glyph sits where unaligned text starts, at 5
    // and 40 - 10.
    EXPECT_THAT(centreOfGlyph(0), IsPoint(5, 30));
}

TEST_F(BitmapFontText, FollowsOffsetsAndKerningAndSkipsWhatTheFontLacks) {
    stage.java.package["font/wide.fnt"] =
        "common lineHeight=30\r\npage id=0 file=\"blocks.png\"\r\n"
        "char id=21073 x=0 y=0 width=10 height=20 xoffset=1 yoffset=2 xadvance=12\r\n"
        "kerning first=21073 second=21073 amount=-3";
    label->initWithString("?剑剑", "font/wide.fnt");
    // The font has no question mark, so that character gets no child and takes no room.
    EXPECT_EQ(label->getChildrenCount(), 2);
    // Offset 1 plus half the width gives 6; line height 30 less offset 2 and half the height gives
    // 18.
    EXPECT_THAT(centreOfGlyph(1), IsPoint(6, 18));
    // The advance of 12 less the kerning of 3 starts this glyph at 9, and 9 + 1 + 5 = 15.
    EXPECT_THAT(centreOfGlyph(2), IsPoint(15, 18));
}

TEST_F(BitmapFontText, TakesEachGlyphFromItsOwnPageWhateverTheOrderOfTheLines) {
    // The b comes before any page line, page 1 comes before page 0, and c names a page that is not
    // there.
    const auto font = [](const std::string& secondPage) {
        return "common lineHeight=20 pages=2\n"
               "char id=98 x=0 y=0 width=10 height=20 xadvance=10 page=1\n"
               "page id=1 file=\"" +
               secondPage +
               "\"\npage id=0 file=\"blocks.png\"\n"
               "char id=97 x=0 y=0 width=10 height=20 xadvance=10 page=0\n"
               "char id=99 x=0 y=0 width=10 height=20 xadvance=10 page=2\n";
    };
    stage.java.package["font/pages.fnt"] = font("red.png");
    stage.java.package["font/lost.fnt"] = font("lost.png");
    stage.java.package["font/red.png"] = png(10, 20, red);
    ASSERT_TRUE(label->initWithString("abcb", "font/pages.fnt"));
    // The c is left out without a gap, so a, b and b fill 35 to 65 and only a is white.
    EXPECT_EQ(label->getChildrenCount(), 3);
    EXPECT_THAT(stage.colorAt(35, 50), IsColor(255, 255, 255));
    EXPECT_THAT(stage.colorAt(45, 50), IsColor(255, 0, 0));
    EXPECT_THAT(stage.colorAt(55, 50), IsColor(255, 0, 0));
    // The a needs page 0 only, yet the missing picture of page 1 makes the whole font fail.
    EXPECT_FALSE(autoreleased<BitmapFontLabel>()->initWithString("a", "font/lost.fnt"));
}

TEST_F(BitmapFontText, GreyPagesWithoutAlphaDrawTheirGreyAsCoverageInTheLabelsColour) {
    // The blue behind the label tells coverage from opaque drawing: grey 128 as coverage gives red
    // 128 over blue 127, while an opaque grey tinted red gives 128, 0, 0.
    stage.add(ColorLayer::create({0, 0, 255, 255}), {}, -1);
    // Grey 128 on the left half of the glyph, none on the right.
    const auto halves = [](std::uint8_t right) {
        return [right](int x, int) {
            return x < 10 ? ColorRGBA8{128, 128, 128, 255} : ColorRGBA8{0, 0, 0, right};
        };
    };
    stage.java.package["font/grey.png"] = png({.channels = 1}, 20, 20, halves(255));
    stage.java.package["font/alpha.png"] = png(20, 20, halves(0));
    // The channels: 0 to 2 hold the glyphs or their outlines, 3 is zero and 4 is one.
    const struct {
        const char *channels, *picture;
        ColorRGB8 inked, blank;
    } cases[] = {
        {"alphaChnl=0 redChnl=0 greenChnl=0 blueChnl=0", "grey.png", {128, 0, 127}, {0, 0, 255}},
        {"alphaChnl=0 redChnl=4 greenChnl=4 blueChnl=4", "grey.png", {128, 0, 127}, {0, 0, 255}},
        {"alphaChnl=4 redChnl=0 greenChnl=0 blueChnl=0", "grey.png", {128, 0, 127}, {0, 0, 255}},
        {"alphaChnl=4 redChnl=3 greenChnl=3 blueChnl=3", "grey.png", {128, 0, 0}, {0, 0, 0}},
        {"", "grey.png", {128, 0, 0}, {0, 0, 0}},
        {"alphaChnl=0 redChnl=0 greenChnl=0 blueChnl=0", "alpha.png", {128, 0, 0}, {0, 0, 255}}};
    int count = 0;
    for (const auto& [channels, picture, inked, blank] : cases) {
        // A new path for each case, so that no font kept from an earlier case can answer.
        const std::string font = "font/" + std::to_string(++count) + ".fnt";
        stage.java.package[font] = "common lineHeight=20 " + std::string(channels) +
                                   "\npage id=0 file=\"" + picture +
                                   "\"\nchar id=97 width=20 height=20 xadvance=20";
        ASSERT_TRUE(label->initWithString("a", font)) << channels << ' ' << picture;
        label->setColor({255, 0, 0});
        // The second round draws from textures that were reloaded after the context was lost, so
        // the treatment of grey must hold for them too.
        for (const bool isReloaded : {false, true}) {
            if (isReloaded) {
                stage.loseContext();
                TextureCache::reloadAllTextures();
            }
            // The glyph spans 40 to 60, so this point is in its grey half and 55 is in the blank
            // one.
            EXPECT_THAT(stage.colorAt(45, 50), IsColor(inked.r, inked.g, inked.b))
                << channels << ' ' << picture;
            EXPECT_THAT(stage.colorAt(55, 50), IsColor(blank.r, blank.g, blank.b))
                << channels << ' ' << picture;
        }
    }
}

TEST_F(BitmapFontText, FailsWithoutAUsableFont) {
    using namespace std::string_literals;
    stage.java.package["garbage.fnt"] = "char id=";
    stage.java.package["blind.fnt"] = "common lineHeight=9\npage file=none.png";
    // The other forms of a font that the tool saves, each of which gives a line height and a page.
    stage.java.package["xml.fnt"] = R"(<?xml version="1.0"?>
<font><common lineHeight="9"/><pages><page id="0" file="blocks.png"/></pages></font>)";
    // Three bytes stand before the first tag, so looking only at the very first character would
    // not recognise this form.
    stage.java.package["tag.fnt"] =
        "\xEF\xBB\xBF<font>\n<common lineHeight=9/>\n<page file=blocks.png/>";
    // The s suffix keeps the whole length; as a plain C string the content would end at its first
    // zero byte.
    stage.java.package["binary.fnt"] = "BMF\x03\x02\x05\0\0\0\x09\0blocks.png\0"s;
    const std::pair<const char*, std::string> cases[] = {
        {"missing.fnt", "cannot be read"},
        {"garbage.fnt", "is malformed"},
        {"xml.fnt", "is in the XML form, which is not supported"},
        {"tag.fnt", "is in the XML form, which is not supported"},
        {"binary.fnt", "is in the binary form (version 3), which is not supported"}};
    for (const auto& [font, said] : cases) {
        // The log must name both the font and the reason, as in: bitmap font 'missing.fnt' cannot
        // be read.
        EXPECT_THAT(logOf([&] { EXPECT_FALSE(label->initWithString("1", font)) << font; }),
                    testing::HasSubstr("bitmap font '"s + font + "' " + said));
    }
    // Its page's picture is missing.
    EXPECT_FALSE(label->initWithString("1", "blind.fnt"));
}

}  // namespace
