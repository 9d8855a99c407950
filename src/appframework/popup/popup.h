#pragma once

#include "engine/scene/layer.h"
#include "ui/event/event_dispatcher.h"

namespace vostrel {

/// A layer that takes every touch from the handlers below it. The touch router, at -128, still
/// comes before any popup of a priority up to 128.
class AbstractPopup : public engine::Layer {
public:
    /// Tells the close listener, or without one leaves the parent.
    virtual void closePopup(engine::Object* sender);
    /// The target is not held; it is called with the popup.
    virtual void setCloseListener(engine::Object* target, Selector<engine::Object*> selector);
    virtual void removeFromParentAndCleanup(bool withCleanup) { removeFromParent(withCleanup); }

    /// The higher shows in front, and hears of touches first.
    virtual int getPriority() const { return priority; }
    virtual void setPriority(int value) { priority = value; }
    virtual int getTouchPriority() const;

    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch*, engine::TouchSet*) override { return true; }

    engine::Weak<IQXEventDispatcher> eventDispatcher;  ///< Its mediator's.

private:
    int priority = 0;
    engine::Weak<engine::Object> closeTarget;
    Selector<engine::Object*> closeSelector;
};

}  // namespace vostrel
