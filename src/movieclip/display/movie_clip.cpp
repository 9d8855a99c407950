/*
 * Moves a clip through its frames as time passes, and runs the callbacks attached to them. Elapsed
 * time is gathered as a number of frames in frameTimeAccumulator; once a whole one is due, a clip
 * without callbacks jumps straight to the frame it has reached, while one with callbacks walks
 * there step by step. Script calls such as gotoAndPlay change the same index and accumulator, even
 * from within a callback. A jump asked for while the sprite is building is postponed and then
 * checked afresh.
 */
#include "movieclip/display/movie_clip.h"

#include <cstdint>
#include <utility>

#include "engine/core/numbers.h"
#include "engine/core/script_engine.h"
#include "movieclip/display/movie_clip_driver.h"

namespace vostrel {
namespace {

/// Where a jump or a stop leaves the accumulator. It also ends a walk over the due frames.
constexpr float oneFrameBehind = -1;
/// How many frames a clip with callbacks passes at once, however absurd its frame rate.
constexpr float maxVisitedFrames = 256;

// Returns a reference of its own, so a callback that clears or replaces its entry does not destroy
// the delegate that is running.
template <class Delegate>
engine::Ref<Delegate> callbackAt(const std::map<int, engine::Ref<Delegate>>& callbacks, int frame) {
    const auto found = callbacks.find(frame);
    return found == callbacks.end() ? nullptr : found->second;
}

}  // namespace

QXMovieClip::~QXMovieClip() {
    JustForQXMovieclipUpdateFrame::instance().forget(*this);
}

bool QXMovieClip::init() {
    // A callback at frame 0 may release the clip before init is done with it.
    const engine::Ref<QXMovieClip> held = this;
    if (!QXSimpleSprite::init()) return false;
    // Makes the play below count as a fresh start, even when a running clip is initialised again.
    isPlaying = false;
    setCurrentFrameIndexWithCheckCall(0);
    if (getFrameLength() >= 2) {
        frameTimeAccumulator = oneFrameBehind;
        play();
    } else {
        stop();
    }
    return true;
}

void QXMovieClip::resetToFrame(int frame) {
    if (hasFrame(frame)) updateToFrame(frame);
}

void QXMovieClip::onEnter() {
    // Ahead of the nested clips, which this one may restart or remove when it advances.
    if (isPlaying) JustForQXMovieclipUpdateFrame::instance().enlist(*this);
    QXSimpleSprite::onEnter();
}

bool QXMovieClip::play() {
    auto& driver = JustForQXMovieclipUpdateFrame::instance();
    if (!std::exchange(isPlaying, true)) {
        // From 0, a started clip shows its present frame for one full frame time before it
        // advances.
        frameTimeAccumulator = 0;
        driver.enter(*this);
    }
    // Asked on repeated calls as well, in case the clip was already playing but did not want time
    // before.
    if (wantsTime()) driver.enlist(*this);
    return true;
}

bool QXMovieClip::stop() {
    // Falling below 1 also ends the loop in visitDueFrames when a callback stops the clip.
    if (std::exchange(isPlaying, false)) frameTimeAccumulator = oneFrameBehind;
    return false;
}

bool QXMovieClip::gotoAndPlay(int frame) {
    const engine::Ref<QXMovieClip> held = this;
    setCurrentFrameIndexWithCheckCall(frame);
    // Set after the jump, whose callback may have changed it. A clip that is already playing keeps
    // this -1 and waits two frame times, while play starts a stopped one from 0.
    frameTimeAccumulator = oneFrameBehind;
    return play();
}

bool QXMovieClip::gotoAndStop(int frame) {
    const engine::Ref<QXMovieClip> held = this;
    setCurrentFrameIndexWithCheckCall(frame);
    // Stopping last overrules a callback at that frame which starts the clip.
    return stop();
}

void QXMovieClip::setCurrentFrameIndex(int frame) {
    if (!hasFrame(frame)) return;
    if (postponeWhileBuilding([this, frame] { setCurrentFrameIndex(frame); })) return;
    // The index changes before the build, so code that runs during it sees the new frame. Going to
    // the present frame builds nothing.
    if (std::exchange(currentFrameIndex, frame) != frame) updateToFrame(frame);
}

void QXMovieClip::setCurrentFrameIndexWithCheckCall(int frame) {
    if (!hasFrame(frame)) return;
    if (postponeWhileBuilding([this, frame] { setCurrentFrameIndexWithCheckCall(frame); })) return;
    // When the frame has a callback, checkAndCallAtFrame has already moved the clip there, and the
    // callback may have sent it elsewhere, so the index must not be set again. A jump to the
    // present frame runs no callback.
    if (frame != currentFrameIndex && !checkAndCallAtFrame(frame)) setCurrentFrameIndex(frame);
}

void QXMovieClip::setLuaCallbackAtFrame(int frame, int targetId, int functionId) {
    if (hasFrame(frame)) checkAndClearCallAtFrame(frame);
    // A function id of 0 only removes what was there. A pair that is not stored is released here,
    // as nothing else will do it.
    if (!hasFrame(frame) || functionId == 0) return releaseScriptPair(targetId, functionId);
    luaFrameCallbacks[frame] = engine::make<QXLuaFunctionDelegate>(targetId, functionId);
}

// Bound to the frame that is last at the time of the call.
void QXMovieClip::setLuaEndCallback(int targetId, int functionId) {
    setLuaCallbackAtFrame(getLastFrame(), targetId, functionId);
}

void QXMovieClip::setPlayCallbackAtFrame(int frame, engine::Object* target, Selector selector) {
    if (!hasFrame(frame)) return;
    checkAndClearCallAtFrame(frame);
    // A null target only clears the frame.
    if (target) playFrameCallbacks[frame] = engine::make<FuncCallFuncNDelegate>(target, selector);
}

void QXMovieClip::setPlayEndCallback(engine::Object* target, Selector selector) {
    setPlayCallbackAtFrame(getLastFrame(), target, selector);
}

bool QXMovieClip::checkAndClearCallAtFrame(int frame) {
    luaFrameCallbacks.erase(frame);
    playFrameCallbacks.erase(frame);
    return true;
}

bool QXMovieClip::checkAndCallAtFrame(int frame) {
    // Both setters empty both maps for their frame first, so a frame set through them has one kind
    // of callback at most.
    const auto script = callbackAt(luaFrameCallbacks, frame);
    const auto native = callbackAt(playFrameCallbacks, frame);
    if (!script && !native) return false;

    const engine::Ref<QXMovieClip> held = this;
    // The frame is built first, so the callback finds the clip already showing it.
    setCurrentFrameIndex(frame);
    if (!script) {
        native->doCallback(this);
    } else if (auto* const scripts = engine::scriptEngine()) {
        scripts->executeQXMovieclipCallback(script->targetId, script->functionId, this);
    }
    return true;
}

void QXMovieClip::updateFrame(float elapsed) {
    const bool isAbandoned = getRetainCount() == 1 && isManaged();
    if (!getIsRunning() || isAbandoned || getFrameLength() < 1) return;

    // A rate of 0 on the clip itself means the symbol's rate applies.
    const int rate = selfInstanceFrameRate != 0 ? selfInstanceFrameRate : symbolInfo->frameRate;
    // At a rate of 30, 0.05 seconds add 1.5 frames.
    frameTimeAccumulator += static_cast<float>(rate) * elapsed;
    // Written as a negation so that a NaN leaves here too.
    if (!(frameTimeAccumulator >= 1)) return;

    if (luaFrameCallbacks.empty() && playFrameCallbacks.empty()) {
        skipDueFrames();
    } else {
        visitDueFrames();
    }
}

void QXMovieClip::skipDueFrames() {
    const int due = engine::saturate(frameTimeAccumulator);
    frameTimeAccumulator -= static_cast<float>(due);
    // The number due can be close to the largest int, so the sum needs 64 bits. With 3 due on
    // frame 8 of 10, 11 % 10 gives frame 1.
    const std::int64_t reached = std::int64_t{currentFrameIndex} + due;
    setCurrentFrameIndex(static_cast<int>(reached % getFrameLength()));
}

// No callback is passed over, but only the frames that have one, and the last, are built.
void QXMovieClip::visitDueFrames() {
    const engine::Ref<QXMovieClip> held = this;
    frameTimeAccumulator = std::min(frameTimeAccumulator, maxVisitedFrames);
    int frame = currentFrameIndex;
    while (frameTimeAccumulator >= 1) {
        // Taken off before the callback runs, so that a value set by a jump or a stop stands and
        // ends the loop.
        frameTimeAccumulator -= 1;
        frame = frame < getLastFrame() ? frame + 1 : 0;
        // The callback may have moved the clip, so the walk goes on from where it was left.
        if (checkAndCallAtFrame(frame)) frame = currentFrameIndex;
    }
    // Builds the frame where the walk ended, unless a callback there already did.
    setCurrentFrameIndex(frame);
}

void QXMovieClip::initMovieClipUpdateFrame() {
    JustForQXMovieclipUpdateFrame::restart();
}

void QXMovieClip::upateAllFrame(float elapsed) {
    JustForQXMovieclipUpdateFrame::instance().update(elapsed);
}

}  // namespace vostrel
