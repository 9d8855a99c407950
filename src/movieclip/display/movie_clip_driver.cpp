#include "movieclip/display/movie_clip_driver.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scheduler.h"

namespace vostrel {
namespace {

constexpr int aheadOfOtherUpdates = std::numeric_limits<int>::min() + 1;
/// In seconds. Making up for a longer stall in full would only stall the next frame.
constexpr float maxCatchUp = 10;

unsigned lastRegistry = 0;

}  // namespace

auto QXMovieClip::JustForQXMovieclipUpdateFrame::current()
    -> engine::Ref<JustForQXMovieclipUpdateFrame>& {
    // Never destroyed, so that clips may still die during the exit.
    static auto* const driver = new engine::Ref<JustForQXMovieclipUpdateFrame>;
    return *driver;
}

QXMovieClip::JustForQXMovieclipUpdateFrame::JustForQXMovieclipUpdateFrame()
    : registry(++lastRegistry) {}

auto QXMovieClip::JustForQXMovieclipUpdateFrame::instance() -> JustForQXMovieclipUpdateFrame& {
    auto& driver = current();
    if (!driver) driver = engine::make<JustForQXMovieclipUpdateFrame>();
    return *driver;
}

void QXMovieClip::JustForQXMovieclipUpdateFrame::restart() {
    auto& driver = current();
    if (driver) driver->retire();
    driver = engine::make<JustForQXMovieclipUpdateFrame>();
    engine::Scheduler::instance().scheduleUpdate(driver, aheadOfOtherUpdates);
}

void QXMovieClip::JustForQXMovieclipUpdateFrame::update(float elapsed) {
    // A callback may restart the drivers, which lets go of this one.
    const engine::Ref<JustForQXMovieclipUpdateFrame> held = this;
    for (float left = std::min(elapsed, maxCatchUp); left > 0 && !isRetired; left -= minInnerTime) {
        dropIdleClips();
        const float slice = std::min(left, minInnerTime);
        // By index, because callbacks enlist more clips.
        for (std::size_t slot = 0, count = clips.size(); slot < count && !isRetired; ++slot) {
            if (clips[slot] && clips[slot]->isPlaying) clips[slot]->updateFrame(slice);
        }
    }
}

void QXMovieClip::JustForQXMovieclipUpdateFrame::enlist(QXMovieClip& clip) {
    if (clip.driverSlot || clip.registry != registry) return;
    clip.driverSlot = clips.size();
    clips.push_back(&clip);
}

void QXMovieClip::JustForQXMovieclipUpdateFrame::forget(const QXMovieClip& clip) {
    if (clip.driverSlot) clips[*clip.driverSlot] = nullptr;
}

// The clips keep playing, but no driver will advance them until they start again.
void QXMovieClip::JustForQXMovieclipUpdateFrame::retire() {
    engine::Scheduler::instance().unscheduleUpdate(this);
    for (QXMovieClip* const clip : clips) {
        if (clip) clip->driverSlot.reset();
    }
    clips.clear();
    isRetired = true;
}

void QXMovieClip::JustForQXMovieclipUpdateFrame::dropIdleClips() {
    std::size_t kept = 0;
    for (QXMovieClip* const clip : clips) {
        if (!clip) continue;
        clip->driverSlot.reset();
        if (!clip->wantsTime()) continue;
        clip->driverSlot = kept;
        clips[kept++] = clip;
    }
    clips.resize(kept);
}

}  // namespace vostrel
