#include "engine/action/ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr int maxNesting = 16;

}  // namespace

bool EaseAction::initWithAction(IntervalAction* action) {
    int nesting = 0;
    for (auto* ease = dynamic_cast<EaseAction*>(action); ease;
         ease = dynamic_cast<EaseAction*>(ease->inner.get())) {
        if (ease == this || ++nesting > maxNesting) return false;
    }
    if (!action) return false;
    inner = action;
    return initWithDuration(action->getDuration());
}

void EaseAction::startWithTarget(Node* node) {
    IntervalAction::startWithTarget(node);
    if (inner) inner->startWithTarget(node);
}

void EaseAction::stop() {
    if (inner) inner->stop();
    IntervalAction::stop();
}

void EaseAction::step(float progress) {
    if (const auto held = inner) held->step(ease(progress));
}

EaseIn* EaseIn::create(IntervalAction* action, float rate) {
    auto ease = make<EaseIn>(rate);
    return autoreleasedIf(ease->initWithAction(action), ease);
}

float EaseIn::ease(float progress) const {
    return std::pow(progress, rate);
}

EaseExponentialOut* EaseExponentialOut::create(IntervalAction* action) {
    auto ease = make<EaseExponentialOut>();
    return autoreleasedIf(ease->initWithAction(action), ease);
}

float EaseExponentialOut::ease(float progress) const {
    return progress >= 1 ? 1 : 1 - std::exp2(-10 * progress);
}

}  // namespace engine
