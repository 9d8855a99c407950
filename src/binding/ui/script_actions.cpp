/*
 * Registers four actions for scripts, each through a static factory. Two of them are given a
 * script function, whose target and function ids are unpacked by a wrapper, and the other two take
 * plain numbers or a colour.
 */
#include "binding/tables.h"
#include "ui/script/actions.h"

namespace binding {

using namespace vostrel;

void defineScriptActions(Api& api) {
    api.define<QXCalLuaFunc, engine::InstantAction>("QXCalLuaFunc")
        .function("actionWithLuaFunc", [](Target target, Function function) {
            return QXCalLuaFunc::actionWithLuaFunc(target.id, function.id);
        });

    // Unlike the instant action above, this one takes a duration ahead of the target and function.
    api.define<QXLuaIntervalAction, engine::IntervalAction>("QXLuaIntervalAction")
        .function("actionWithDuration", [](float duration, Target target, Function function) {
            return QXLuaIntervalAction::actionWithDuration(duration, target.id, function.id);
        });

    api.define<QXAlphaTo, engine::IntervalAction>("QXAlphaTo")
        .function("actionWithDuration", &QXAlphaTo::actionWithDuration);

    // `create` has two forms, so each wrapper spells out its parameters: four separate channels or
    // one colour value.
    api.define<QXColorTo, engine::IntervalAction>("QXColorTo")
        .function("create", [](float duration, float r, float g, float b,
                               float a) { return QXColorTo::create(duration, r, g, b, a); })
        .function("create", [](float duration, engine::ColorRGBAF color) {
            return QXColorTo::create(duration, color);
        });
}

}  // namespace binding
