/*
 * Restores textures and GL defaults after a lost context, with a loading indicator shown
 * meanwhile. `run` does it all at once while `texture_step_reload` is unset, and then sets it.
 * Once it is set, the work is spread over three scheduled steps, each of which cancels itself, and
 * the first two schedule the next.
 */
#include "shell/texture_reloader.h"

#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "engine/texture/texture_cache.h"
#include "platform/log.h"
#include "services/app_information.h"
#include "services/platform_tool.h"

namespace {

using engine::Scheduler;

constexpr float stepInterval = 0.1F;

// The numbers are sent to the platform side in the JSON action, so they must not change on this
// side alone.
enum class LoadingStyle { hidden = 0, plain = 1, withBackground = 2 };

void showLoading(LoadingStyle style) {
    PlatformTool::doAction(platform::format(
        R"({"action":"BasePlatformToolShowLoading","style":%d})", static_cast<int>(style)));
}

}  // namespace

void QXTextureReloader::run() {
    // Comes before either way of reloading, so the loss is noted before any texture is made again.
    engine::Texture::noteContextLost();
    AppInformation& app = *AppInformation::getInstance();
    if (app.texture_step_reload) {
        showLoading(LoadingStyle::withBackground);
        Scheduler::instance().schedule(engine::autoreleased<QXTextureReloader>(),
                                       &QXTextureReloader::step1, stepInterval);
        return;
    }
    showLoading(LoadingStyle::plain);
    engine::TextureCache::reloadAllTextures();
    engine::Director::instance().setGLDefaultValues();
    // From now on a lost context takes the stepwise way above.
    app.texture_step_reload = true;
    showLoading(LoadingStyle::hidden);
}

void QXTextureReloader::step1(float) {
    // A scheduled step would come round again after the interval and reload everything once more.
    Scheduler::instance().unschedule(this, &QXTextureReloader::step1);
    engine::TextureCache::reloadAllTextures();
    Scheduler::instance().schedule(this, &QXTextureReloader::step2, stepInterval);
}

void QXTextureReloader::step2(float) {
    Scheduler::instance().unschedule(this, &QXTextureReloader::step2);
    // Follows the textures, in the same order as in the direct way.
    engine::Director::instance().setGLDefaultValues();
    Scheduler::instance().schedule(this, &QXTextureReloader::step3, stepInterval);
}

void QXTextureReloader::step3(float) {
    Scheduler::instance().unschedule(this, &QXTextureReloader::step3);
    // Schedules nothing further, which ends the chain.
    showLoading(LoadingStyle::hidden);
}
