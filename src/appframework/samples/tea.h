#pragma once

#include "appframework/mvc/command.h"
#include "appframework/mvc/mediator.h"

// A worked example. Map `EVENT_START_PREPAR` to `PreparDrinkCommand`, `EVENT_HAVE_TEA` to
// `DrinkTeaCommand` and "DrinkModel" as a singleton: one event then brings a guest to the table.
namespace vostrel {

class DrinkModel : public QXActor {
public:
    static constexpr const char* ClassNameReflex = "DrinkModel";
    const char* getClassName() const { return ClassNameReflex; }

    void getTodayPriceFromNews();

    int teaPrice = 0;
    int coffeePrice = 0;
};

class PreparDrinkCommand : public QXCommand {
public:
    static constexpr const char* ClassNameReflex = "PreparDrinkCommand";
    const char* getClassName() const { return ClassNameReflex; }

    void userInject() override { model = fetch<DrinkModel>("DrinkModel"); }
    void execute() override;

private:
    engine::Ref<DrinkModel> model;
};

class DrinkTeaCommand : public QXCommand {
public:
    static constexpr const char* ClassNameReflex = "DrinkTeaCommand";
    const char* getClassName() const { return ClassNameReflex; }

    void execute() override;

    static inline int drinkTeaCount = 0;
};

/// Keeps its view in a field of its own, and leaves holding it to the mediator map.
class TestGuestMediator : public QXMediator {
public:
    static constexpr const char* ClassNameReflex = "TestGuestMediator";
    const char* getClassName() const { return ClassNameReflex; }

    void userInject() override { model = fetch<DrinkModel>("DrinkModel"); }
    void injevtView(engine::Object* value) override { guest = value; }
    engine::Object* getView() const override { return guest; }
    void onRegister() override;

private:
    engine::Ref<DrinkModel> model;
    engine::Weak<engine::Object> guest;
};

}  // namespace vostrel
