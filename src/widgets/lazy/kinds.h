#pragma once

#include "widgets/lazy/scroller_with_delay_init.h"

namespace vostrel {

/// A ready-made lazy scroller: one line of slots, with touch on. Each slot of a *paged* one is a
/// page to stop at, as long as the view until a node says otherwise.
class SingleLineScroller : public QXScrollerWithDelayInit {
public:
    using QXScrollerWithDelayInit::init;
    virtual bool init(float gap, int count);
    bool setVisibleRect(const engine::RectF& rect, int x, int y, int bufferSize) override;

protected:
    SingleLineScroller(int type, bool isPaged) : type(type), isPaged(isPaged) {}

    template <class Kind>
    static Kind* create(float gap, int count) {
        auto scroller = engine::make<Kind>();
        return engine::autoreleasedIf(scroller->init(gap, count), scroller);
    }

private:
    int type;
    bool isPaged;
};

class QXHorSingleRowScroller : public SingleLineScroller {
public:
    QXHorSingleRowScroller() : SingleLineScroller(columns, false) {}
    static auto* node(float gap, int count) { return create<QXHorSingleRowScroller>(gap, count); }
};

class QXVerSingleColScroller : public SingleLineScroller {
public:
    QXVerSingleColScroller() : SingleLineScroller(rows, false) {}
    static auto* node(float gap, int count) { return create<QXVerSingleColScroller>(gap, count); }
};

class QXHorPageScroller : public SingleLineScroller {
public:
    QXHorPageScroller() : SingleLineScroller(columns, true) {}
    static auto* node(float gap, int count) { return create<QXHorPageScroller>(gap, count); }
};

class QXVerPageScroller : public SingleLineScroller {
public:
    QXVerPageScroller() : SingleLineScroller(rows, true) {}
    static auto* node(float gap, int count) { return create<QXVerPageScroller>(gap, count); }
};

}  // namespace vostrel
