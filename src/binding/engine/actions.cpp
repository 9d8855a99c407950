/*
 * Registers the actions and their hierarchy for scripts. Only the three concrete ones, MoveTo,
 * EaseIn and EaseExponentialOut, get a `create`; the others only give a type its place, so that
 * `isA` can climb from EaseIn to Object.
 */
#include "binding/tables.h"
#include "engine/action/ease.h"

namespace binding {

using namespace engine;

void defineActions(Api& api) {
    api.define<Action, Object>("Action");
    api.define<InstantAction, Action>("InstantAction");
    api.define<IntervalAction, Action>("IntervalAction");
    api.define<EaseAction, IntervalAction>("EaseAction");

    api.define<MoveTo, IntervalAction>("MoveTo").function("create", &MoveTo::create);
    api.define<EaseIn, EaseAction>("EaseIn").function("create", &EaseIn::create);
    api.define<EaseExponentialOut, EaseAction>("EaseExponentialOut")
        .function("create", &EaseExponentialOut::create);
}

}  // namespace binding
