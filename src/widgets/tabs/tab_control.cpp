/*
 * Holds the index of the selected button and copies it into the selected flag of each button in
 * the list. `setCurrentIndex` stores an index and lets `refreshStatus` repair it, while
 * `changeSelected` accepts only an index in the list and announces a change. Adding, removing and
 * swapping buttons adjust the index to the shifted list.
 */
#include "widgets/tabs/tab_control.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "widgets/announce.h"

namespace vostrel {

using namespace engine;

QXTabControl::QXTabControl(Array* buttons, int current, int fallback)
    : tabButtons(buttons), currentIndex(current), defaultIndex(fallback) {
    refreshStatus();
}

QXBaseButton* QXTabControl::getBtnByIndex(int index) const {
    return tabButtons ? tabButtons->getAs<QXBaseButton>(index) : nullptr;
}

int QXTabControl::indexOf(const Object* button) const {
    return tabButtons ? tabButtons->indexOf(button) : noIndex;
}

void QXTabControl::markButtons() {
    for (int i = 0; i < getCount(); ++i) {
        if (QXBaseButton* const button = getBtnByIndex(i)) button->setIsSelected(i == currentIndex);
    }
}

void QXTabControl::refreshStatus() {
    markButtons();
    // A default that names no button either is ignored by `changeSelected`, so the invalid index
    // stays and no button is marked.
    if (!hasIndex(currentIndex) && currentIndex != allUnselected) changeSelected(defaultIndex);
}

void QXTabControl::changeSelected(int index) {
    if (!hasIndex(index)) return;
    if (index != currentIndex) announce(*this, EVT_TABCONTROL_CHANGE_SELECT, index);
    currentIndex = index;
    markButtons();
}

void QXTabControl::setCurrentIndex(int index) {
    currentIndex = index;
    refreshStatus();
}

int QXTabControl::addElement(QXBaseButton* button, int index) {
    if (!button) return noIndex;
    if (!tabButtons) tabButtons = make<Array>();
    index = index == -1 ? getCount() : std::clamp(index, 0, getCount());
    tabButtons->insert(button, index);
    // With 2 selected, inserting at 1 makes it 3, the same button. The negative markers are below
    // any insert position and are not shifted.
    if (currentIndex >= index) setCurrentIndex(saturate(currentIndex + 1.0));
    return index;
}

void QXTabControl::removeElement(int index) {
    // Only this method reads -1 as the end. `removeAt` does not, so a search for a button that
    // answers `noIndex` removes nothing.
    removeAt(index == -1 ? getCount() - 1 : index);
}

void QXTabControl::removeAt(int index) {
    if (!hasIndex(index)) return;
    tabButtons->removeAt(index);
    // With 2 selected and a default of 0, removing 2 sets -1, and the refresh then selects 0 with
    // an event. If the default itself goes, its number is kept and selects the button that moves
    // up into it.
    if (index == currentIndex) setCurrentIndex(index == defaultIndex ? index : noIndex);
}

void QXTabControl::removeAllElements() {
    if (tabButtons) tabButtons->clear();
}

void QXTabControl::exchangeElements(int first, int second) {
    if (!hasIndex(first) || !hasIndex(second)) return;
    tabButtons->swap(first, second);
    // The selected flag travels with its button, so only the index has to follow.
    if (currentIndex == first) {
        currentIndex = second;
    } else if (currentIndex == second) {
        currentIndex = first;
    }
}

}  // namespace vostrel
