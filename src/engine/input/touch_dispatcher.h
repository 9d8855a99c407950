#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/walked_list.h"
#include "engine/input/touch.h"

namespace engine {

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    /// Answers whether it claims the touch; only those who do hear of it again.
    virtual bool touchBegan(Touch*, TouchSet*) { return false; }
    virtual void touchMoved(Touch*, TouchSet*) {}
    virtual void touchEnded(Touch*, TouchSet*) {}
    virtual void touchCancelled(Touch*, TouchSet*) {}
};

/// A finger as the Java side reports it: in frame pixels, y down.
struct Pointer {
    int id = 0;
    PointF position;
};

/// Keeps the touches in flight, and offers each to the delegates in the order of their priority.
class TouchDispatcher {
public:
    static constexpr int maxTouches = 5;

    static TouchDispatcher& instance();

    /// Lower priorities come first. A delegate that swallows hides the touches it claims from
    /// those after it. It is not held, and must be removed before it dies.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(const TouchDelegate* delegate);

    // Input. A pointer whose id is outside 0 to 4 is ignored.

    /// Ignored for a finger that is down already.
    void press(Pointer pointer);
    /// Dropped whole when it names a finger that is not down.
    void move(std::span<const Pointer> pointers);
    void lift(Pointer pointer);
    void cancel(std::span<const Pointer> pointers);

private:
    using Call = void (TouchDelegate::*)(Touch*, TouchSet*);

    struct Handler {
        TouchDelegate* delegate = nullptr;
        bool swallowsTouches = false;
        std::vector<Ref<Touch>> claimed;
    };

    Ref<TouchSet> follow(std::span<const Pointer> pointers);
    void finish(std::span<const Pointer> pointers, Call call);

    WalkedList<Handler> handlers;
    std::array<Ref<Touch>, maxTouches> slots;
};

}  // namespace engine
