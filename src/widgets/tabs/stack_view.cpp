/*
 * Keeps a list of views and an index, and puts the view at that index into the container. Every
 * change of index or list ends in `show`, which empties the container before it attaches the new
 * view. Adding and removing first correct the index, because the list shifts under it.
 */
#include "widgets/tabs/stack_view.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "widgets/members.h"

namespace vostrel {

using namespace engine;

Node* QXStackView::getView(int index) const {
    Node* const view = stackViews ? stackViews->getAs<Node>(index) : nullptr;
    return !viewContainer || canHold(*viewContainer, view) ? view : nullptr;
}

void QXStackView::show(Node* view) {
    const Ref<Node> container = viewContainer.get();
    if (!container) return;
    // Emptying the container may release the view that is about to be attached, or this object.
    const Ref<Object> held[] = {this, view};
    container->removeAllChildren(false);
    // A null view is refused here, which leaves the container empty.
    moveInto(*container, view, false);
}

void QXStackView::setCurrentShowIndex(int index) {
    Node* const view = getView(index);
    if (view && index == currentShowIndex && view->getParent()) return;
    currentShowIndex = index;
    show(view);
}

void QXStackView::setCurrentShowView(Node* view) {
    if (stackViews) setCurrentShowIndex(stackViews->indexOf(view));
}

void QXStackView::refreshContainer() {
    show(getView(currentShowIndex));
}

void QXStackView::addElement(Node* view, int index) {
    if (!view) return;
    if (!stackViews) stackViews = make<Array>();
    index = index == -1 ? getCount() : std::clamp(index, 0, getCount());

    if (getCount() == 0) {
        currentShowIndex = 0;
    } else if (currentShowIndex >= index && currentShowIndex > 0) {
        // With 2 shown, inserting at 1 moves the shown view to 3. The sum is made in double, so
        // the largest int does not overflow.
        currentShowIndex = saturate(currentShowIndex + 1.0);
    }
    stackViews->insert(view, index);
    refreshContainer();
}

void QXStackView::removeElement(int index) {
    if (index == -1) index = getCount() - 1;
    // With 3 shown, removing 1 gives 2, the same view at its new place. Removing 3 itself also
    // gives 2, the view before it.
    const bool movesDown = index <= currentShowIndex && currentShowIndex > 0;
    removeAndShow(index, movesDown ? currentShowIndex - 1 : currentShowIndex);
}

void QXStackView::removeElement(Node* view) {
    if (stackViews) removeAndShow(stackViews->indexOf(view), currentShowIndex);
}

void QXStackView::removeAndShow(int removedIndex, int shownIndex) {
    if (!stackViews || !stackViews->hasIndex(removedIndex)) return;
    stackViews->removeAt(removedIndex);
    // Removing the last view of the list leaves a count of 0 and so an index of -1.
    currentShowIndex = std::min(shownIndex, getCount() - 1);
    show(getView(currentShowIndex));
}

}  // namespace vostrel
