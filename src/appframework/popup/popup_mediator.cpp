/*
 * Ties a popup to its mediator: the popup's close request comes back here, which takes it off the
 * layer and ends the mediator.
 */
#include "appframework/popup/popup_mediator.h"

namespace vostrel {

void AbstractPopupMediator::userInject() {
    popup = dynamic_cast<AbstractPopup*>(getView());
    if (popup) popup->eventDispatcher = dispatcher.get();
}

void AbstractPopupMediator::onRegister() {
    if (popup) popup->setCloseListener(this, &AbstractPopupMediator::closePopup);
}

void AbstractPopupMediator::showPopup() {
    if (popupLayer) popupLayer->showPopup(popup);
}

void AbstractPopupMediator::closePopup(engine::Object* /*sender*/) {
    data = nullptr;
    if (popupLayer) popupLayer->removePopup(popup);
    // Comes last, as it drops the map's references to this mediator and its view.
    if (IQXMediatorMap* const map = getMediatorMap()) map->removeMediatorByView(getView());
}

}  // namespace vostrel
