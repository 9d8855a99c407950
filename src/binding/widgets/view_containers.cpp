#include "binding/tables.h"
#include "widgets/tabs/view_nav_controller.h"

namespace binding {
namespace {

using namespace engine;
using vostrel::QXBaseButton;
using Stack = vostrel::QXStackView;
using Tabs = vostrel::QXTabControl;
using Navigation = vostrel::QXViewNavController;

void defineStackView(Api& api) {
    api.define<Stack, Object>("QXStackView", Collected)
        .deleter()
        .constructor<Node*, Array*, int>()
        .function("node", &Stack::node)
        .method("addElement", &Stack::addElement, Defaults{-1})
        .method("removeElement", [](Stack& stack, int index) { stack.removeElement(index); })
        .method(
            "removeElement", [](Stack& stack, Node* view) { stack.removeElement(view); }, OrNil{1})
        .method("setViews", &Stack::setViews)
        .method("getViews", &Stack::getViews)
        .method("setCurrentShowIndex", &Stack::setCurrentShowIndex)
        .method("setCurrentShowView", &Stack::setCurrentShowView)
        .method("getCurrentShowIndex", &Stack::getCurrentShowIndex)
        .method("refreshContainer", &Stack::refreshContainer);
}

void defineTabControl(Api& api) {
    api.define<Tabs, Object>("QXTabControl", Collected)
        .method("addElement", &Tabs::addElement, Defaults{-1})
        .method(
            "removeElement", [](Tabs& tabs, int index) { tabs.removeElement(index); }, Defaults{-1})
        .method(
            "removeElement", [](Tabs& tabs, Object* button) { tabs.removeElement(button); },
            OrNil{1})
        .method("removeAllElements", &Tabs::removeAllElements)
        .method("exchangeElements", &Tabs::exchangeElements)
        .method("changeSelected", [](Tabs& tabs, int index) { tabs.changeSelected(index); })
        .method(
            "changeSelected", [](Tabs& tabs, QXBaseButton* button) { tabs.changeSelected(button); },
            OrNil{1})
        .method("unselectAll", &Tabs::unselectAll)
        .method("setDefaultIndex", &Tabs::setDefaultIndex)
        .method("getDefaultIndex", &Tabs::getDefaultIndex)
        .method("setCurrentIndex", &Tabs::setCurrentIndex)
        .method("getCurrentIndex", &Tabs::getCurrentIndex)
        .method("setButtons", &Tabs::setButtons)
        .method("getBtnByIndex", &Tabs::getBtnByIndex)
        .method("getButtons", &Tabs::getButtons)
        .method("refreshStatus", &Tabs::refreshStatus)
        .constructor<>()
        .constructor<Array*, int, int>(OrNil{1}, Defaults{-1, -1})
        .deleter()
        .function(
            "node",
            [](Array* buttons, int current, int fallback) {
                return Tabs::node(buttons, current, fallback);
            },
            OrNil{1}, Defaults{-1, -1})
        .function("node", [] { return Tabs::node(); });
}

void defineNavigation(Api& api) {
    api.define<Navigation, Object>("QXViewNavController", Collected)
        .constructor<Node*, Array*, Array*, int, bool>()
        .deleter()
        .function("node", &Navigation::node)
        .method("changeSelectIndex", &Navigation::changeSelectIndex)
        .method("changeNav", &Navigation::changeNav)
        .method("getCurrentSelectIndex", &Navigation::getCurrentSelectIndex)
        .method("getStackView", &Navigation::getStackView)
        .method("getTabControl", &Navigation::getTabControl);
}

}  // namespace

void defineViewContainers(Api& api) {
    defineStackView(api);
    defineTabControl(api);
    defineNavigation(api);
}

}  // namespace binding
