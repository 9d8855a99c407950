#pragma once

#include <vector>

#include "widgets/layout/layout_base.h"

namespace vostrel {

/// A layout of numbered slots. An empty slot takes a default size, so the whole can be measured
/// before its nodes exist. There are at most `maxMemberCount` slots.
class QXLayoutWithDelayInit : public QXLayoutBase {
public:
    /// The layout starts without slots, whatever `count` says: scripts rely on appending to it.
    static QXLayoutWithDelayInit* node(int type, float maxSize, float hGap, float vGap,
                                       float defaultWidth, float defaultHeight, int wrapMode = 1,
                                       int count = 0);
    using QXLayoutBase::init;
    virtual bool init(int type, float maxSize, float hGap, float vGap, float defaultWidth,
                      float defaultHeight, int wrapMode, int count);

    /// Fills a slot in place of what it held; null empties it. A negative index appends a slot, and
    /// one past the end adds slots up to it. False if the slot holds this node already.
    bool insertElement(engine::Node* element, int index, bool refreshNow) override;
    using QXLayoutBase::removeElement;
    /// Empties a slot. With `shift` the slot itself goes, and the later ones move down.
    virtual bool removeElement(engine::Node* element, bool refreshNow, bool shift);
    virtual bool removeElementByIndex(int index, bool refreshNow, bool shift);
    virtual bool removeAllExistElement(bool resetCount);

    int getElementCount() const override { return static_cast<int>(slotElements.size()); }
    virtual int getElementMaxCount() const { return getElementCount(); }
    virtual void setElementMaxCount(int count);
    engine::Node* getElementAtIndex(int index) const override { return getActualElement(index); }
    /// Null for an empty slot, and for one that does not exist.
    virtual engine::Node* getActualElement(int index) const;

    /// The size of an empty slot. While a side is 0, the next node inserted gives both.
    float getDefaultElementWidth() const { return defaultElementSize.width; }
    void setDefaultElementWidth(float width) { change(defaultElementSize.width, width); }
    float getDefaultElementHeight() const { return defaultElementSize.height; }
    void setDefaultElementHeight(float height) { change(defaultElementSize.height, height); }

    /// Once a side is above 0, the size of every slot, whatever it holds.
    virtual float getFixedWidth() const { return fixedSize.width; }
    virtual void setFixedWidth(float width) { change(fixedSize.width, width); }
    virtual float getFixedHeight() const { return fixedSize.height; }
    virtual void setFixedHeight(float height) { change(fixedSize.height, height); }

    /// Only kept for scripts.
    virtual bool getIgnoreActualElmentSize() const { return ignoreActualElmentSize; }
    virtual void setIgnoreActualElmentSize(bool value) { change(ignoreActualElmentSize, value); }

protected:
    bool hasSlot(int index) const { return index >= 0 && index < getElementCount(); }
    void getElementRect(engine::Node* element, engine::RectF& rect) const override;

    engine::SizeF defaultElementSize;

private:
    template <class T>
    void change(T& setting, T value) {
        if (std::exchange(setting, value) != value) markDirty();
    }

    void emptySlot(int index);
    void emptySlotsFrom(int first);

    bool ignoreActualElmentSize = false;
    engine::SizeF fixedSize;
    std::vector<engine::Ref<engine::Node>> slotElements;
};

}  // namespace vostrel
