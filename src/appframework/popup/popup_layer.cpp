#include "appframework/popup/popup_layer.h"

#include <algorithm>

#include "engine/scene/director.h"

namespace vostrel {

void PopupLayer::showPopup(AbstractPopup* popup) {
    const auto isIn = [&](const auto& list) { return std::count(list.begin(), list.end(), popup); };
    if (!popup || isIn(waiting) || isIn(shown)) return;
    waiting.emplace_back(popup);
    checkPopupShow();
}

void PopupLayer::removePopup(AbstractPopup* popup) {
    const engine::Ref held = popup;
    if (std::erase(shown, popup) == 0) return;
    removeChild(popup, true);
    checkPopupShow();
}

// A shown popup may also leave without `removePopup`: one that closes itself once its mediator has
// ended, `removeFromParent`, the layer's `removeAllChildren`. Counted as shown still, it would hold
// back every later popup of its priority or lower.
void PopupLayer::onChildRemoved(engine::Node& child) {
    if (std::erase_if(shown, [&](const auto& popup) { return popup.get() == &child; }) == 0) return;
    checkPopupShow();
}

void PopupLayer::checkPopupShow() {
    if (waiting.empty()) return;
    std::ranges::stable_sort(waiting, sortFunc);
    const int bar = shown.empty() ? -1 : shown.back()->getPriority();
    if (waiting.front()->getPriority() <= bar) return;

    const auto popup = waiting.front();
    waiting.erase(waiting.begin());
    shown.push_back(popup);
    addChild(popup, popup->getPriority());
    // Refused, as one with another parent is: counted as shown, it would hold back the rest.
    if (popup->getParent() != this) {
        std::erase(shown, popup);
        return;
    }
    if (originAtCenter) return;
    const engine::SizeF window = engine::Director::instance().getWindowSize();
    popup->setPosition({window.width / 2, window.height / 2});
}

}  // namespace vostrel
