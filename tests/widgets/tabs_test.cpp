/*
 * Checks the classes that show one view out of several: a stack that puts a view into a container,
 * a tab control that marks one button as selected, and a navigation controller that ties the two
 * to clicks. Tables of small changes run on fresh objects and compare the index with what is
 * really shown or marked, since an index may point at nothing. A listener notes which selections
 * are announced, because some changes are made silently.
 */
#include "support/timelines.h"
#include "widgets/grid/scroller.h"
#include "widgets/lists.h"
#include "widgets/tabs/view_nav_controller.h"

namespace {

using namespace engine;
using namespace support;
using namespace vostrel;
using testing::ElementsAre;

Array* makeButtons(int count) {
    // The symbol has to be loaded before a button is created from its name.
    timelines::loadSymbols({{"tab", timelines::still({})}});
    auto* const buttons = Array::create();
    while (buttons->getCount() < count) {
        auto* const button = QXBaseButton::node("tab");
        button->init();
        button->setContentSize({50, 50});
        buttons->add(button);
    }
    return buttons;
}

/// A letter for each button that is selected, and a dot for each other.
std::string selection(const QXTabControl& tabs) {
    std::string marks;
    for (int i = 0; i < tabs.getButtons()->getCount(); ++i) {
        const QXBaseButton* const button = tabs.getBtnByIndex(i);
        // An entry that gives no button counts as a dot, so the marks are as long as the array.
        marks += button && button->getIsSelected() ? 'x' : '.';
    }
    return marks;
}

TEST(StackView, KeepsTheRightViewShownThroughChanges) {
    using Stack = QXStackView;
    // The views are tagged 0 to 3, and one that is added has no tag.
    const auto view = [](Stack& stack, int index) { return stack.getView(index); };
    // This cannot be -1, which is the tag of a view that was added without one.
    constexpr int noView = -2;
    // An index outside the stack is kept and shows nothing. Adding in front moves the index from 2
    // to 3 along with its view, but an index of 0 stays and shows the new view. Removing an
    // earlier view by its index moves the shown index down with its view; removing it by pointer
    // leaves the index at 1, so the next view, 2, comes up.
    const struct {
        const char* what;
        int start;
        std::function<void(Stack&)> change;
        int index, tag;
    } cases[] = {
        {"show", 0, [&](Stack& s) { s.setCurrentShowView(view(s, 2)); }, 2, 2},
        {"show outside", 1, [](Stack& s) { s.setCurrentShowIndex(4); }, 4, noView},
        {"show before the first", 0, [](Stack& s) { s.setCurrentShowIndex(-1); }, -1, noView},
        {"show a stranger", 1, [](Stack& s) { s.setCurrentShowView(box(1, 1)); }, -1, noView},
        {"refresh without a view", 3,
         [](Stack& s) {
             s.getViews()->removeAt(3);
             s.refreshContainer();
         },
         3, noView},
        {"add before the first", 0, [](Stack& s) { s.addElement(box(1, 1), 0); }, 0, -1},
        {"add before another", 2, [](Stack& s) { s.addElement(box(1, 1), -9); }, 3, 2},
        {"add after", 3, [](Stack& s) { s.addElement(box(1, 1), hugeInt); }, 3, 3},
        {"remove an earlier index", 3, [](Stack& s) { s.removeElement(1); }, 2, 3},
        {"remove the shown index", 2, [](Stack& s) { s.removeElement(2); }, 1, 1},
        {"remove the end", 3, [](Stack& s) { s.removeElement(-1); }, 2, 2},
        {"remove outside", 3, [](Stack& s) { s.removeElement(-2); }, 3, 3},
        {"remove an earlier view", 1, [&](Stack& s) { s.removeElement(view(s, 0)); }, 1, 2},
        {"remove the shown view", 3, [&](Stack& s) { s.removeElement(view(s, 3)); }, 2, 2},
    };
    for (const auto& [what, start, change, index, tag] : cases) {
        Node* const container = Node::create();
        Array* const views = boxes(4, 1, 1);
        for (int i = 0; i < 4; ++i) views->getAs<Node>(i)->setTag(i);
        Stack* const stack = Stack::node(container, views, start);
        // Creating the stack shows nothing yet; the refresh puts in the first view.
        stack->refreshContainer();
        change(*stack);

        EXPECT_EQ(stack->getCurrentShowIndex(), index) << what;
        // This one stops the test, since the line below reads the first child.
        ASSERT_EQ(container->getChildrenCount(), tag == noView ? 0 : 1) << what;
        if (tag != noView) {
            EXPECT_EQ(container->getChildren()[0]->getTag(), tag) << what;
        }
    }
}

TEST(StackView, EmptiesFillsAgainAndOutlivesItsContainer) {
    Node* const container = Node::create();
    const auto stack = make<QXStackView>(container, boxes(1, 1, 1), 0);
    EXPECT_EQ(container->getChildrenCount(), 0);
    stack->setCurrentShowIndex(0);
    stack->removeElement(0);
    EXPECT_EQ(container->getChildrenCount(), 0);

    stack->addElement(box(1, 1));
    // The container cannot go into itself and the string is no node, so both indexes are accepted
    // but show nothing.
    stack->addElement(container);
    stack->getViews()->add(String::create("no view"));
    stack->setCurrentShowIndex(1);
    EXPECT_EQ(stack->getView(0)->getParent(), nullptr);
    stack->setCurrentShowIndex(2);
    EXPECT_EQ(stack->getCurrentShowIndex(), 2);
    EXPECT_EQ(container->getChildrenCount(), 0);

    // The stack's list must let go of the container, or the frame below would not be the end of
    // it. Showing a view afterwards has to cope without one.
    stack->removeElement(container);
    stack->addElement(box(1, 1));
    runFrames();
    stack->setCurrentShowIndex(2);
    EXPECT_EQ(stack->getCurrentShowIndex(), 2);
}

TEST(TabControl, TellsOfANewSelectionBeforeItTakesEffect) {
    // Index 5 is outside the three buttons, so the default, 1, is selected.
    auto* const tabs = QXTabControl::node(makeButtons(3), 5, 1);
    EXPECT_EQ(selection(*tabs), ".x.");
    Heard changes(tabs, EVT_TABCONTROL_CHANGE_SELECT);
    // The listener runs before the index changes, so it still reads the old one.
    changes.answer = [&](int index) { EXPECT_NE(tabs->getCurrentIndex(), index); };

    // The first 2 is announced. The second changes nothing, and 3 and -1 are outside and ignored.
    for (const int index : {2, 2, 3, -1}) tabs->changeSelected(index);
    EXPECT_EQ(selection(*tabs), "..x");
    tabs->setCurrentIndex(0);
    EXPECT_EQ(selection(*tabs), "x..");
    tabs->unselectAll();
    tabs->refreshStatus();
    EXPECT_EQ(selection(*tabs), "...");
    // Unlike the 0 above, which was set silently, an index outside falls back to the default and
    // is announced as 1.
    tabs->setCurrentIndex(9);
    EXPECT_EQ(selection(*tabs), ".x.");
    EXPECT_THAT(changes.values, ElementsAre(2, 1));
}

TEST(TabControl, TheSelectionThroughChangesToTheButtons) {
    using Tabs = QXTabControl;
    const auto button = [] { return makeButtons(1)->getAs<QXBaseButton>(0); };
    // The lists start with button 1 selected. When that one is removed, the default takes over: a
    // default of 0 is a new index and is announced, while a default of 1 leaves the index alone
    // and marks the button that moved into its place, without an event. A swap takes the selection
    // along, from 1 to 2.
    const struct {
        const char* what;
        int fallback;
        std::function<void(Tabs&)> change;
        int index;
        std::string marks;
        std::vector<int> events;
    } cases[] = {
        {"add before", 0, [&](Tabs& t) { t.addElement(button(), -7); }, 2, "..x.", {}},
        {"add after", 0, [&](Tabs& t) { t.addElement(button()); }, 1, ".x..", {}},
        {"remove an earlier one", 0, [](Tabs& t) { t.removeElement(0); }, 1, "x.", {}},
        {"remove it, the default", 1, [](Tabs& t) { t.removeElement(1); }, 1, ".x", {}},
        {"remove it", 0, [](Tabs& t) { t.removeElement(t.getBtnByIndex(1)); }, 0, "x.", {0}},
        {"remove a stranger", 0, [&](Tabs& t) { t.removeElement(button()); }, 1, ".x.", {}},
        {"swap", 0, [](Tabs& t) { t.exchangeElements(2, 1); }, 2, "..x", {}},
        {"swap outside", 0, [](Tabs& t) { t.exchangeElements(1, 3); }, 1, ".x.", {}},
        {"remove all", 0, [](Tabs& t) { t.removeAllElements(); }, 1, "", {}},
    };
    for (const auto& [what, fallback, change, index, marks, events] : cases) {
        auto* const tabs = Tabs::node(makeButtons(3), 1, fallback);
        const Heard changes(tabs, EVT_TABCONTROL_CHANGE_SELECT);
        change(*tabs);
        EXPECT_EQ(tabs->getCurrentIndex(), index) << what;
        EXPECT_EQ(selection(*tabs), marks) << what;
        EXPECT_EQ(changes.values, events) << what;
    }
}

TEST(Navigation, AClickShowsItsViewWhereItWasLeft) {
    Stage stage(300, 300);
    stage.add(QXTouchDelegate::instance());
    // The reference keeps the buttons alive through the frames, and past the controller at the
    // end.
    const Ref buttons = makeButtons(2);
    stage.add(buttons->getAs<Node>(0), {0, 250});
    stage.add(buttons->getAs<Node>(1), {100, 250});
    buttons->add(String::create("no button"));

    const RectF clip{{0, 0}, {300, 200}};
    auto* const grid =
        QXScroller::node(boxes(20, 300, 50), clip, false, 4, 1, 300, 50, 0, 0, clip.size);
    Array* const views = boxes(1, 1, 1);
    views->insert(grid, 0);
    Node* const pages = stage.add(Node::create());
    auto nav = make<QXViewNavController>(pages, buttons, views, 0, true);

    stage.press({150, 20});
    stage.drag({150, 180});
    // A second drag to the same point takes the speed away, so that the grid does not coast on
    // after the finger lifts.
    stage.drag({150, 180});
    stage.lift({150, 180});
    stage.tap({125, 275});
    EXPECT_EQ(selection(*nav->getTabControl()), ".x.");
    EXPECT_FALSE(grid->getIsRunning());

    // Resets the hidden grid, so that the 160 dragged can come back only from what was remembered
    // when the tab changed.
    grid->setContainerPosition({});
    stage.tap({25, 275});
    EXPECT_TRUE(grid->getIsRunning());
    EXPECT_THAT(grid->getContainerPosition(), IsPoint(0, 160));

    // An index without a button or a view is kept, but it deselects both buttons and empties the
    // container.
    nav->changeSelectIndex(7);
    EXPECT_EQ(selection(*nav->getTabControl()), "...");
    EXPECT_EQ(nav->getCurrentSelectIndex(), 7);
    EXPECT_EQ(pages->getChildrenCount(), 0);

    nav = nullptr;
    // The buttons outlive the controller, so its click listeners must go with it.
    runFrames();
    EXPECT_FALSE(
        buttons->getAs<QXBaseButton>(0)->getEventDispatcher()->hasEventListener(TOUCH_EVENT_CLICK));
}

}  // namespace
