/*
 * Passes each tick's seconds through two lists, the per-frame updates and then the interval
 * timers. Updates hold their targets weakly and lapse with them, while a timer owns its target
 * until it is removed. A script handler is wrapped in an object whose `update` calls the script,
 * so it runs as an ordinary timer, told apart by its id.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/script_engine.h"

namespace engine {
namespace {

class ScriptTimer : public Object {
public:
    explicit ScriptTimer(int handler) : handler(handler) {}
    ~ScriptTimer() override {
        // Runs once the timer's reference is dropped, which gives the handler back. The script
        // engine may be absent by then.
        if (auto* scripts = scriptEngine()) scripts->removeLuaHandler(handler);
    }

    void update(float elapsed) override {
        if (auto* scripts = scriptEngine()) scripts->executeSchedule(handler, elapsed);
    }

private:
    int handler;
};

}  // namespace

Scheduler& Scheduler::instance() {
    static auto* const scheduler = new Scheduler;
    return *scheduler;
}

Scheduler::Update* Scheduler::findUpdate(const Object* target) {
    return updates.find([&](const Update& update) { return update.target == target; });
}

void Scheduler::scheduleUpdate(Object* target, int priority, bool isPaused) {
    // A target already listed keeps its priority and its pause state, whatever is passed here.
    if (!findUpdate(target)) updates.add({target, isPaused}, priority);
}

void Scheduler::unscheduleUpdate(const Object* target) {
    updates.removeIf([&](const Update& update) { return update.target == target; });
}

void Scheduler::setUpdatePaused(const Object* target, bool isPaused) {
    if (Update* const update = findUpdate(target)) update->isPaused = isPaused;
}

void Scheduler::addTimer(Object* target, Selector selector, float interval) {
    if (auto* known = timers.find([&](const Timer& t) { return t.calls(target, selector); })) {
        // The time already waited is kept, so a shorter interval may fire on the next tick.
        known->interval = interval;
    } else {
        timers.add({target, selector, interval});
    }
}

void Scheduler::removeTimer(const Object* target, Selector selector) {
    timers.removeIf([&](const Timer& timer) { return timer.calls(target, selector); });
}

int Scheduler::scheduleScript(int handler, float interval) {
    timers.add({.target = make<ScriptTimer>(handler),
                .selector = &Object::update,
                .interval = interval,
                .scriptTimerId = ++lastScriptTimerId});
    return lastScriptTimerId;
}

void Scheduler::unscheduleScript(int id) {
    // Timers made through `addTimer` carry id 0, so removing by 0 would take all of them; script
    // ids start at 1.
    if (id != 0) timers.removeIf([&](const Timer& timer) { return timer.scriptTimerId == id; });
}

void Scheduler::tick(float elapsed) {
    updates.removeIf([](const Update& update) { return !update.target; });
    updates.forEach([&](const Update& update) {
        if (update.isPaused) return;
        // Holds the target during its own call, and skips one that died earlier in this walk.
        if (const Ref<Object> target = update.target.get()) target->update(elapsed);
    });
    timers.forEach([&](Timer& timer) {
        timer.waited += elapsed;
        if (timer.waited < timer.interval) return;
        // Hands over the whole wait and starts again from 0, with no remainder carried. With an
        // interval of 0.1 and frames of 0.04, the third frame calls with 0.12. One long frame
        // makes one call, and an interval of 0 fires every tick.
        const auto waited = static_cast<float>(std::exchange(timer.waited, 0));
        (timer.target->*timer.selector)(waited);
    });
}

}  // namespace engine
