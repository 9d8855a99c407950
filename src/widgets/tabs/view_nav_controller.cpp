/*
 * Ties a row of buttons to a stack of views through a shared index. A click is turned into the
 * button's index, and `changeSelectIndex` hands that to the tab control first and the stack
 * second. If scroll positions are remembered, it then stores the position of the view that was
 * left and restores that of the view now shown.
 */
#include "widgets/tabs/view_nav_controller.h"

#include "ui/event/event_types.h"
#include "widgets/grid/scroller.h"

namespace vostrel {

using namespace engine;

QXViewNavController::QXViewNavController(Node* container, Array* buttons, Array* views, int index,
                                         bool rememberScrollPos)
    : stackView(make<QXStackView>(container, views, 0)),
      tabControl(make<QXTabControl>(buttons, QXTabControl::noIndex, QXTabControl::noIndex)),
      isRememberScrollPos(rememberScrollPos) {
    // Both helpers start without showing or selecting anything; `changeSelectIndex` below brings
    // them to the same index.
    initButtons(buttons);
    changeSelectIndex(index);
}

QXViewNavController* QXViewNavController::node(Node* container, Array* buttons, Array* views,
                                               int index, bool rememberScrollPos) {
    return autoreleased<QXViewNavController>(container, buttons, views, index, rememberScrollPos);
}

void QXViewNavController::initButtons(Array* buttons) {
    for (int i = 0; buttons && i < buttons->getCount(); ++i) {
        auto* const button = buttons->getAs<QXBaseButton>(i);
        if (!button) continue;
        clickListeners->mapListener(button->getEventDispatcher(), TOUCH_EVENT_CLICK, this,
                                    &QXViewNavController::onBtnClick, 0);
    }
}

void QXViewNavController::onBtnClick(QXEvent* event) {
    // The index is looked up at each click, so buttons may change places after their listeners
    // were mapped.
    changeSelectIndex(tabControl->indexOf(event->pTargert));
}

void QXViewNavController::changeSelectIndex(int index) {
    // Listeners and nodes called during the switch may drop the last reference to the controller.
    const Ref<Object> held = this;
    tabControl->setCurrentIndex(index);
    // This must be read before the stack takes the new index.
    const int leftIndex = stackView->getCurrentShowIndex();
    stackView->setCurrentShowIndex(index);
    if (isRememberScrollPos) swapScrollPositions(leftIndex, index);
}

void QXViewNavController::swapScrollPositions(int leftIndex, int shownIndex) {
    // Saving comes before restoring, so choosing the current tab again stores its position and
    // sets the same one. The other way round, it would jump back to an older position.
    if (const auto* left = dynamic_cast<QXScroller*>(stackView->getView(leftIndex))) {
        savedPositions[leftIndex] = left->getContainerPosition();
    }
    auto* const shown = dynamic_cast<QXScroller*>(stackView->getView(shownIndex));
    const auto saved = savedPositions.find(shownIndex);
    if (shown && saved != savedPositions.end()) shown->setContainerPosition(saved->second);
}

}  // namespace vostrel
