/*
 * Runs clips on a test stage, director frame by director frame, and checks which frame they reach,
 * what they show and which callbacks run. The fixture loads three small symbols; tests show them,
 * change rate or position, then step the director through watch() or runFrames(). The later tests
 * reload the libraries while clips exist, which puts clips already playing on hold, and check the
 * order of updates and the memory used.
 */
#include <climits>

#include "clip_stage.h"
#include "engine/core/release_pool.h"
#include "engine/scene/scheduler.h"
#include "support/allocations.h"

using namespace support;
using namespace support::timelines;
using namespace vostrel;
using testing::ElementsAre;

namespace {

class Playback : public ClipStage {
protected:
    /// "slide" has ten frames, 30 to the second, and its picture stands at x = the frame's number.
    Playback() {
        // The first key frame's motion runs to frame 9, where the picture stands at x = 9, so the
        // position in between tells which frame has been built.
        const auto slide = layer(10, {keyFrame(0, {bitmap("red")}, 9),
                                      keyFrame(9, {bitmap("red", {{"position", "{9,0}"}})})});
        // The "outer" clip shows the inner clip in frames 0 to 3 and the green picture from 4 on,
        // so a jump across 4 swaps its only child.
        const auto blink = layer(10, {keyFrame(0, {element(1, "slide", named("inner"))}),
                                      keyFrame(4, {bitmap("green", named("light"))})});
        loadSymbols({{"slide", symbol(10, {slide}, 30)},
                     {"outer", symbol(10, {blink})},
                     {"one", still({})}});
    }

    // Reads the frame from the picture rather than from the clip's index, so a test can tell the
    // two apart. The clip must have a child, and rounding absorbs small errors of the interpolated
    // position.
    static int shownFrame(const QXMovieClip* slide) {
        return static_cast<int>(std::lround(slide->getChildren()[0]->getPosition().x));
    }

    /// The clip's frame after each of the next frames of the director.
    static std::vector<int> watch(const QXMovieClip* clip, int count) {
        std::vector<int> frames;
        while (count-- > 0) {
            runFrames();
            frames.push_back(clip->getCurrentFrameIndex());
        }
        return frames;
    }

    std::vector<int> calls;
};

TEST_F(Playback, LoopsAtItsRateWhileInTheScene) {
    // The reference keeps the clip alive while it is out of the scene further down.
    const engine::Ref<QXMovieClip> clip = show("slide");
    EXPECT_THAT(watch(clip, 6), ElementsAre(0, 1, 1, 2, 2, 3));
    clip->setSelfInstanceFrameRate(180);
    // A rate of 180 makes three steps per director frame: 3 becomes 6, then 9, then 12, which
    // wraps round to 2.
    EXPECT_THAT(watch(clip, 3), ElementsAre(6, 9, 2));
    EXPECT_EQ(shownFrame(clip), 2);

    clip->removeFromParent(true);
    EXPECT_THAT(watch(clip, 2), ElementsAre(2, 2));
    stage.add(clip.get());
    EXPECT_THAT(watch(clip, 1), ElementsAre(5));
}

TEST_F(Playback, JumpsCostAPlayingClipAnExtraFrameAndIgnoreFramesOutside) {
    QXMovieClip* const clip = show("slide");
    EXPECT_TRUE(clip->gotoAndPlay(4));
    // A clip just shown moves on at the second director frame, but this one at the fourth: the
    // jump costs one clip frame, which is two director frames at this rate.
    EXPECT_THAT(watch(clip, 4), ElementsAre(4, 4, 4, 5));
    EXPECT_FALSE(clip->gotoAndStop(10));
    // The refused jump keeps the index at 5 but still holds the clip, which would otherwise have
    // reached 6 here.
    EXPECT_THAT(watch(clip, 2), ElementsAre(5, 5));
    clip->gotoAndPlay(-1);
    EXPECT_THAT(watch(clip, 2), ElementsAre(5, 6));

    clip->resetToFrame(2);
    EXPECT_EQ(shownFrame(clip), 2);
    // resetToFrame() rebuilds the picture only; the index that playback goes on from stays at 6.
    EXPECT_EQ(clip->getCurrentFrameIndex(), 6);
}

TEST_F(Playback, RunsEveryCallbackPassedWithItsFrameShown) {
    QXMovieClip* const clip = show("slide");
    for (const int frame : {2, 3, 7, 9}) {
        onFrame(clip, frame, [&] { calls.push_back(shownFrame(clip)); });
    }
    // An empty callback removes the one set for frame 7.
    clip->setPlayCallbackAtFrame(7, nullptr, {});
    // Fourteen steps fit in one director frame: 1 to 9, then 0 to 4. Frames 2 and 3 are therefore
    // passed twice and 9 once, and each callback finds its own frame built.
    clip->setSelfInstanceFrameRate(60 * 14);
    runFrames();
    EXPECT_THAT(calls, ElementsAre(2, 3, 9, 2, 3));
    EXPECT_EQ(shownFrame(clip), 4);

    calls.clear();
    clip->gotoAndStop(9);
    // The clip already stands at 9, so this second jump does not run the callback again.
    clip->gotoAndStop(9);
    EXPECT_THAT(calls, ElementsAre(9));
}

TEST_F(Playback, AJumpFromACallbackEndsThePass) {
    QXMovieClip* const clip = show("slide");
    onFrame(clip, 5, [&] { clip->gotoAndStop(1); });
    onFrame(clip, 6, [&] { calls.push_back(6); });
    // Eight steps are due in the first director frame, but the jump at 5 drops the remaining ones,
    // so frame 6 is not reached.
    clip->setSelfInstanceFrameRate(60 * 8);
    EXPECT_THAT(watch(clip, 2), ElementsAre(1, 1));
    EXPECT_THAT(calls, ElementsAre());
}

TEST_F(Playback, ClipsTakeTurnsWithinALongFrame) {
    for (const int frame : {3, 1}) {
        onFrame(show("slide"), frame, [this, frame] { calls.push_back(frame); });
    }
    // At 30 frames a second, 0.11 seconds hold three steps. The clips take them alternately, so
    // the second clip passes frame 1 before the first clip reaches 3. Running each clip to its end
    // in turn would give 3, 1.
    engine::Director::instance().runFrame(0.11F);
    EXPECT_THAT(calls, ElementsAre(1, 3));
}

TEST_F(Playback, AClipOfOneFrameCallsBackOnlyWhenPlayedAndNoRateHangsIt) {
    QXMovieClip* const clip = show("one");
    int count = 0;
    onFrame(clip, 0, [&] { ++count; });
    runFrames(3);
    clip->play();
    runFrames(2);
    EXPECT_EQ(count, 2);

    clip->setSelfInstanceFrameRate(INT_MAX);
    show("slide")->setSelfInstanceFrameRate(INT_MAX);
    show("slide")->setSelfInstanceFrameRate(INT_MIN);
    // Huge rates and a huge elapsed time must not turn into as many steps, and the count shows
    // that the work stays bounded.
    engine::Director::instance().runFrame(1e30F);
    EXPECT_LT(count, 1000000);
}

TEST_F(Playback, AJumpAskedForDuringABuildFollowsIt) {
    QXMovieClip* const outer = show("outer");
    QXMovieClip* const inner = outer->getChildMovieClipByLongTagStr("inner");
    inner->gotoAndStop(3);
    outer->gotoAndStop(5);
    // The jump to 7 is requested while outer is still building frame 1. It has to wait for that
    // build to end, or two builds would change the same children at once.
    onFrame(inner, 0, [&] { outer->gotoAndStop(7); });
    onFrame(outer, 7, [&] { calls.push_back(outer->getChildByTagStr("light") != nullptr); });

    outer->gotoAndStop(1);  // Brings the inner clip back, which restarts it.
    EXPECT_EQ(outer->getCurrentFrameIndex(), 7);
    EXPECT_THAT(outer->getChildren(), ElementsAre(outer->getChildByTagStr("light")));
    EXPECT_THAT(calls, ElementsAre(true));

    inner->gotoAndStop(3);
    // Leaving frame 0 lets the inner clip restart and call back each time it returns. Frames 1 and
    // 7 of the outer clip then ask for each other endlessly, until a jump is refused and logged.
    onFrame(inner, 0, [&] { inner->gotoAndStop(3), outer->gotoAndStop(7); });
    onFrame(outer, 7, [&] { outer->gotoAndStop(1); });
    EXPECT_THAT(logOf([&] { outer->gotoAndStop(1); }), testing::HasSubstr("jump refused"));
}

TEST_F(Playback, CallbacksMayReloadTheLibrariesAndMakeOrDestroyClips) {
    QXMovieClip* const first = show("slide");
    QXMovieClip* const doomed = show("slide");
    QXMovieClip* const last = show("outer");
    runFrames();
    onFrame(first, 1, [&] {
        for (int i = 0; i < 100; ++i) show("slide");
        const engine::PoolClearingScope atOnce;
        doomed->removeFromParent(true);
        // The clip whose callback is running leaves the scene here, so neither raw pointer may be
        // used after this callback.
        first->removeFromParent(true);
        LoadInfoLib::clearInfoLib();
        LoadInfoLib::loadInfoLib("none", "textures.plist", "none");
    });
    // The reload ends the pass, and holds the clip that played before it until it starts again.
    EXPECT_THAT(watch(last, 3), ElementsAre(1, 1, 1));
    EXPECT_THAT(stage.colorAt(1, 7), testing::Not(IsColor(0, 0, 0)));
    // The symbol is gone from the library, yet clips built from it earlier still draw.
    EXPECT_EQ(QXMovieClip::node("slide"), nullptr);
    last->stop();
    last->play();
    EXPECT_THAT(watch(last, 2), ElementsAre(2, 3));

    stage.scene->removeAllChildren(true);
    runFrames(2);
}

TEST_F(Playback, LoadingTheLibrariesAgainHoldsTheClipsThatPlayUntilTheyStartAgain) {
    const engine::Ref<QXMovieClip> playing = show("slide");
    const engine::Ref<QXMovieClip> stopped = show("slide");
    stopped->stop();
    runFrames(2);
    LoadInfoLib::loadInfoLib("none", "textures.plist", "none");
    engine::Ref<QXMovieClip> later = show("slide");
    EXPECT_THAT(watch(playing, 3), ElementsAre(1, 1, 1));
    // This clip was shown after the load, so it has been playing during the three frames above: 0,
    // 1, 1, and now 2, 2.
    EXPECT_THAT(watch(later, 2), ElementsAre(2, 2));

    // It still plays, so playing it again or bringing it back to the scene changes nothing.
    playing->play();
    playing->removeFromParent(true);
    stage.add(playing.get());
    EXPECT_THAT(watch(playing, 2), ElementsAre(1, 1));
    playing->stop();
    playing->play();
    stopped->play();
    EXPECT_THAT(watch(playing, 2), ElementsAre(1, 2));
    EXPECT_THAT(watch(stopped, 2), ElementsAre(1, 2));

    // What it stood in before is gone: stopping or destroying it there touches nothing.
    QXMovieClip::initMovieClipUpdateFrame();
    later->stop();
    later->removeFromParent(true);
    later = nullptr;
    runFrames();
}

TEST_F(Playback, EachLoadOfTheLibrariesPutsTheDriverAheadOfEveryOtherUpdate) {
    struct Watcher : engine::Object {
        void update(float /*elapsed*/) override { seen.push_back(clip->getCurrentFrameIndex()); }
        QXMovieClip* clip = nullptr;
        std::vector<int> seen;
    };
    const auto watcher = engine::make<Watcher>();
    // The watcher is scheduled before the load and close to the lowest priority value, yet must
    // still see each frame's new index. Its clip has to be set before the director runs, since
    // update() reads it unchecked.
    engine::Scheduler::instance().scheduleUpdate(watcher, INT_MIN + 2);
    LoadInfoLib::loadInfoLib("none", "textures.plist", "none");
    watcher->clip = show("slide");
    const std::vector<int> frames = watch(watcher->clip, 4);
    engine::Scheduler::instance().unscheduleUpdate(watcher);
    EXPECT_THAT(frames, ElementsAre(0, 1, 1, 2));
    EXPECT_EQ(watcher->seen, frames);
}

TEST_F(Playback, AllocatesNothingOnceItsElementsAreCachedAndLeavesNothingBehind) {
    show("outer")->removeFromParent(true);  // Loads the atlas.
    runFrames(2);
    const std::size_t objectCount = engine::Object::getLiveCount();

    QXMovieClip* const clip = show("outer");
    onFrame(clip, 9, [] {});
    // Twenty frames take the clip through all its frames, so both children exist and the callback
    // has run before allocations are counted.
    runFrames(20);
    EXPECT_EQ(allocationsDuring([] { runFrames(30); }), 0U);

    clip->removeFromParent(true);
    runFrames(2);
    EXPECT_EQ(engine::Object::getLiveCount(), objectCount);
}

}  // namespace
