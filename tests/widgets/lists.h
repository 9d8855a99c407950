#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "engine/core/collections.h"
#include "support/matchers.h"
#include "support/stage.h"
#include "ui/event/dispatcher_center.h"
#include "ui/touch/touch_delegate.h"
#include "widgets/axis.h"

// What the tests of layouts, scrollers and tabs share.
namespace support {

inline constexpr int hugeInt = std::numeric_limits<int>::max();

inline engine::Node* box(float width, float height) {
    auto* const node = engine::Node::create();
    node->setContentSize({width, height});
    return node;
}

inline engine::Array* boxes(int count, float width, float height) {
    auto* const array = engine::Array::create();
    while (array->getCount() < count) array->add(box(width, height));
    return array;
}

/// Notes the events of one type that an object sends: their number, or 0 for those without one.
class Heard : public engine::Object {
public:
    Heard(engine::Object* sender, int type) {
        QXObjectEventDispathcerCenter::instance()
            ->createOrGetEventDispatcherByNode(sender)
            ->addEventListener(type, this, &Heard::hear, 0);
    }

    std::vector<int> values;
    std::function<void(int)> answer;

private:
    void hear(QXEvent* event) {
        const auto* const number = dynamic_cast<QXEventInt*>(event);
        const int value = number ? number->intData : 0;
        values.push_back(value);
        if (answer) answer(value);
    }
};

/// Runs a test for a horizontal and for a vertical list, which fills a stage of 300 by 300 that
/// has a touch router. Lengths are in travel, so the same numbers serve both.
class EitherAxis : public testing::TestWithParam<bool> {
protected:
    static constexpr engine::RectF view{{0, 0}, {300, 300}};

    EitherAxis() { stage.add(vostrel::QXTouchDelegate::instance()); }

    /// Puts the finger down this far from the start of the view, in its middle.
    void press(float fromStart) {
        finger = axis.point(axis.pick(fromStart, 300 - fromStart), 150);
        stage.press(finger);
    }
    /// Drags the content forward, or back for a negative length, in one step.
    void pull(float travel, float sideways = 0) {
        finger = finger + axis.point(axis.backward(travel), sideways);
        stage.drag(finger);
    }
    void lift() { stage.lift(finger); }

    const vostrel::Axis axis{GetParam()};
    Stage stage{300, 300};
    engine::PointF finger;
};

inline std::string axisName(const testing::TestParamInfo<bool>& info) {
    return info.param ? "Horizontal" : "Vertical";
}

}  // namespace support
