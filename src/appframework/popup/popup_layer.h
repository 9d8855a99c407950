#pragma once

#include <vector>

#include "appframework/popup/popup.h"

namespace vostrel {

/// A queue of popups. One shows only when it outranks the one shown last, or -1 when none is
/// shown; a negative priority therefore never does.
class PopupLayer : public engine::Node {
public:
    static PopupLayer* node() { return engine::autoreleased<PopupLayer>(); }
    static bool sortFunc(const AbstractPopup* first, const AbstractPopup* second) {
        return first->getPriority() > second->getPriority();
    }

    /// A popup that waits or shows already is not queued again.
    virtual void showPopup(AbstractPopup* popup);
    /// Only a popup that shows. One that waits stays in the queue and shows when its turn comes.
    virtual void removePopup(AbstractPopup* popup);
    /// Shows the best waiting popup, if it may; one at most.
    virtual void checkPopupShow();

    /// Set it when the layer's origin is at the window's centre already: popups then keep their
    /// own position instead of being moved there.
    virtual bool getOriginAtCenter() const { return originAtCenter; }
    virtual void setOriginAtCenter(bool value) { originAtCenter = value; }

protected:
    void onChildRemoved(engine::Node& child) override;

private:
    bool originAtCenter = false;
    std::vector<engine::Ref<AbstractPopup>> waiting;
    std::vector<engine::Ref<AbstractPopup>> shown;  ///< The newest last.
};

}  // namespace vostrel
