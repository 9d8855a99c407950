#pragma once

#include "appframework/mvc/mediator.h"
#include "appframework/popup/event_data.h"
#include "appframework/popup/popup_layer.h"

namespace vostrel {

/// Shows its view, a popup, on a popup layer, and ends when the popup closes.
class AbstractPopupMediator : public QXMediator {
public:
    static constexpr const char* ClassNameReflex = "AbstractPopupMediator";
    virtual const char* getClassName() const { return ClassNameReflex; }

    void userInject() override;
    void onRegister() override;

    /// Needs the popup layer set.
    virtual void showPopup();
    virtual void closePopup(engine::Object* sender);

    virtual void setData(BaseEventData* value) { data = value; }
    /// For subclasses whose popup needs only a number.
    virtual void setData(int /*value*/) {}

    virtual PopupLayer* getPopupLayer() const { return popupLayer; }
    virtual void setPopupLayer(PopupLayer* layer) { popupLayer = layer; }
    virtual AbstractPopup* getPopup() const { return popup; }
    virtual void setPopup(AbstractPopup* value) { popup = value; }

protected:
    engine::Ref<BaseEventData> data;

private:
    engine::Weak<PopupLayer> popupLayer;
    engine::Weak<AbstractPopup> popup;
};

}  // namespace vostrel
