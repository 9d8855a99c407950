/*
 * Tests the string table, the event dispatcher, its holder and the event map. In the `Dispatcher`
 * tests each listener adds a letter to `heard`, and `send` answers and clears these letters, so a
 * string such as "dbac" is the order of the calls. Listeners made with `add` are held until the
 * program ends, so one that falls silent was removed and did not die. Tests that need a listener
 * or owner to die make their own.
 */
#include "engine/core/release_pool.h"
#include "listener.h"
#include "support/allocations.h"
#include "support/matchers.h"
#include "support/stage.h"
#include "ui/event/event_map.h"
#include "ui/node/base_node.h"

namespace {

using engine::make;
using engine::Ref;

constexpr int type = 7;

TEST(StringIntDict, CountsFromItsBaseAndLooksUpBothWays) {
    QXStringIntDict names(360000);
    int id = -1;
    // A failed lookup leaves the id as it was.
    EXPECT_FALSE(names.getInt("", id));
    EXPECT_EQ(id, -1);

    EXPECT_TRUE(names.addString(""));
    EXPECT_TRUE(names.addString("hero", id));
    // Numbering starts one above the base, so the second text gets 360000 + 2.
    EXPECT_EQ(id, 360002);
    // A text that is already there is refused, but its id is still handed out.
    EXPECT_FALSE(names.addString("", id));
    EXPECT_EQ(id, 360001);
    EXPECT_STREQ(names.getStringFromInt(360002), "hero");
    EXPECT_EQ(names.getStringFromInt(360003), nullptr);
}

class Dispatcher : public testing::Test {
protected:
    /// A listener that adds its mark to what `send` answers, and then does more.
    Listener* add(char mark, int priority = 0, std::function<void(QXEvent&)> more = {}) {
        const auto reaction = [this, mark, more = std::move(more)](QXEvent& event) {
            // The mark comes before `more`, so the marks of a nested dispatch follow that of the
            // listener that started it.
            heard += mark;
            if (more) more(event);
        };
        return listen(dispatcher, type, reaction, priority);
    }
    void remove(Listener* listener) {
        dispatcher->removeEventListener(type, listener, &Listener::hear);
    }
    std::string send() {
        dispatcher->dispatchEvent(QXEvent::gerQXEvent(type));
        return std::exchange(heard, {});
    }

    Ref<QXBaseEventDispatcher> dispatcher = make<QXBaseEventDispatcher>();
    std::string heard;
};

TEST_F(Dispatcher, CallsByPriorityThenByAgeAndKeepsTheFirstOfTwoEqualListeners) {
    Listener* const first = add('a', 5);
    add('b', 1);
    add('c', 5);
    add('d', 0);
    // The second registration neither moves the listener to the front, for all its priority of -9,
    // nor has it called twice.
    dispatcher->addEventListener(type, first, &Listener::hear, -9);
    EXPECT_EQ(send(), "dbac");
}

TEST_F(Dispatcher, CallsTheListenersThatItHadAtTheStart) {
    Listener* const second = add('b', 1);
    // Declared ahead of its value, because the reaction has to name the listener that it belongs
    // to.
    Listener* first = nullptr;
    first = add('a', 0, [&](QXEvent&) {
        remove(first);
        remove(second);
        add('c', 2);
    });
    // The removed 'b' is still called and the added 'c' is not yet. Both changes count from the
    // next dispatch.
    EXPECT_EQ(send(), "ab");
    EXPECT_EQ(send(), "c");
}

TEST_F(Dispatcher, KeepsARemovedListenerThroughANestedDispatch) {
    Listener* const last = add('c', 2);
    int depth = 0;
    add('a', 0, [&](QXEvent&) {
        if (++depth == 1) dispatcher->dispatchEvent(QXEvent::gerQXEvent(type));
    });
    add('b', 1, [&](QXEvent&) { remove(last); });
    // The outer 'a' starts an inner run of "abc", in which 'b' removes 'c'. The outer run then
    // goes on with 'b' and the 'c' it began with: a + abc + bc.
    EXPECT_EQ(send(), "aabcbc");
    EXPECT_EQ(send(), "ab");
}

TEST_F(Dispatcher, SkipsTheRestOnlyWhenStoppedImmediately) {
    add('a', 0, [](QXEvent& event) { event.stopstopPropagation(); });
    add('b', 0, [](QXEvent& event) { event.stopImmediatePropagation(); });
    add('c');
    // 'a' stops the propagation and 'b' still hears the event. Only the immediate stop keeps it
    // from 'c'.
    EXPECT_EQ(send(), "ab");
}

TEST_F(Dispatcher, FinishesADispatchInWhichItsLastHolderLetsGo) {
    add('a', 0, [&](QXEvent&) {
        // Clears the pool at the end of this block, so the fixture's reference is really gone
        // while the dispatch is still running.
        const engine::PoolClearingScope withoutDeferring;
        dispatcher = nullptr;
    });
    add('b');
    EXPECT_EQ(send(), "ab");
}

TEST_F(Dispatcher, NeverCallsAListenerThatHasDied) {
    auto doomed = make<Listener>([](QXEvent&) { FAIL(); });
    dispatcher->addEventListener(type, doomed, &Listener::hear, 1);
    // Destroys the listener outright, without regard to references. Its priority of 1 puts its
    // turn after 'a', so it dies in the middle of the dispatch.
    add('a', 0, [&](QXEvent&) { doomed.leak()->destroy(); });
    EXPECT_EQ(send(), "a");
}

TEST_F(Dispatcher, NamesItsOwnerAndFallsSilentWhenThatDies) {
    auto owner = make<engine::Object>();
    dispatcher = dispatcherOf(owner);
    add('a');
    const Ref event = QXEvent::gerQXEvent(type, owner.get());
    EXPECT_TRUE(dispatcher->dispatchEvent(event));
    EXPECT_EQ(event->pTargert.get(), owner.get());

    owner = nullptr;
    support::runFrames();
    EXPECT_TRUE(dispatcher->isDelegateTargetDead());
    EXPECT_FALSE(dispatcher->dispatchEvent(event));
    // `heard` is read directly and not through `send`, so a single "a" covers both dispatches: the
    // second called nobody.
    EXPECT_EQ(heard, "a");
    // The event outlives the owner, so its pointers to it must turn null and not dangle.
    EXPECT_EQ(event->pTargert.get(), nullptr);
    EXPECT_EQ(event->pObject.get(), nullptr);
}

TEST_F(Dispatcher, AllocatesNothingToDispatch) {
    add('a');
    QXEvent* const event = QXEvent::gerQXEvent(type);
    // The first dispatch may still allocate, so only the second is counted.
    dispatcher->dispatchEvent(event);
    EXPECT_EQ(support::allocationsDuring([&] { dispatcher->dispatchEvent(event); }), 0U);
}

TEST_F(Dispatcher, GetsAnEventFromItsHolderOnlyWhenSomebodyListens) {
    QXHaveEventDispatcher holder;
    EXPECT_FALSE(holder.dispatch(type));
    holder.dispatcher = dispatcher;
    // Leaves a dispatcher that has known this type but has no listener for it any more.
    remove(add('x'));
    const std::size_t objects = engine::Object::getLiveCount();
    EXPECT_FALSE(holder.dispatch(type, 3));
    // An unchanged number of live objects shows that no event was made just to be thrown away.
    EXPECT_EQ(engine::Object::getLiveCount(), objects);

    add('a', 0, [&](QXEvent& event) { heard += dynamic_cast<QXEventString&>(event).stringData; });
    EXPECT_TRUE(holder.dispatch(type, "bc"));
    EXPECT_EQ(heard, "abc");
}

TEST_F(Dispatcher, KeepsAListenerThatAMapNeverAdded) {
    // The map has no record of this listener, so it must leave the dispatcher's own registration
    // alone.
    make<vostrel::QXEventMap>()->unmapListener(dispatcher, type, add('a'), &Listener::hear);
    EXPECT_EQ(send(), "a");
}

TEST(EventMap, TakesBackWhatItsNodeMappedWhenTheNodeDies) {
    struct Widget : vostrel::QXBaseNode {
        void hear(QXEvent*) {}
    };
    const auto living = make<QXBaseEventDispatcher>();
    auto shortLived = make<QXBaseEventDispatcher>();
    auto widget = make<Widget>();
    widget->mapEventListener(living, type, widget, &Widget::hear, 0);
    widget->mapEventListener(shortLived, type, widget, &Widget::hear, 0);
    widget->mapEventListener(living, type + 1, widget, &Widget::hear, 0);
    // One dispatcher dies before the widget, so the map's later clean-up meets an entry whose
    // dispatcher is gone.
    shortLived = nullptr;
    support::runFrames();
    EXPECT_TRUE(living->hasEventListener(type));

    widget = nullptr;
    support::runFrames();
    EXPECT_FALSE(living->hasEventListener(type));
    EXPECT_FALSE(living->hasEventListener(type + 1));
}

}  // namespace
