/*
 * Tests the injector, the command and mediator maps, and the popup layer, working together in a
 * small hand-built context. `Framework` compares the number of live objects before and after each
 * test, so a leak fails the test that caused it. `Popups` adds a layer and a helper that opens a
 * popup through its mediator. Many tests hold weak references and call `runFrames`, which lets
 * pending releases happen, before they check what is still alive.
 */
#include <functional>

#include "appframework/mvc/context.h"
#include "appframework/popup/popup_mediator.h"
#include "appframework/samples/moods.h"
#include "appframework/samples/tea.h"
#include "support/matchers.h"
#include "support/stage.h"

using namespace engine;
using namespace vostrel;
using namespace support;

namespace {

// A context wired by hand. The dispatcher comes first because the command map is built on it, and
// the injector exists already as a member. The maps and the dispatcher are then registered under
// the names of their interfaces.
struct TeaHouse : QXContext {
    TeaHouse() {
        dispatcher = QXBaseEventDispatcher::getNewOne();
        commandMap = make<QXCommandMap>(*dispatcher, *injector);
        mediatorMap = make<QXMediatorMap>(*injector);
        injector->mapValue("QXObjectGetter", make<QXObjectGetter>(injector));
        injector->mapValue("IQXEventDispatcher", dispatcher);
        injector->mapValue("IQXCommandMap", commandMap);
        injector->mapValue("IQXMediatorMap", mediatorMap);
        injector->mapSingleton("DrinkModel");
    }

    std::string logOfEvent(int type) {
        return logOf([&] { dispatch(type); });
    }

    using QXContext::commandMap;
    using QXContext::mediatorMap;
    Ref<QXInjector> injector = make<QXInjector>();
};

/// Fails a test that leaves an object behind.
struct Framework : testing::Test {
    Framework() {
        // The shared dispatcher has to exist before the count, or a test that first creates it
        // would seem to leak it.
        QXBaseEventDispatcher::instance();
        // The stage is a member and so already built, which makes its objects part of the
        // baseline.
        objectsBefore = Object::getLiveCount();
        house = make<TeaHouse>();
    }
    ~Framework() override {
        // Members outlive the body of the destructor, so the house must be let go by hand before
        // the count. The frames come last, to finish releases that are still pending.
        house = nullptr;
        stage.scene->removeAllChildren(true);
        runFrames();
        EXPECT_EQ(Object::getLiveCount(), objectsBefore);
    }

    Stage stage;
    std::size_t objectsBefore;
    Ref<TeaHouse> house;
};

TEST_F(Framework, MakesEveryRegisteredClassByName) {
    for (const char* name : {"PopupEventData", "AbstractPopupMediator", "vostrel::QXEventMap",
                             "DrinkModel", "PreparDrinkCommand", "DrinkTeaCommand",
                             "TestGuestMediator", "CommandSad", "CommandHappyAndSad"}) {
        // The refusal shows that the name is taken already, and that a null maker does not replace
        // the one in place.
        EXPECT_FALSE(ReflexClassFactory::RegistClass(name, nullptr));
        const auto object = house->injector->instantiate(name);
        runFrames();
        ASSERT_TRUE(object) << name;
        // After the frames, `object` must be the sole owner; a higher count would mean a reference
        // too many.
        EXPECT_EQ(object->getRetainCount(), 1U) << name;
    }
    EXPECT_FALSE(house->injector->instantiate("Nobody"));
}

TEST_F(Framework, InjectorAnswersByTheLatestRuleOfAKey) {
    QXInjector& injector = *house->injector;
    // `TeaHouse` maps this class as a singleton, so both requests give one object. The name in the
    // next line is part of the key, and no rule exists for it.
    EXPECT_EQ(injector.getInstance("DrinkModel"), injector.getInstance("DrinkModel"));
    EXPECT_FALSE(injector.getInstance("DrinkModel", "other"));

    injector.mapClass("DrinkModel", "CommandSad");
    EXPECT_TRUE(as<CommandSad>(injector.getInstance("DrinkModel")));
    // The new rule replaces the singleton and makes an object for each request.
    EXPECT_NE(injector.getInstance("DrinkModel"), injector.getInstance("DrinkModel"));

    injector.unmap("DrinkModel");
    EXPECT_FALSE(injector.hasMapping("DrinkModel"));
    EXPECT_FALSE(injector.getInstance("DrinkModel"));
    // Unmapping takes away the rule, but the configuration of the key remains.
    EXPECT_TRUE(injector.getConfigurationForRequest("DrinkModel"));
}

TEST_F(Framework, OneEventBringsAGuestToTheTable) {
    // The last argument makes the mapping good for one event, which is why the second dispatch
    // logs nothing and the mapping is gone.
    house->commandMap->mapEvent(EVENT_START_PREPAR, "PreparDrinkCommand", true);
    house->commandMap->mapEvent(EVENT_HAVE_TEA, "DrinkTeaCommand");
    EXPECT_EQ(house->logOfEvent(EVENT_START_PREPAR), "tea price is 10\n");
    EXPECT_EQ(house->logOfEvent(EVENT_START_PREPAR), "");
    EXPECT_FALSE(house->commandMap->hasEventCommand(EVENT_START_PREPAR, "PreparDrinkCommand"));
    // The test never sends `EVENT_HAVE_TEA` itself, so a count of 1 shows that the first command
    // led to the second. The count is static and is not reset here.
    EXPECT_EQ(DrinkTeaCommand::drinkTeaCount, 1);
}

TEST_F(Framework, CommandMappedTwiceRunsOnceAndOtherKindsNotAtAll) {
    // Of the five, one mapping takes effect: two classes are not commands, "?" names no class, and
    // the last repeats the first.
    for (const char* name : {"CommandSad", "DrinkModel", "PopupEventData", "?", "CommandSad"}) {
        house->commandMap->mapEvent(7, name);
    }
    EXPECT_EQ(house->logOfEvent(7), "CommandSad execute event:7!\n");
    EXPECT_FALSE(house->mediatorMap->createMediator(Node::create(), "CommandSad"));
}

struct ClosingCommand : QXCommand {
    static constexpr const char* ClassNameReflex = "ClosingCommand";
    // This clears the command map while it is still working through the commands of one event.
    void execute() override { commandMap->unmapEvents(); }
};

TEST_F(Framework, CommandMayUnmapItselfAndThoseAfterIt) {
    // Using `rc` also makes the compiler instantiate the static member of the template, without
    // which the class might not be registered by name.
    ASSERT_TRUE(Register<ClosingCommand>::rc);
    house->commandMap->mapEvent(7, "CommandHappyAndSad");
    house->commandMap->mapEvent(7, "ClosingCommand", true);
    house->commandMap->mapEvent(7, "CommandSad");
    // The first command has run by the time the second clears the map, and the third is dropped
    // before its turn.
    EXPECT_EQ(house->logOfEvent(7), "CommandHappyAndSad execute event:7!\n");
    EXPECT_EQ(house->logOfEvent(7), "");
}

TEST_F(Framework, ViewHasOneMediatorAndBothGoTogether) {
    const Weak<Node> view = Node::create();
    const Weak<QXMediator> mediator = house->mediatorMap->createMediator(view, "TestGuestMediator");
    // The view has a mediator already, so that one is returned and the other class name has no
    // effect.
    EXPECT_EQ(house->mediatorMap->createMediator(view, "AbstractPopupMediator"), mediator);
    runFrames();
    // The test holds the view weakly, so it is the mapping that keeps it alive across the frames.
    ASSERT_TRUE(view);
    house->mediatorMap->removeMediatorByView(view);
    runFrames();
    EXPECT_FALSE(view || mediator);
}

struct Popups : Framework {
    // The result is weak so that a test can see when the popup dies. The popup gets its data and
    // layer before it is shown, since showing hands it to that layer.
    Weak<AbstractPopup> open(int priority) {
        auto* const popup = autoreleased<AbstractPopup>();
        popup->setPriority(priority);
        auto* const mediator = dynamic_cast<AbstractPopupMediator*>(
            house->mediatorMap->createMediator(popup, "AbstractPopupMediator"));
        mediator->setData(new BaseEventData);
        mediator->setPopupLayer(layer);
        mediator->showPopup();
        return popup;
    }

    // Created after the base has counted, so the layer must be gone again when the fixture ends.
    PopupLayer* layer = stage.add(PopupLayer::node());
};

TEST_F(Popups, ShowOnlyWhenTheyOutrankTheLastShown) {
    // Opened in this order, -1 is not shown even on an empty layer, 3 and 5 each outrank what came
    // before, and both 4s wait behind the 5.
    const auto never = open(-1), low = open(3), high = open(5), first = open(4), second = open(4);
    EXPECT_THAT(layer->getChildren(), testing::ElementsAre(low.get(), high.get()));
    EXPECT_THAT(high->getPosition(), IsPoint(50, 50));

    high->closePopup(nullptr);
    // With 5 gone, 3 is the last shown. The first 4 outranks it, and the second does not outrank
    // its equal.
    EXPECT_THAT(layer->getChildren(), testing::ElementsAre(low.get(), first.get()));
    // The second closes while it waits, so it shows as soon as the first has gone.
    for (const auto& popup : {second, first, low}) popup->closePopup(nullptr);
    // The second popup used up its close while it waited, so it stays until the layer removes it.
    EXPECT_THAT(layer->getChildren(), testing::ElementsAre(second.get()));
    layer->removePopup(second);
    runFrames();
    EXPECT_EQ(layer->getChildrenCount(), 0);
    EXPECT_FALSE(low || high || first || second);
}

TEST_F(Popups, ThatWaitStayInTheQueueWhenRemoved) {
    const Weak<AbstractPopup> shown = autoreleased<AbstractPopup>();
    const Weak<AbstractPopup> waiting = autoreleased<AbstractPopup>();
    shown->setPriority(5);
    waiting->setPriority(3);
    layer->showPopup(shown);
    layer->showPopup(waiting);
    layer->removePopup(waiting);
    runFrames();
    // Removing a popup that waits changes nothing: it is still alive and is shown once the 5 has
    // gone.
    ASSERT_TRUE(waiting);
    EXPECT_THAT(layer->getChildren(), testing::ElementsAre(shown.get()));

    layer->removePopup(shown);
    runFrames();
    EXPECT_FALSE(shown);
    EXPECT_THAT(layer->getChildren(), testing::ElementsAre(waiting.get()));
    layer->removePopup(waiting);
    runFrames();
    EXPECT_FALSE(waiting);
}

TEST_F(Popups, ThatCloseThemselvesAfterTheirMediatorEndedLetTheNextShow) {
    const auto high = open(5), orphan = open(4);
    orphan->closePopup(nullptr);  // It waits, so it stays queued while its mediator ends.
    runFrames();
    high->closePopup(nullptr);
    ASSERT_THAT(layer->getChildren(), testing::ElementsAre(orphan.get()));

    // No mediator is left to handle this close, yet the popup has to leave the layer. The 3 opened
    // next can only show if the orphan's 4 no longer counts as the last shown.
    orphan->closePopup(nullptr);
    const auto low = open(3);
    EXPECT_THAT(layer->getChildren(), testing::ElementsAre(low.get()));
    runFrames();
    EXPECT_FALSE(orphan);
}

TEST_F(Popups, ThatLeaveTheLayerWithoutItStopShowing) {
    // Removal from the parent, a close without a mediator, and clearing the whole layer must each
    // let the next popup in.
    const std::function<void(AbstractPopup&)> ways[] = {
        [](AbstractPopup& popup) { popup.removeFromParent(false); },
        [](AbstractPopup& popup) { popup.closePopup(nullptr); },
        [this](AbstractPopup&) { layer->removeAllChildren(true); },
    };
    for (const auto& leave : ways) {
        const Weak<AbstractPopup> first = autoreleased<AbstractPopup>();
        const Weak<AbstractPopup> next = autoreleased<AbstractPopup>();
        first->setPriority(5);
        next->setPriority(5);
        layer->showPopup(first);
        // An equal priority does not outrank, so this one waits until the first has left.
        layer->showPopup(next);
        leave(*first);
        EXPECT_THAT(layer->getChildren(), testing::ElementsAre(next.get()));
        layer->removePopup(next);
        runFrames();
        EXPECT_FALSE(first || next);
    }
}

TEST_F(Popups, ThatTheLayerCannotTakeDoNotHoldBackTheNext) {
    Node* const elsewhere = stage.add(Node::create());
    const Weak<AbstractPopup> taken = autoreleased<AbstractPopup>();
    taken->setPriority(5);
    elsewhere->addChild(taken);
    EXPECT_EQ(logOf([&] { layer->showPopup(taken); }),
              "addChild refused: the child has a parent already\n");
    const auto low = open(3);
    // A 3 is shown although a 5 was tried before it, so a refused popup does not leave its
    // priority behind.
    EXPECT_THAT(layer->getChildren(), testing::ElementsAre(low.get()));
    EXPECT_EQ(taken->getParent(), elsewhere);
}

TEST_F(Popups, KeepTheirPlaceOverACentredOriginAndDieWithTheirLayer) {
    layer->setOriginAtCenter(true);
    const Weak<AbstractPopup> shown = autoreleased<AbstractPopup>();
    const Weak<AbstractPopup> waiting = autoreleased<AbstractPopup>();
    shown->setPriority(5);
    // The position is set before showing, and must survive both the showing and the layer's
    // centred origin.
    shown->setPosition({7, 8});
    layer->showPopup(shown);
    layer->showPopup(waiting);
    runFrames();
    EXPECT_THAT(shown->getPosition(), IsPoint(7, 8));
    // This one waits, so nothing but the layer's queue keeps it alive, and it has to die with the
    // layer.
    ASSERT_TRUE(waiting);

    layer->removeFromParent(true);
    runFrames();
    EXPECT_FALSE(shown || waiting);
}

TEST_F(Popups, SwallowTheTouchesOfHandlersBelowThem) {
    struct Counter : TouchDelegate {
        // The count never drops below zero, so this is always false: the handler notes the press
        // but does not claim the touch.
        bool touchBegan(Touch*, TouchSet*) override { return ++presses < 0; }
        int presses = 0;
    } router, below;
    TouchDispatcher::instance().addTargetedDelegate(&router, -128, false);
    TouchDispatcher::instance().addTargetedDelegate(&below, 0, false);

    const auto popup = open(5);
    stage.tap({1, 1});
    popup->closePopup(nullptr);
    stage.tap({1, 1});
    // The router comes before the popup and sees both taps. The handler at 0 comes after it and
    // sees just the second, once the popup is closed.
    EXPECT_EQ(router.presses, 2);
    EXPECT_EQ(below.presses, 1);
}

}  // namespace
