#pragma once

#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace engine {

/// Changes a node over time. `Node::runAction` starts it.
class Action : public Object {
public:
    /// An action like this one that has not started, with a pending release.
    virtual Action* copy() const = 0;

    /// Null unless the action is running.
    Node* getTarget() const { return target; }
    virtual void startWithTarget(Node* node) { target = node; }
    virtual void stop() { target = nullptr; }

    virtual void advance(float elapsed) = 0;
    virtual bool isDone() const = 0;

private:
    Weak<Node> target;
};

/// Does its work when it starts.
class InstantAction : public Action {
public:
    void advance(float /*elapsed*/) override {}
    bool isDone() const override { return true; }
};

/// Runs for a while, and is stepped with its progress every frame; the last step is at 1 exactly.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration = 0) : duration(duration) {}
    bool initWithDuration(float seconds);
    IntervalAction* copy() const override = 0;

    float getDuration() const { return duration; }

    void startWithTarget(Node* node) override;
    void advance(float elapsed) override;
    bool isDone() const override { return isFinished; }
    virtual void step(float progress) = 0;

private:
    float duration;
    double timeRun = 0;
    bool isFinished = false;
};

class MoveTo : public IntervalAction {
public:
    MoveTo(float duration, PointF end) : IntervalAction(duration), end(end) {}
    static MoveTo* create(float duration, PointF end) {
        return autoreleased<MoveTo>(duration, end);
    }
    MoveTo* copy() const override { return create(getDuration(), end); }

    void startWithTarget(Node* node) override;
    void step(float progress) override;

private:
    PointF start;
    PointF end;
};

}  // namespace engine
