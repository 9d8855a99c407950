#pragma once

#include <map>

#include "ui/event/event_map.h"
#include "widgets/tabs/stack_view.h"
#include "widgets/tabs/tab_control.h"

namespace vostrel {

/// A tabbed screen: a click on a button selects it and shows the view of the same index.
class QXViewNavController : public engine::Object {
public:
    /// With `rememberScrollPos`, a view that is a `QXScroller` comes back as it was left.
    QXViewNavController(engine::Node* container, engine::Array* buttons, engine::Array* views,
                        int index, bool rememberScrollPos);
    static QXViewNavController* node(engine::Node* container, engine::Array* buttons,
                                     engine::Array* views, int index, bool rememberScrollPos);

    /// Listens for clicks on these buttons, for as long as the controller lives.
    void initButtons(engine::Array* buttons);
    void onBtnClick(QXEvent* event);

    /// An index without a tab unselects the buttons, and one without a view leaves the view shown.
    void changeSelectIndex(int index);
    void changeNav(QXBaseButton* button) { changeSelectIndex(tabControl->indexOf(button)); }

    int getCurrentSelectIndex() const { return stackView->getCurrentShowIndex(); }
    QXStackView* getStackView() const { return stackView; }
    QXTabControl* getTabControl() const { return tabControl; }

private:
    void swapScrollPositions(int leftIndex, int shownIndex);

    engine::Ref<QXStackView> stackView;
    engine::Ref<QXTabControl> tabControl;
    bool isRememberScrollPos;
    std::map<int, engine::PointF> savedPositions;
    engine::Ref<QXEventMap> clickListeners = engine::make<QXEventMap>();
};

}  // namespace vostrel
