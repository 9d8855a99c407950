#include "engine/action/action.h"

#include <cmath>

namespace engine {

bool IntervalAction::initWithDuration(float seconds) {
    duration = seconds;
    return true;
}

void IntervalAction::startWithTarget(Node* node) {
    Action::startWithTarget(node);
    timeRun = 0;
    isFinished = false;
}

void IntervalAction::advance(float elapsed) {
    timeRun += elapsed;
    // Written so that a duration of NaN ends at once, as one of 0 or less does.
    isFinished = !(static_cast<float>(timeRun) < duration);
    step(isFinished ? 1.0F : static_cast<float>(timeRun / duration));
}

void MoveTo::startWithTarget(Node* node) {
    IntervalAction::startWithTarget(node);
    start = node->getPosition();
}

void MoveTo::step(float progress) {
    if (Node* const node = getTarget()) {
        node->setPosition(
            {std::lerp(start.x, end.x, progress), std::lerp(start.y, end.y, progress)});
    }
}

}  // namespace engine
