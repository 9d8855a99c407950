/*
 * Asks the factory for pictures and symbols by name and checks what comes back, including a
 * texture's pixel format and the picture that stands in for a missing frame. The fixture only
 * lists the colour atlas, which is loaded when a frame of it is wanted, so rules set before that
 * decide its format.
 */
#include "clip_stage.h"
#include "movieclip/library/texture_pixel_format_rule.h"

using namespace support;
using namespace support::timelines;
using namespace vostrel;
using engine::TexturePixelFormat;

namespace {

using Factory = ClipStage;

TEST_F(Factory, LoadsAnAtlasInItsRulesFormatWhichAlsoHoldsAfterAChangeOfQuality) {
    QXTexturePixelFormatRule& rules = *QXTexturePixelFormatRule::instance();
    rules.acceptBytes(asBytes(R"({"rules": [{"colors": "RGB565"}], "hd": "0"})"));
    rules.setTextureQualitySetting("low");
    const auto* const texture =
        stage.add(QXMovieClipFactory::getBimapDisplayByName("green"), {50, 50})->getTexture();
    EXPECT_EQ(texture->getPixelFormat(), TexturePixelFormat::RGB565);
    // The rule's format is for this atlas alone, so loading must leave the engine's default as it
    // was for later textures.
    EXPECT_EQ(engine::Texture::defaultAlphaPixelFormat, TexturePixelFormat::RGBA8888);

    // The same texture object is checked after each change, so a new quality has to reach textures
    // already in use.
    rules.setTextureQualitySetting("high");
    EXPECT_EQ(texture->getPixelFormat(), TexturePixelFormat::RGBA8888);
    rules.setTextureQualitySetting("normal");
    EXPECT_EQ(texture->getPixelFormat(), TexturePixelFormat::RGB565);
    EXPECT_THAT(stage.colorAt(50, 50), IsColor(0, 255, 0));
}

TEST_F(Factory, ShowsTheStandByPictureForAFrameThatCannotBeHad) {
    EXPECT_EQ(QXMovieClipFactory::getBimapDisplayByName("unlisted"), nullptr);

    // Until this picture exists an unknown frame gives null. From here on, width tells the cases
    // apart: 5 for the stand-by, 16 for a real frame.
    addAsset("static/WhenCannotFindShowThis.png", png(5, 5, white));
    addAsset("cut", "<plist><dict><key>frames");
    listAtlas("colors.plist", {"notInItsAtlas"});
    listAtlas("cut", {"inACutAtlas"});
    listAtlas("missing.plist", {"inAMissingAtlas"});
    for (const char* name : {"unlisted", "notInItsAtlas", "inACutAtlas", "inAMissingAtlas"}) {
        EXPECT_EQ(QXMovieClipFactory::getBimapDisplayByName(name)->getContentSize().width, 5);
    }
    // Listing colors.plist again with another frame did not drop red.
    EXPECT_EQ(QXMovieClipFactory::getBimapDisplayByName("red")->getContentSize().width, 16);
}

TEST_F(Factory, KnowsTheNamesOfSymbolsAndFramesAndMakesNothingOfOthers) {
    loadSymbols({{"hero", still({})}});
    EXPECT_TRUE(QXMovieClipFactory::checkExistByName("hero"));
    EXPECT_TRUE(QXMovieClipFactory::checkExistByName("red"));

    EXPECT_EQ(QXMovieClipFactory::getMovieClipByName("nobody"), nullptr);
    EXPECT_EQ(QXMovieClipFactory::getSimpleSpriteByName("nobody"), nullptr);
    EXPECT_EQ(QXMovieClipFactory::getButtonByName("nobody"), nullptr);
    EXPECT_EQ(QXMovieClipFactory::getParticleByName("nobody", 1), nullptr);
    EXPECT_EQ(QXMovieClip::node(-1), nullptr);
    EXPECT_FALSE(QXMovieClipFactory::checkExistByName("nobody"));
    EXPECT_FALSE(QXMovieClipFactory::checkExistByName(nullptr));
}

}  // namespace
