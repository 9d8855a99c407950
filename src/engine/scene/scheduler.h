#pragma once

#include <concepts>

#include "engine/core/ref.h"
#include "engine/core/walked_list.h"

namespace engine {

/// Hands each frame's elapsed time to those who asked: first the updates by priority, then the
/// timers. A call may schedule and unschedule anything; what it adds starts with the next frame.
class Scheduler {
public:
    using Selector = void (Object::*)(float elapsed);

    static Scheduler& instance();

    /// Calls the target's `update` every frame, lower priorities first, for as long as somebody
    /// else keeps the target alive. Asking again changes nothing.
    void scheduleUpdate(Object* target, int priority = 0, bool isPaused = false);
    void unscheduleUpdate(const Object* target);
    void setUpdatePaused(const Object* target, bool isPaused);

    /// Calls a member each time `interval` seconds have gone by, with the time since its last
    /// call, and keeps the target alive meanwhile. Asking again only changes the interval.
    template <std::derived_from<Object> T>
    void schedule(Object* target, void (T::*member)(float), float interval) {
        addTimer(target, static_cast<Selector>(member), interval);
    }
    template <std::derived_from<Object> T>
    void unschedule(const Object* target, void (T::*member)(float)) {
        removeTimer(target, static_cast<Selector>(member));
    }

    /// A timer for a script handler, which the scheduler takes over. Answers the timer's id.
    int scheduleScript(int handler, float interval);
    void unscheduleScript(int id);

    void tick(float elapsed);

private:
    struct Update {
        Weak<Object> target;
        bool isPaused = false;
    };

    struct Timer {
        Ref<Object> target;
        Selector selector = nullptr;
        float interval = 0;
        double waited = 0;
        int scriptTimerId = 0;

        bool calls(const Object* object, Selector member) const {
            return target == object && selector == member;
        }
    };

    void addTimer(Object* target, Selector selector, float interval);
    void removeTimer(const Object* target, Selector selector);
    Update* findUpdate(const Object* target);

    WalkedList<Update> updates;
    WalkedList<Timer> timers;
    int lastScriptTimerId = 0;
};

}  // namespace engine
