#pragma once

#include "appframework/mvc/actor.h"
#include "appframework/mvc/mediator_map.h"

namespace vostrel {

/// Stands between one view and the application's events.
class QXMediator : public IQXHaveObjectGetter, public QXHaveEventMap {
public:
    void sysInject() override { dispatcher = fetch<IQXEventDispatcher>("IQXEventDispatcher"); }
    virtual void injevtView(engine::Object* value) { view = value; }
    virtual engine::Object* getView() const { return view; }

    virtual void onRegister() = 0;
    /// Takes the mediator's listeners back and lets go of the view.
    virtual void onRemove() {
        if (eventMap) eventMap->unmapListeners();
        view = nullptr;
    }

    /// Null when the injector has none.
    IQXMediatorMap* getMediatorMap() {
        if (!mediatorMap) mediatorMap = fetch<IQXMediatorMap>("IQXMediatorMap").get();
        return mediatorMap;
    }

private:
    engine::Ref<engine::Object> view;
    engine::Weak<IQXMediatorMap> mediatorMap;
};

}  // namespace vostrel
