// A step of a long lazy list at its far end, against the same step in a short one.
#include <benchmark/benchmark.h>

#include "shared.h"
#include "widgets/lazy/kinds.h"

namespace {

constexpr float slotLength = 100;
constexpr float viewLength = 300;

/// Each step moves the list by one slot, back and forth. The list checks its slots one move late,
/// so every second step looks anew for the slots in view and for a missing one.
void scrollAtFarEnd(benchmark::State& state, int count) {
    support::Stage& stage = bench::stage();
    auto* const list = stage.add(vostrel::QXVerSingleColScroller::node(0, count));
    list->setDefaultElementWidth(viewLength);
    list->setDefaultElementHeight(slotLength);
    list->setVisibleRect({{0, 0}, {viewLength, viewLength}}, 0, 0, 0);
    for (int i = 0; i < count; ++i) {
        auto* const slot = engine::Node::create();
        slot->setContentSize({viewLength, slotLength});
        list->insertElement(slot, i, false);
    }
    list->refresh(true);
    const float farEnd = static_cast<float>(count) * slotLength - viewLength;
    list->setScrollDistance(farEnd);
    bench::drawFrame();
    bool isBack = false;
    for (auto _ : state) {
        isBack = !isBack;
        list->setScrollDistance(isBack ? farEnd - slotLength : farEnd);
    }
    state.counters["shown"] = list->getRenderEndIndex() - list->getRenderStartIndex();
    state.counters["first shown"] = list->getRenderStartIndex();
    list->removeFromParent(true);
}

void longList(benchmark::State& state) {
    scrollAtFarEnd(state, 10000);
}
void shortList(benchmark::State& state) {
    scrollAtFarEnd(state, 100);
}

BENCHMARK(longList)->Name("scroll/10000");
BENCHMARK(shortList)->Name("scroll/100");

}  // namespace
