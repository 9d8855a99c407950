#include "movieclip/display/movie_clip_driver.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scheduler.h"

namespace vostrel {
namespace {

constexpr int aheadOfOtherUpdates = std::numeric_limits<int>::min() + 1;
/// In seconds. Making up for a longer stall in full would only stall the next frame.
constexpr float maxCatchUp = 10;

}  // namespace

auto QXMovieClip::JustForQXMovieclipUpdateFrame::instance() -> JustForQXMovieclipUpdateFrame& {
    static auto* const driver = new JustForQXMovieclipUpdateFrame;
    return *driver;
}

void QXMovieClip::JustForQXMovieclipUpdateFrame::start() {
    engine::Scheduler::instance().scheduleUpdate(this, aheadOfOtherUpdates);
}

void QXMovieClip::JustForQXMovieclipUpdateFrame::update(float elapsed) {
    for (float left = std::min(elapsed, maxCatchUp); left > 0; left -= minInnerTime) {
        dropIdleClips();
        const float slice = std::min(left, minInnerTime);
        // By index, because callbacks enlist more clips.
        for (std::size_t slot = 0, count = clips.size(); slot < count; ++slot) {
            if (clips[slot] && clips[slot]->isPlaying) clips[slot]->updateFrame(slice);
        }
    }
}

void QXMovieClip::JustForQXMovieclipUpdateFrame::enlist(QXMovieClip& clip) {
    if (clip.driverSlot) return;
    clip.driverSlot = clips.size();
    clips.push_back(&clip);
}

void QXMovieClip::JustForQXMovieclipUpdateFrame::forget(const QXMovieClip& clip) {
    if (clip.driverSlot) clips[*clip.driverSlot] = nullptr;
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
