#pragma once

#include "engine/action/action.h"
#include "ui/script/callbacks.h"

namespace vostrel {

/// The script function of an action. Copies of the action share it.
class LuaActionCallback {
public:
    /// False, with nothing changed, for null.
    bool initWithLuaFuncDelegate(QXLuaFunctionDelegate* value) {
        if (value) delegate = value;
        return value != nullptr;
    }

protected:
    engine::Ref<QXLuaFunctionDelegate> delegate;
};

/// Calls a script function once, when it starts.
class QXCalLuaFunc : public engine::InstantAction, public LuaActionCallback {
public:
    static QXCalLuaFunc* actionWithLuaFunc(int targetId, int functionId);
    bool initWithTarget(int targetId, int functionId);
    QXCalLuaFunc* copy() const override;

    void startWithTarget(engine::Node* node) override;
    virtual void execute();
};

/// Calls a script function with the node and the progress: with 0 when it starts, then every step.
class QXLuaIntervalAction : public engine::IntervalAction, public LuaActionCallback {
public:
    using IntervalAction::IntervalAction;
    static QXLuaIntervalAction* actionWithDuration(float duration, int targetId, int functionId);
    bool initWithDuration(float duration, int targetId, int functionId);
    QXLuaIntervalAction* copy() const override;

    void startWithTarget(engine::Node* node) override;
    void step(float progress) override;
};

/// Fades a node from the alpha that it has.
class QXAlphaTo : public engine::IntervalAction {
public:
    static QXAlphaTo* actionWithDuration(float duration, float alpha);
    bool initWithDuration(float duration, float alpha);
    QXAlphaTo* copy() const override { return actionWithDuration(getDuration(), end); }

    void startWithTarget(engine::Node* node) override;
    void step(float progress) override;

private:
    float start = 1;
    float end = 1;
};

/// Tints a node from the colour multiplier that it has.
class QXColorTo : public engine::IntervalAction {
public:
    static QXColorTo* create(float duration, float r, float g, float b, float a);
    static QXColorTo* create(float duration, const engine::ColorRGBAF& color);
    bool initWithDuration(float duration, float r, float g, float b, float a);
    QXColorTo* copy() const override { return create(getDuration(), end); }

    void startWithTarget(engine::Node* node) override;
    void step(float progress) override;

private:
    engine::ColorRGBAF start;
    engine::ColorRGBAF end;
};

}  // namespace vostrel
