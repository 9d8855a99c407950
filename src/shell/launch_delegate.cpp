/*
 * Starts the game in a fixed order and later pauses and resumes it. `launch` first fills the
 * shared `AppInformation` with the build's values, because the steps after it read or replace
 * them. It then sets up the director, the script engine and the storage paths, and runs the boot
 * script last. The helpers pass results to each other through `AppInformation`, not through return
 * values.
 */
#include "shell/launch_delegate.h"

#include "engine/io/file_utils.h"
#include "engine/io/sound.h"
#include "engine/render/gl.h"
#include "engine/scene/director.h"
#include "engine/sprite/sprite_frame_cache.h"
#include "engine/texture/texture_cache.h"
#include "services/app_information.h"
#include "services/platform_tool.h"
#include "shell/lua_script_host.h"
#include "util/file_utils.h"

namespace {

using engine::Director;
using engine::Sound;

void describeBuild(AppInformation& app) {
    app.use_hd_resource = true;
    app.app_platform = "zrandroid";
    app.app_channel_id = "0";
    app.app_channel_name = "zrnkit";
    app.app_build_id = "build_apk_0_zrnkit";
    app.app_game_id = "25";
    app.os_platform = "android";
    app.is_distribution = true;

    app.setValue("APP_VERSION_TEXT", "2.6.1");
    app.setValue("APP_BUILD_NUM", packagedVersion);
    app.setValue("APP_FRONTEND_TAG", settings.frontendTag);
    app.setValue("LUA_INTERFACE_VERSION", "5");
    // Reads back the number set above, so it must stay below that line: 26997 gives
    // "wyr-client26997".
    app.setValue("qx-agent", "wyr-client" + app.getValue("APP_BUILD_NUM"));
    app.setValue("packaged_bundle_version", packagedVersion);
    app.setValue("packaged_app_version", packagedVersion);
    app.setValue("reportDevice", "true");
    // `decodeStoredFile` compares this value and the next with exactly "1"; "true" would switch
    // the step off.
    app.setValue("enable_asset_compress", "1");
    app.setValue("enable_asset_encrypt", "1");
    app.setValue("java_yinsi_dialog", "true");
    app.setValue("tapjoy_app_id", settings.tapjoyAppId);
    app.setValue("tapjoy_app_key", settings.tapjoyAppKey);
}

void prepareDirector(const AppInformation& app) {
    Director& director = Director::instance();
    director.setView(&engine::View::instance());
    director.display.isHighResolutionMode = false;
    director.setContentScaleFactor(app.use_hd_resource ? 2 : 1);
}

void startDirector() {
    Director& director = Director::instance();
    director.display.showsFrameRate = false;
    director.display.orientation = Director::Orientation::portrait;
    director.setAnimationInterval(1.0 / 60);
}

void inspectGpu(AppInformation& app) {
    // OpenGL answers these queries only while a context is current on the calling thread.
    app.strGL_VENDOR = engine::glString(GL_VENDOR);
    app.strGL_RENDERER = engine::glString(GL_RENDERER);
    app.strGL_VERSION = engine::glString(GL_VERSION);
    app.strGL_EXTENSIONS = engine::glString(GL_EXTENSIONS);

    // All three strings must match exactly; any other GPU or driver keeps the projection it had.
    if (app.strGL_VENDOR == "Imagination Technologies" &&
        app.strGL_RENDERER == "PowerVR SGX 544MP" && app.strGL_VERSION == "OpenGL ES-CM 1.1") {
        Director::instance().display.projection = Director::Projection::twoDimensional;
    }
}

void prepareExternalStorage(AppInformation& app) {
    const std::string root =
        PlatformTool::doAction(R"({"action":"BasePlatformToolGetExternalStoragePath"})");
    // Without a usable root, both storage values stay unset.
    if (root.empty() || root == PlatformTool::failedAction) return;

    const std::string assets = root + "/.com.vostrel.ulvo/";
    if (QXFileUtils::fileExists(assets) != 1) {
        // Zero means that the folder now exists. On any other result the function leaves before it
        // sets a path that could not be used. The mark for a first creation is set only in a run
        // that makes the folder.
        if (QXFileUtils::createDirectoryIfNotExits(assets) != 0) return;
        app.setValue("asset_path_first_create", "yes");
    }
    app.setValue("external_storage_path", root);
    app.setValue("external_asset_path", assets);
}

}  // namespace

LaunchDelegate::~LaunchDelegate() {
    Sound::instance().end();
}

bool LaunchDelegate::launch() {
    AppInformation& app = *AppInformation::getInstance();
    describeBuild(app);
    prepareDirector(app);
    // Must follow `describeBuild`, whose channel name and id are the defaults that stay if the
    // Java side gives no usable answer.
    reloadChannel();
    startDirector();
    // Must precede the boot script, which runs through this engine.
    engine::setScriptEngine(LuaScriptHost::engine());
    // The same function gives `requireFile` and the file digests their real paths.
    engine::FileUtils::setCustomAssetFilePathConvertFunc(ulvoGetRealFileName);
    inspectGpu(app);
    app.setValue("device_id", getCFUUID());
    app.android_dev_res_path_prefix = "/data/local/tmp/com.vostrel.ulvo/Resources/";
    prepareExternalStorage(app);
    app.init(APP_RELEASE_MODE);  // It reports its own failure, and the launch goes on.
    // The host's `init` has already put `loader_Vostrel` among the searchers, so this `require`
    // can reach the stored scripts.
    engine::scriptEngine()->executeString("require 'bootstrap.GameUpdater'");
    return true;
}

void LaunchDelegate::enterBackground() {
    // Frames go before textures, so that a texture held only by unused frames can go in the same
    // pass.
    engine::SpriteFrameCache::instance().removeUnusedSpriteFrames();
    engine::TextureCache::instance().removeUnusedTextures();
    Director::instance().purgeCachedData();
    Director::instance().pause();
    Sound::instance().pauseMusic();
    Sound::instance().pauseAllEffects();
}

void LaunchDelegate::enterForeground() {
    // Undoes the three pauses in the order they were made. The purged caches are not refilled
    // here.
    Director::instance().resume();
    Sound::instance().resumeMusic();
    Sound::instance().resumeAllEffects();
}
