#pragma once

#include "engine/core/collections.h"
#include "engine/scene/node.h"

namespace vostrel {

/// Shows one view of a list at a time, as the only child of a container node. A view that is left
/// keeps its actions.
class QXStackView : public engine::Object {
public:
    /// Shows nothing yet. The array is shared, not copied.
    QXStackView(engine::Node* container, engine::Array* views, int index)
        : currentShowIndex(index), stackViews(views), viewContainer(container) {}
    static QXStackView* node(engine::Node* container, engine::Array* views, int index) {
        return engine::autoreleased<QXStackView>(container, views, index);
    }

    int getCurrentShowIndex() const { return currentShowIndex; }
    /// An index without a view that the container can show is kept all the same, and leaves the
    /// container empty: a tab without a page shows no page.
    void setCurrentShowIndex(int index);
    void setCurrentShowView(engine::Node* view);
    /// Attaches the current view anew, or empties the container when the index has no view.
    void refreshContainer();

    engine::Array* getViews() const { return stackViews; }
    void setViews(engine::Array* views) { stackViews = views; }
    /// Null unless the list has a node there that the container can show.
    engine::Node* getView(int index) const;

    /// An index of -1 stands for the end. The view shown stays, unless it is the first and the new
    /// one goes before it.
    void addElement(engine::Node* view, int index = -1);
    /// The view shown stays, unless it is the one removed.
    void removeElement(int index);
    /// The index shown stays, so removing an earlier view shows the next one.
    void removeElement(engine::Node* view);

private:
    int getCount() const { return stackViews ? stackViews->getCount() : 0; }
    void removeAndShow(int removedIndex, int shownIndex);
    void show(engine::Node* view);

    int currentShowIndex;
    engine::Ref<engine::Array> stackViews;
    engine::Weak<engine::Node> viewContainer;
};

}  // namespace vostrel
