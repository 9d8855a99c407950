#include "ui/script/actions.h"

#include <cmath>

namespace vostrel {

QXCalLuaFunc* QXCalLuaFunc::actionWithLuaFunc(int targetId, int functionId) {
    auto action = engine::make<QXCalLuaFunc>();
    return autoreleasedIf(action->initWithTarget(targetId, functionId), action);
}

bool QXCalLuaFunc::initWithTarget(int targetId, int functionId) {
    return initWithLuaFuncDelegate(QXLuaFunctionDelegate::takeOver(targetId, functionId));
}

QXCalLuaFunc* QXCalLuaFunc::copy() const {
    auto* const action = engine::autoreleased<QXCalLuaFunc>();
    action->delegate = delegate;
    return action;
}

void QXCalLuaFunc::startWithTarget(engine::Node* node) {
    InstantAction::startWithTarget(node);
    execute();
}

void QXCalLuaFunc::execute() {
    if (delegate && delegate->isCallable()) {
        engine::scriptEngine()->executeQXLuaActionFunc(delegate->targetId, delegate->functionId);
    }
}

QXLuaIntervalAction* QXLuaIntervalAction::actionWithDuration(float duration, int targetId,
                                                             int functionId) {
    auto action = engine::make<QXLuaIntervalAction>();
    return autoreleasedIf(action->initWithDuration(duration, targetId, functionId), action);
}

bool QXLuaIntervalAction::initWithDuration(float duration, int targetId, int functionId) {
    return IntervalAction::initWithDuration(duration) &&
           initWithLuaFuncDelegate(QXLuaFunctionDelegate::takeOver(targetId, functionId));
}

QXLuaIntervalAction* QXLuaIntervalAction::copy() const {
    auto* const action = engine::autoreleased<QXLuaIntervalAction>(getDuration());
    action->delegate = delegate;
    return action;
}

void QXLuaIntervalAction::startWithTarget(engine::Node* node) {
    IntervalAction::startWithTarget(node);
    step(0);
}

void QXLuaIntervalAction::step(float progress) {
    const engine::Ref node = getTarget();
    if (node && delegate && delegate->isCallable()) {
        engine::scriptEngine()->executeNodeCallback(delegate->targetId, delegate->functionId, node,
                                                    progress);
    }
}

QXAlphaTo* QXAlphaTo::actionWithDuration(float duration, float alpha) {
    auto action = engine::make<QXAlphaTo>();
    return autoreleasedIf(action->initWithDuration(duration, alpha), action);
}

bool QXAlphaTo::initWithDuration(float duration, float alpha) {
    end = alpha;
    return IntervalAction::initWithDuration(duration);
}

void QXAlphaTo::startWithTarget(engine::Node* node) {
    IntervalAction::startWithTarget(node);
    start = node->getAlpha();
}

void QXAlphaTo::step(float progress) {
    if (engine::Node* const node = getTarget()) node->setAlpha(std::lerp(start, end, progress));
}

QXColorTo* QXColorTo::create(float duration, float r, float g, float b, float a) {
    auto action = engine::make<QXColorTo>();
    return autoreleasedIf(action->initWithDuration(duration, r, g, b, a), action);
}

QXColorTo* QXColorTo::create(float duration, const engine::ColorRGBAF& color) {
    return create(duration, color.r, color.g, color.b, color.a);
}

bool QXColorTo::initWithDuration(float duration, float r, float g, float b, float a) {
    end = {r, g, b, a};
    return IntervalAction::initWithDuration(duration);
}

void QXColorTo::startWithTarget(engine::Node* node) {
    IntervalAction::startWithTarget(node);
    start = node->getColorMultiplier();
}

void QXColorTo::step(float progress) {
    if (engine::Node* const node = getTarget()) {
        node->setColorMultiplier(
            {std::lerp(start.r, end.r, progress), std::lerp(start.g, end.g, progress),
             std::lerp(start.b, end.b, progress), std::lerp(start.a, end.a, progress)});
    }
}

}  // namespace vostrel
