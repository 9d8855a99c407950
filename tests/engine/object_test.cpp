/*
 * Checks how long objects live: reference counts, the release pool that is cleared as a frame
 * ends, and what destructors may do meanwhile. Many tests note the number of live objects, run a
 * frame and expect the same number again, so a leak shows as a difference. Mortal reports its own
 * death, which makes the order of destruction visible.
 */
#include <gmock/gmock.h>

#include "engine/core/collections.h"
#include "engine/core/dispatcher_registry.h"
#include "engine/core/release_pool.h"
#include "engine/texture/texture_cache.h"
#include "support/stage.h"

using namespace engine;
using support::runFrames;
using testing::ElementsAre;

namespace {

struct Mortal : Object {
    // The function is called from the destructor, so what it captures must still exist when the
    // pool is cleared.
    explicit Mortal(std::function<void()> lastWords) : lastWords(std::move(lastWords)) {}
    ~Mortal() override { lastWords(); }

    std::function<void()> lastWords;
};

TEST(Object, ReleasedToZeroLivesUntilTheFrameEnds) {
    const auto before = Object::getLiveCount();
    auto* object = new Object;
    const Weak<Object> weak = object;
    object->release();
    // The first release hands the object to the pool, which now holds the one count left. Another
    // release must not take that away, or the object would be freed twice.
    object->release();
    EXPECT_EQ(object->getRetainCount(), 1U);
    runFrames();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(Object::getLiveCount(), before);
}

TEST(Object, RetainedWhileWaitingOutlivesTheClear) {
    // The temporary is gone at the end of this line, so the share that rescued holds has to carry
    // the object through the clear.
    const Ref<Object> rescued = make<Object>().get();
    runFrames();
    EXPECT_EQ(rescued->getRetainCount(), 1U);
    EXPECT_FALSE(rescued->isManaged());
}

TEST(Object, ChainOfAnyLengthDiesInOneClear) {
    const auto before = Object::getLiveCount();
    Array* last = Array::create();
    // Each array is held only by the one before it. If every death freed the next from within its
    // own destructor, 200,000 nested calls would exhaust the stack.
    for (int i = 0; i < 200'000; ++i) {
        const auto next = make<Array>();
        last->add(next);
        last = next;
    }
    runFrames();
    EXPECT_EQ(Object::getLiveCount(), before);
}

TEST(Array, RefusesItselfSoThatItCanDie) {
    const auto before = Object::getLiveCount();
    Array* const array = Array::create();
    // An array that held itself would keep its own count above zero for good.
    array->add(array);
    array->insert(array, 0);
    EXPECT_EQ(array->getCount(), 0);
    runFrames();
    EXPECT_EQ(Object::getLiveCount(), before);
}

TEST(Object, DyingTakesItsDispatcherAlong) {
    const auto before = Object::getLiveCount();
    auto* owner = autoreleased<Object>();
    eventDispatcherMap()[owner->objectId] = make<Object>();
    // The map is filled by hand here, so the flag has to be set by hand as well.
    owner->hasEventDispatcher = true;
    runFrames();
    EXPECT_TRUE(eventDispatcherMap().empty());
    EXPECT_EQ(Object::getLiveCount(), before);
}

TEST(Object, TasksOfDestructorsWaitUntilNothingIsHalfDestroyed) {
    std::vector<std::string> order;
    const auto task = [&] { order.emplace_back(isPoolClearing() ? "too early" : "task"); };
    Array* const owner = Array::create();
    // This destructor asks for the task while its sibling is still waiting to die. The task must
    // come after both, when the pool is no longer clearing.
    owner->add(make<Mortal>([&] { afterDestruction(task); }));
    owner->add(make<Mortal>([&] { order.emplace_back("sibling"); }));
    runFrames();
    EXPECT_THAT(order, ElementsAre("sibling", "task"));
}

TEST(ReleasePool, WhatADestructorAddsWaitsForTheNextClear) {
    int deaths = 0;
    autoreleased<Mortal>([&] { autoreleased<Mortal>([&] { ++deaths; }); });
    // This frame destroys the outer object, whose destructor adds the inner one too late for the
    // same clear.
    runFrames();
    EXPECT_EQ(deaths, 0);
    runFrames(2);
    EXPECT_EQ(deaths, 1);
}

TEST(ReleasePool, CachePurgedDuringAClearLeavesItClearing) {
    // An empty optional would mean that the destructor never ran, which a plain false could not
    // tell apart from a flag reset too early by the purge.
    std::optional<bool> isClearingAfterPurge;
    autoreleased<Mortal>([&] {
        TextureCache::instance().removeUnusedTextures();
        isClearingAfterPurge = isPoolClearing();
    });
    runFrames();
    EXPECT_EQ(isClearingAfterPurge, true);
    EXPECT_FALSE(isPoolClearing());
}

TEST(ReleasePool, NestedPoolReleasesOnlyItsOwn) {
    const Weak<Object> outer = autoreleased<Object>();
    PoolManager::instance().push();
    const Weak<Object> inner = autoreleased<Object>();
    // Popping ends the inner pool with what it holds; the outer object has to wait for finalize.
    PoolManager::instance().pop();
    EXPECT_TRUE(outer && !inner);
    PoolManager::instance().finalize();
    EXPECT_FALSE(outer);
}

TEST(ReleasePool, ForgetsAnObjectDestroyedEarly) {
    int deaths = 0;
    // Destroying it at once must also strike it from the pool, which would otherwise touch freed
    // memory at the end of the frame.
    autoreleased<Mortal>([&] { ++deaths; })->destroy();
    runFrames();
    EXPECT_EQ(deaths, 1);
}

}  // namespace
