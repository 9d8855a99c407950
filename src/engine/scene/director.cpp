/*
 * Drives the frame: seconds since the last stamp go to the scheduler, then the running scene is
 * visited between the renderer's `beginFrame` and `flush`, and the release pool is cleared last. A
 * scene given to `runScene` waits in a slot until the next frame begins, so the scene on show is
 * not swapped midway through a tick or a walk over the tree. Nothing is drawn until a view is set.
 */
#include "engine/scene/director.h"

#include <algorithm>

#include "engine/core/release_pool.h"
#include "engine/render/renderer.h"
#include "engine/scene/scheduler.h"
#include "engine/sprite/sprite_frame_cache.h"
#include "engine/text/bitmap_font.h"
#include "engine/texture/texture_cache.h"
#include "platform/java_side.h"
#include "platform/log.h"

namespace engine {

Director& Director::instance() {
    static auto* const director = new Director;
    return *director;
}

void Director::setView(View* value) {
    view = value;
    setGLDefaultValues();
}

void Director::setAnimationInterval(double seconds) {
    animationInterval = seconds;
    platform::java().setAnimationInterval(seconds);
}

void Director::mainLoop(std::int64_t nanoseconds) {
    // Without an earlier stamp the new one is measured against itself, which gives 0. A stamp that
    // runs backwards also counts as 0, and 16,000,000 ns become 0.016 s.
    const std::int64_t elapsed = nanoseconds - lastFrameTime.value_or(nanoseconds);
    lastFrameTime = nanoseconds;
    runFrame(static_cast<float>(static_cast<double>(std::max<std::int64_t>(elapsed, 0)) / 1e9));
}

void Director::runFrame(float elapsed) {
    // Switching comes before the tick, so this frame's time already goes to the new scene's nodes
    // and not to the old one's.
    if (nextScene) switchScene();
    if (!isPaused) Scheduler::instance().tick(elapsed);
    drawScene();
    PoolManager::instance().getCurrentPool().clear();
}

void Director::switchScene() {
    // Taken from the slot before any callback runs, so a `runScene` made in `onExit` or `onEnter`
    // is kept for the next frame.
    const Ref<Scene> scene = std::move(nextScene);
    if (scene == runningScene) return;
    if (scene->getParent()) {
        platform::log("runScene refused: the scene is another node's child");
        return;
    }
    if (runningScene) {
        runningScene->onExit();
        runningScene->cleanup();
    }
    runningScene = scene;
    scene->onEnter();
}

void Director::drawScene() {
    if (!view) return;
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame();
    if (runningScene) runningScene->visit();
    renderer.flush();
}

void Director::resume() {
    isPaused = false;
    lastFrameTime.reset();
}

void Director::setGLDefaultValues() {
    if (view) Renderer::instance().setDefaultState();
}

void Director::purgeCachedData() {
    // Textures go last, because a font or sprite frame still in its cache may be what keeps a
    // texture in use.
    BitmapFont::purgeCachedData();
    SpriteFrameCache::instance().removeUnusedSpriteFramesWithSameTexture();
    TextureCache::instance().removeUnusedTextures();
}

}  // namespace engine
