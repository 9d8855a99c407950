/*
 * Feeds JSON rule files to QXTexturePixelFormatRule and checks which pixel format it picks for a
 * texture name under each quality setting. The rules, the quality and the high definition flag
 * persist inside the object, so later reads build on earlier ones. The last test goes through the
 * texture cache, where a change of quality reloads textures already loaded.
 */
#include "movieclip/library/texture_pixel_format_rule.h"

#include "engine/sprite/sprite.h"
#include "engine/texture/texture_cache.h"
#include "support/assets.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/stage.h"

namespace {

using engine::TexturePixelFormat;
using enum TexturePixelFormat;
using support::IsColor;

struct PixelFormatRule : testing::Test {
    void read(const std::string& json) {
        support::addAsset("rules", json);
        rule.acceptOneFileJSON("rules");
    }

    // Starts from automatic, so a lookup that reports success without writing a format shows up in
    // the comparison.
    TexturePixelFormat formatOf(const std::string& name) const {
        TexturePixelFormat format = automatic;
        EXPECT_TRUE(rule.getTexturePixelFormatRuleByTextureName(name, format));
        return format;
    }

    vostrel::QXTexturePixelFormatRule rule;
};

TEST_F(PixelFormatRule, ChoosesByQualityThenByRule) {
    // Only the first member of each entry counts, so "second" has no rule. For "bg" the last
    // usable entry wins: RGB565 replaces A8, and the 7 is passed over.
    read(R"({"any": [{"odd": "RGB999"}, {"bg": "A8"}, {}, 5, {"bg": "RGB565", "second": "I8"},
                     {"bg": 7}, {"icons.bak": "RGBA5551"}, {"odd": "RGB999"}]})");
    const struct {
        const char *quality, *name;
        // Rules apply under every setting here but high. The folder and ".png" are removed before
        // the lookup, which is how "a/b/icons.png.bak" finds "icons.bak". Without a usable rule,
        // normal gives RGBA8888, low and other RGBA4444.
        TexturePixelFormat format;
    } cases[] = {{"high", "ui/bg.png", RGBA8888}, {"normal", "ui/bg.png", RGB565},
                 {"normal", "odd.png", RGBA8888}, {"low", "bg", RGB565},
                 {"low", "second.png", RGBA4444}, {"low", "a/b/icons.png.bak", RGB5A1},
                 {"other", "odd.png", RGBA4444}};
    for (const auto& [quality, name, format] : cases) {
        rule.setTextureQualitySetting(quality);
        EXPECT_EQ(formatOf(name), format) << quality << ' ' << name;
    }
    rule.clearInfo();
    EXPECT_EQ(formatOf("bg"), RGBA4444);
}

TEST_F(PixelFormatRule, TheLastMemberSetsTheDefinitionAndABadFileChangesNothing) {
    // The rows share one object, so order matters. "last" switches high definition off whatever
    // its name is, and the number 1, the unclosed text and the bare 7 do not switch it on again.
    const std::pair<const char*, bool> files[] = {
        {"{}", true},
        {R"({"rules": {"first": {"bg": "A8"}}, "hd": "1", "last": "0"})", false},
        {R"({"rules": [], "hd": 1})", false},
        {R"({"rules": [{"bg": "I8"}], "hd": "1")", false},
        {"7", false},
        {R"({"hd": "1"})", true}};
    for (const auto& [json, isHighDefinition] : files) {
        read(json);
        EXPECT_EQ(rule.getIsUseHDResource(), isHighDefinition) << json;
        EXPECT_EQ(engine::contentScale(), isHighDefinition ? 2 : 1) << json;
    }
    rule.setTextureQualitySetting("low");
    // The A8 rule came from the second file. Neither the empty rule list nor the unclosed file
    // with I8 has replaced it.
    EXPECT_EQ(formatOf("bg"), A8);
}

TEST_F(PixelFormatRule, AQualityChangeReloadsFileTexturesAndKeepsThoseThatFail) {
    support::Stage stage;
    read(R"({"rules": [{"bg": "RGB565"}], "hd": "0"})");
    rule.setTextureRealPath("ruled.png", "ui/bg.png");
    // The first name given for a path stays, so "ruled.png" keeps following the rule for "bg".
    rule.setTextureRealPath("ruled.png", "ignored.png");
    std::vector<engine::Texture*> textures;
    for (const char* path : {"ruled.png", "plain.png", "lost.png"}) {
        support::addAsset(path, support::png(8, 8, support::green));
        textures.push_back(engine::TextureCache::instance().addImage(path));
    }
    stage.add(engine::Sprite::create("lost.png"), {50, 50});
    const auto formatsUnder = [&](const char* quality) {
        rule.setTextureQualitySetting(quality);
        std::vector<TexturePixelFormat> formats;
        for (const auto* texture : textures) formats.push_back(texture->getPixelFormat());
        return formats;
    };

    // The file no longer decodes, so the reload fails and the texture keeps both its old format
    // and its picture.
    support::addAsset("lost.png", "no picture");
    EXPECT_EQ(formatsUnder("low"), (std::vector{RGB565, RGBA4444, RGBA8888}));
    EXPECT_THAT(stage.colorAt(50, 50), IsColor(0, 255, 0));

    support::addAsset("lost.png", support::png(8, 8, support::green));
    // The file is readable again, but this change from low loads nothing anew: the third texture
    // stays RGBA8888 until low is set again.
    EXPECT_EQ(formatsUnder("other"), (std::vector{RGB565, RGBA4444, RGBA8888}));
    EXPECT_EQ(formatsUnder("low"), (std::vector{RGB565, RGBA4444, RGBA4444}));
    EXPECT_EQ(formatsUnder("normal"), (std::vector{RGB565, RGBA8888, RGBA8888}));
    EXPECT_EQ(formatsUnder("high"), (std::vector{RGBA8888, RGBA8888, RGBA8888}));
}

}  // namespace
