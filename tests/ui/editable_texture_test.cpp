/*
 * Edits small textures in memory and checks the pixels read back, and at the end what a sprite
 * shows. `blank` makes a zeroed texture whose content is smaller than its memory, so that a mix-up
 * of the two sizes shows. Edits change memory only, and `apply` is what brings them to the screen.
 */
#include "ui/node/editable_texture.h"

#include "engine/sprite/sprite.h"
#include "engine/texture/texture_cache.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/stage.h"

namespace {

using engine::ColorRGBA8;
using engine::TexturePixelFormat;
using support::IsColor;
using vostrel::EditableTexture;
using enum TexturePixelFormat;

class Editing : public testing::Test {
protected:
    /// Content of 3 by 3 pixels, in 4 by 4 of memory. Null when it is refused.
    static EditableTexture* blank(TexturePixelFormat format) {
        auto texture = engine::make<EditableTexture>();
        const Bytes pixels(std::size_t{16} * bytesPerPixelOf(format));
        return autoreleasedIf(texture->initWithData(pixels, format, 4, 4, {3, 3}), texture);
    }

    support::Stage stage;
};

TEST_F(Editing, ReadsBackWhatEachFormatCanKeep) {
    // Lost low bits come back as zeros in the 5 and 6 bit channels: 127 becomes 124 with six bits,
    // 120 with five. Four bits are spread over the byte instead: 128 keeps 8, and 8 * 17 = 136.
    const struct {
        TexturePixelFormat format;
        ColorRGBA8 written, read;
    } cases[] = {
        {RGBA8888, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {RGB565, {255, 127, 9, 0}, {248, 124, 8, 255}},
        {A8, {1, 2, 3, 4}, {255, 255, 255, 4}},
        {RGBA4444, {255, 128, 64, 200}, {255, 136, 68, 204}},
        {RGB5A1, {255, 127, 9, 1}, {248, 120, 8, 255}},
    };
    for (const auto& [format, written, read] : cases) {
        EditableTexture* const texture = blank(format);
        // The fraction is cut off, so 2.9 means pixel 2. Reading with x and y swapped, below, must
        // not find the same pixel.
        EXPECT_TRUE(texture->setPixelAt({2.9F, 1}, written));
        EXPECT_EQ(texture->copy()->pixelAt({2, 1}), read);
        EXPECT_NE(texture->pixelAt({1, 2}), read);
    }
}

TEST_F(Editing, StaysInsideTheContent) {
    EditableTexture* const texture = blank(RGB565);
    // 3 is within the memory of 4 but outside the content of 3. -0.5 would become pixel 0 if it
    // were cut to an integer before the check, and NAN fails every ordered comparison.
    for (const engine::PointF point : {engine::PointF{3, 0}, {0, 3}, {-0.5F, 0}, {NAN, 0}}) {
        EXPECT_FALSE(texture->setPixelAt(point, support::red));
        EXPECT_EQ(texture->pixelAt(point), ColorRGBA8{});
    }
    EXPECT_FALSE(texture->getIsDirty());
}

TEST_F(Editing, KeepsRGB888WithoutEditingItAndRefusesTheOtherFormats) {
    EditableTexture* const texture = blank(RGB888);
    EXPECT_FALSE(texture->setPixelAt({0, 0}, support::red));
    // Sixteen pixels of three bytes: the whole memory is kept, not only the content.
    EXPECT_EQ(texture->copy()->getTexData().size(), 48U);

    EXPECT_EQ(blank(AI88), nullptr);
    const engine::DefaultPixelFormatScope format(I8);
    const engine::Image image{1, 1, Bytes(4)};
    EXPECT_FALSE(engine::make<EditableTexture>()->initWithImage(&image));
}

TEST_F(Editing, TurnsGreyAndCopiesWithAnOffset) {
    EditableTexture* const source = blank(RGBA8888);
    source->fill({100, 150, 200, 77});
    source->greyScale();
    EditableTexture* const texture = blank(RGBA8888);
    texture->copy(source, {1, 2});
    // The channels are weighted, as their plain mean would be 150, and alpha stays as it was. The
    // source's (0, 0) lands on (1, 2), so the row below is untouched.
    EXPECT_EQ(texture->pixelAt({1, 2}), (ColorRGBA8{140, 140, 140, 77}));
    EXPECT_EQ(texture->pixelAt({2, 1}), ColorRGBA8{});
}

TEST_F(Editing, ShowsEditsOnceAppliedAndAgainAfterAContextLoss) {
    EditableTexture* const texture = blank(RGB565);
    // Three pixels centred on 50.5 span 49 to 52, so texture and frame pixels line up.
    stage.add(engine::Sprite::createWithTexture(texture), {50.5F, 50.5F});
    texture->fill(support::red);
    EXPECT_THAT(stage.colorAt(50, 50), IsColor(0, 0, 0));
    texture->apply();
    EXPECT_THAT(stage.colorAt(50, 50), IsColor(255, 0, 0));

    stage.loseContext();
    // The new context has no textures, so the red must come from the pixels kept in memory.
    engine::TextureCache::reloadAllTextures();
    EXPECT_THAT(stage.colorAt(50, 50), IsColor(255, 0, 0));
}

}  // namespace
