#pragma once

#include "engine/action/action.h"

namespace engine {

/// Runs another action for the same duration, with its progress bent by a curve.
class EaseAction : public IntervalAction {
public:
    /// Wraps another action from now on. False for null, and for eases nested in a circle or
    /// absurdly deep.
    bool initWithAction(IntervalAction* action);

    void startWithTarget(Node* node) override;
    void stop() override;
    void step(float progress) override;

protected:
    /// Maps 0 to 0 and 1 to 1.
    virtual float ease(float progress) const = 0;
    IntervalAction* copyInner() const { return inner ? inner->copy() : nullptr; }

private:
    Ref<IntervalAction> inner;
};

/// Raises the progress to the power of `rate`.
class EaseIn : public EaseAction {
public:
    explicit EaseIn(float rate) : rate(rate) {}
    static EaseIn* create(IntervalAction* action, float rate);
    EaseIn* copy() const override { return create(copyInner(), rate); }

private:
    float ease(float progress) const override;

    float rate;
};

/// Starts fast and halves what is left every tenth of the time.
class EaseExponentialOut : public EaseAction {
public:
    static EaseExponentialOut* create(IntervalAction* action);
    EaseExponentialOut* copy() const override { return create(copyInner()); }

private:
    float ease(float progress) const override;
};

}  // namespace engine
