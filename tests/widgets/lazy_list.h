/*
 * Gives the tests of lazy scrollers a fixture that builds a horizontal or a vertical list on the
 * stage and moves it along its axis. A test has to build a list first, since the rest works on the
 * one built last; it may then fill the slots and scroll. Distances are given as travel, which
 * grows towards the end on either axis.
 */
#pragma once

#include "widgets/lazy/kinds.h"
#include "widgets/lists.h"

namespace support {

/// A lazy scroller on the stage.
class LazyList : public EitherAxis {
protected:
    using Scroller = vostrel::QXScrollerWithDelayInit;

    /// A free list of empty slots, each 100 long.
    void buildList(int count, float gap = 0) {
        show(axis.pick<Scroller*>(vostrel::QXHorSingleRowScroller::node(gap, count),
                                  vostrel::QXVerSingleColScroller::node(gap, count)));
        list->setDefaultElementWidth(axis.pick(100.0F, 300.0F));
        list->setDefaultElementHeight(axis.pick(300.0F, 100.0F));
    }
    /// Empty pages, each as long as the view.
    void buildPages(int count, float gap = 0) {
        show(axis.pick<Scroller*>(vostrel::QXHorPageScroller::node(gap, count),
                                  vostrel::QXVerPageScroller::node(gap, count)));
    }

    engine::Node* slotNode(float length = 100) const {
        return box(axis.pick(length, 300.0F), axis.pick(300.0F, length));
    }
    void fill() {
        for (int i = 0; i < list->getElementCount(); ++i) list->insertElement(slotNode(), i, false);
    }

    float travel() const { return axis.backward(list->getScrollDistance()); }
    void jumpTo(float to) { list->setScrollDistance(axis.backward(to)); }

    Scroller* list = nullptr;

private:
    void show(Scroller* scroller) {
        // A test may build several lists in turn, and an old one left here would still lie under
        // the finger.
        if (list) list->removeFromParent(true);
        list = stage.add(scroller);
        list->setVisibleRect(view, 0, 0, 0);
    }
};

}  // namespace support
