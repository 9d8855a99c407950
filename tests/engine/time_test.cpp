/*
 * Moves the engine's clock by hand and checks what reaches update calls, timers and actions. The
 * first test gives the director its frame times in nanoseconds; the others let runFrames pass
 * frames of 1/60 s, so 30 of them bring a one-second action half way. Director and scheduler are
 * single instances, reached through instance().
 */
#include "engine/action/ease.h"
#include "engine/scene/scheduler.h"
#include "support/matchers.h"
#include "support/stage.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::FloatEq;

namespace {

struct Ticker : Node {
    explicit Ticker(std::function<void(float)> onTick) : onTick(std::move(onTick)) {}
    void update(float elapsed) override { onTick(elapsed); }

    std::function<void(float)> onTick;
};

TEST(Director, NoTimePassesInTheFirstFrameNorOverAPause) {
    std::vector<float> deltas;
    const auto ticker = make<Ticker>([&](float elapsed) { deltas.push_back(elapsed); });
    Scheduler::instance().scheduleUpdate(ticker);
    Director& director = Director::instance();
    director.mainLoop(5'000'000'000);
    director.mainLoop(5'250'000'000);
    director.pause();
    director.mainLoop(6'000'000'000);
    director.resume();
    // Three seconds after the frame before it, yet this one measures 0: the clock starts afresh
    // after resume, and the frame at 6 s, during the pause, called nothing.
    director.mainLoop(9'000'000'000);
    EXPECT_THAT(deltas, ElementsAre(0, 0.25, 0));
}

TEST(Director, NewSceneTakesOverAtTheNextFrameAndTheOldOneDies) {
    const Stage stage;
    const Weak<Scene> old = stage.scene;
    Scene* const next = Scene::create();
    Director::instance().runScene(next);
    EXPECT_EQ(Director::instance().getRunningScene(), old);
    runFrames();
    EXPECT_TRUE(next->getIsRunning());
    EXPECT_FALSE(old);
}

TEST(Scheduler, GoesByPriorityWhileItsCallsChangeIt) {
    Scheduler& scheduler = Scheduler::instance();
    std::string order;
    const auto writer = [&](char name) {
        return make<Ticker>([&, name](float) { order += name; });
    };
    const auto removed = writer('r'), added = writer('a'), last = writer('z');
    const auto first = make<Ticker>([&](float) {
        order += 'f';
        scheduler.unscheduleUpdate(removed);
        scheduler.scheduleUpdate(added, 1);
    });
    scheduler.scheduleUpdate(last, 2);
    scheduler.scheduleUpdate(removed, 0);
    scheduler.scheduleUpdate(first, -1);
    runFrames(2);
    // In frame one, removed goes before its turn, and added waits for the next frame although its
    // priority 1 is still ahead, which gives "fz". Frame two gives "faz", and there the repeated
    // unschedule and schedule change nothing.
    EXPECT_EQ(order, "fzfaz");
}

TEST(Scheduler, TimerKeepsItsTargetAliveUntilItIsUnscheduled) {
    std::vector<float> waits;
    const Weak<Ticker> ticker = autoreleased<Ticker>([&](float wait) { waits.push_back(wait); });
    Scheduler::instance().schedule(ticker, &Ticker::update, 0.1F);
    // Thirteen frames are about 0.217 s, enough for two waits of 0.1 s but not for a third.
    runFrames(13);
    EXPECT_THAT(waits, ElementsAre(FloatEq(0.1F), FloatEq(0.1F)));
    Scheduler::instance().unschedule(ticker, &Ticker::update);
    runFrames();
    EXPECT_FALSE(ticker);
}

TEST(NodeTime, StandsStillOffStageAndEndsWithCleanup) {
    Stage stage;
    int ticks = 0;
    const auto node = make<Ticker>([&](float) { ++ticks; });
    node->scheduleUpdate();
    node->runAction(MoveTo::create(1, {60, 0}));
    // Round one ends without cleanup, so the ticks and the move only pause and go on in round two.
    // That round ends with cleanup, so round three adds nothing: 20 frames count, each moving the
    // node one point.
    for (const bool withCleanup : {false, true, true}) {
        runFrames(5);
        stage.scene->addChild(node);
        runFrames(10);
        node->removeFromParent(withCleanup);
    }
    EXPECT_EQ(ticks, 20);
    EXPECT_THAT(node->getPosition(), IsPoint(20, 0));
}

TEST(Actions, FollowTheirCurveAndEndExactly) {
    Stage stage;
    const auto move = [] { return MoveTo::create(1, {100, 0}); };
    // Half way, EaseIn gives 0.5 squared, so 25, and EaseExponentialOut 1 - 2^-5, so 96.875. A
    // duration of 0 or NAN ends at once.
    const std::pair<Ref<Action>, double> halfWay[] = {{move(), 50},
                                                      {EaseIn::create(move(), 2)->copy(), 25},
                                                      {EaseExponentialOut::create(move()), 96.875},
                                                      {MoveTo::create(0, {100, 0}), 100},
                                                      {MoveTo::create(NAN, {100, 0}), 100}};
    for (const auto& [action, x] : halfWay) {
        Node* const node = stage.add(Node::create());
        node->runAction(action);
        runFrames(30);
        EXPECT_THAT(node->getPosition(), IsPoint(x, 0));
        runFrames(30);
        EXPECT_EQ(node->getPosition().x, 100);
        EXPECT_EQ(node->getRunningActionCount(), 0);
    }
}

TEST(Actions, RunOnOneNodeAtATimeAndCannotWrapThemselves) {
    Stage stage;
    Node* const first = stage.add(Node::create());
    Node* const second = stage.add(Node::create());
    EaseIn* const inner = EaseIn::create(MoveTo::create(0, {9, 9}), 1);
    EaseIn* const outer = EaseIn::create(inner, 1);
    // outer already holds inner, so accepting it would close a loop.
    EXPECT_FALSE(inner->initWithAction(outer));
    first->runAction(outer);
    second->runAction(outer);
    runFrames();
    EXPECT_THAT(first->getPosition(), IsPoint(0, 0));
    EXPECT_THAT(second->getPosition(), IsPoint(9, 9));
}

}  // namespace
