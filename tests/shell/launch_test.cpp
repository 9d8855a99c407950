/*
 * Checks the design size worked out for various surface shapes, then launches the application on a
 * GL context and looks at what that leaves behind. The fixture plays both outside parties:
 * `FakeJavaSide` supplies files and answers and records platform calls, and a replaced `GlContext`
 * stands for a lost one. Answers must be in the fake before `createSurface`, because the launch
 * asks for them during that call. The reload tests then move time on by hand with `runFrame`.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/script_engine.h"
#include "engine/io/file_utils.h"
#include "engine/render/gl.h"
#include "engine/scene/application.h"
#include "engine/sprite/sprite_frame_cache.h"
#include "engine/texture/texture_cache.h"
#include "services/app_information.h"
#include "shell/surface.h"
#include "support/files.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/stage.h"

namespace {

using namespace engine;
using support::runFrames;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* storageAction = R"({"action":"BasePlatformToolGetExternalStoragePath"})";

TEST(DesignSize, FollowsTheSurfaceShape) {
    // In the first row 720 / 320 is a scale of 2.25, and 1280 / 2.25 = 568.9 is cut to 568. The
    // wide 960 x 240 is doubled to reach a height of 480, and a surface without width gives an
    // empty design.
    const struct {
        DesignSize surface, design;
    } cases[] = {{{720, 1280}, {320, 568}}, {{640, 960}, {320, 480}},  {{768, 1024}, {369, 492}},
                 {{960, 640}, {960, 640}},  {{960, 240}, {1920, 480}}, {{0, 960}, {0, 0}}};
    for (const auto& [surface, design] : cases) {
        EXPECT_EQ(designSizeFor(surface.width, surface.height), design)
            << surface.width << " x " << surface.height;
    }
}

/// A launch without a package: the boot script is missing, which stops nothing else.
class Launch : public testing::Test {
protected:
    Launch() { app.catch_lua_error_in_c = false; }

    /// The first call launches, and a later one loses the context.
    void createSurface() {
        // `emplace` destroys the old context before it builds the new one. The surface is
        // announced after that, since the launch already reads the GL version.
        context.emplace(720, 1280);
        surfaceCreated(720, 1280);
    }

    /// The styles of the loading indicator that have been asked for, as digits.
    std::string loadingStyles() const {
        // The prefix ends right before the style's value, so the character at `prefix.size()` is
        // its digit.
        constexpr std::string_view prefix = R"({"action":"BasePlatformToolShowLoading","style":)";
        std::string styles;
        for (const auto& call : java.callsOf("doPlatformAction")) {
            if (call[0].starts_with(prefix)) styles += call[0][prefix.size()];
        }
        return styles;
    }

    Ref<Texture> loadTexture(const std::string& name) {
        java.package[name] = support::png(4, 4, support::red);
        return TextureCache::instance().addImage(name);
    }

    support::FakeJavaSide& java = support::FakeJavaSide::instance();
    AppInformation& app = *AppInformation::getInstance();
    std::optional<support::GlContext> context;
};

TEST_F(Launch, LetterboxesTheViewAndConfiguresTheApplication) {
    java.actionAnswers[R"({"action":"reloadChannel","component":"account"})"] = "shop,7";
    createSurface();

    // 568 design rows at a scale of 2.25 fill 1278 of the 1280 pixels, which leaves the offset of
    // 2. `originScreenHeight` keeps the uncut 568.9.
    EXPECT_THAT(View::instance().getViewport(), support::IsRect(0, 0, 720, 1278));
    EXPECT_EQ(View::instance().getTopOffset(), 2);
    EXPECT_EQ(Director::instance().getWindowSize(), (SizeF{320, 568}));
    EXPECT_EQ(Director::instance().getContentScaleFactor(), 2);
    EXPECT_FLOAT_EQ(app.originScreenHeight, 1280 / 2.25F);
    EXPECT_EQ(app.originScaleX, 2.25F);

    EXPECT_EQ(app.app_channel_name + app.app_channel_id, "shop7");
    // With fewer than three calls, `begin() + 3` would lie past the end.
    ASSERT_GE(java.calls.size(), 3U);
    EXPECT_THAT(std::vector(java.calls.begin(), java.calls.begin() + 3),
                ElementsAre(ElementsAre("doPlatformAction", HasSubstr("reloadChannel")),
                            ElementsAre("animationInterval", "0.0167"),
                            ElementsAre("doPlatformAction", storageAction)));
    EXPECT_EQ(app.getValue("qx-agent"), "wyr-client26997");
    EXPECT_EQ(app.getValue("device_id"), "test-device");
    EXPECT_THAT(app.strGL_VERSION, testing::StartsWith("OpenGL ES-CM 1.1"));
    EXPECT_EQ(FileUtils::getAssetFileFullPath("a.png", "asset"), app.getRealFileName("a.png"));
}

struct Storage {
    const char* name;
    const char* existingFile;  ///< Under the scratch folder, where the storage is "card".
    // No value means that the Java side gives no answer at all, unlike the empty answer of "None".
    std::optional<std::string> answer;
    bool isUsed;
    const char* firstCreate;
};

// `Launch` already derives from `testing::Test`, so the parameter comes from the bare interface;
// `TestWithParam` would add a second `Test` base.
class ExternalStorage : public Launch, public testing::WithParamInterface<Storage> {};

TEST_P(ExternalStorage, IsNamedOnlyWhenItsFolderIsThere) {
    const Storage& storage = GetParam();
    // The answer "card" is a relative path, so it is looked up in the working directory.
    std::filesystem::current_path(support::scratchFolder());
    support::writeScratchFile(storage.existingFile, "");
    if (storage.answer) java.actionAnswers[storageAction] = *storage.answer;
    createSurface();

    EXPECT_EQ(app.getValue("external_storage_path"), storage.isUsed ? "card" : "");
    EXPECT_EQ(app.getValue("external_asset_path"), storage.isUsed ? "card/.com.vostrel.ulvo/" : "");
    // "yes" marks a folder that this launch made; in "UsedBefore" it exists already. In "Blocked"
    // a plain file stands where the folder "card" would be.
    EXPECT_EQ(app.getValue("asset_path_first_create"), storage.firstCreate);
    EXPECT_EQ(std::filesystem::is_directory("card/.com.vostrel.ulvo"), storage.isUsed);
}

INSTANTIATE_TEST_SUITE_P(, ExternalStorage,
                         testing::Values(Storage{"Fresh", "card/photo", "card", true, "yes"},
                                         Storage{"UsedBefore", "card/.com.vostrel.ulvo/a", "card",
                                                 true, ""},
                                         Storage{"Blocked", "card", "card", false, ""},
                                         Storage{"None", "photo", "", false, ""},
                                         Storage{"Unanswered", "photo", std::nullopt, false, ""}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Launch, TheBackgroundDropsWhatNothingUsesAndStopsTimeAndSound) {
    createSurface();
    const Ref<Texture> used = loadTexture("used.png");
    loadTexture("unused.png");
    support::addAtlas("atlas", {{"frame", support::red}});
    // Without a frame in the cache, the `nullptr` check below would pass for nothing.
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("atlas.plist"));
    runFrames();

    Application::current()->enterBackground();
    EXPECT_TRUE(Director::instance().getIsPaused());
    EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrameByName("frame"), nullptr);
    // Only "used.png" still has a holder outside the caches.
    EXPECT_EQ(TextureCache::instance().getCount(), 1);

    Application::current()->enterForeground();
    EXPECT_FALSE(Director::instance().getIsPaused());
    std::vector<std::string> commands;
    for (const auto& call : java.callsOf("sound")) commands.push_back(call[0]);
    EXPECT_THAT(commands,
                ElementsAre("pauseMusic", "pauseAllEffects", "resumeMusic", "resumeAllEffects"));
}

TEST_F(Launch, ANewContextReloadsInThreeStepsAndLaunchesNothing) {
    createSurface();
    const ScriptEngine* const scripts = scriptEngine();
    const Ref<Texture> texture = loadTexture("a.png");
    runFrames();
    const std::size_t liveBefore = Object::getLiveCount();

    createSurface();
    EXPECT_EQ(scriptEngine(), scripts);
    // The texture comes back between 0.09 and 0.11 seconds. Until then its name is 0, because a
    // name from the lost context means nothing in the new one.
    Director::instance().runFrame(0.09F);
    EXPECT_EQ(texture->getName(), 0);
    Director::instance().runFrame(0.02F);
    EXPECT_TRUE(glIsTexture(texture->getName()));
    Director::instance().runFrame(0.11F);
    EXPECT_EQ(loadingStyles(), "2");
    Director::instance().runFrame(0.11F);
    EXPECT_EQ(loadingStyles(), "20");

    // More frames must not start the steps over, and the live count shows that the reload leaves
    // no object behind.
    runFrames(30);
    EXPECT_EQ(loadingStyles(), "20");
    EXPECT_EQ(Object::getLiveCount(), liveBefore);
}

TEST_F(Launch, AReloadWithoutStepsIsImmediateOnce) {
    createSurface();
    const Ref<Texture> texture = loadTexture("a.png");
    app.texture_step_reload = false;

    createSurface();
    EXPECT_TRUE(glIsTexture(texture->getName()));
    EXPECT_EQ(loadingStyles(), "10");
    // The flag is not set again here, yet this surface adds only "2", the start of a stepped
    // reload whose "0" waits for frames. Switching the steps off lasts for one reload.
    createSurface();
    EXPECT_EQ(loadingStyles(), "102");
}

}  // namespace
