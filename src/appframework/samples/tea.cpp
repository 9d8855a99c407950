/*
 * Plays the tea example: set prices, announce tea, then create a guest that logs the price.
 */
#include "appframework/samples/tea.h"

#include "engine/scene/layer.h"
#include "platform/log.h"

namespace vostrel {

void DrinkModel::getTodayPriceFromNews() {
    teaPrice = 10;
    coffeePrice = 15;
}

void PreparDrinkCommand::execute() {
    if (model) model->getTodayPriceFromNews();
    // Sent after the prices are set, so a guest sharing this model logs 10, not 0.
    dispatch(EVENT_HAVE_TEA);
}

void DrinkTeaCommand::execute() {
    ++drinkTeaCount;
    if (mediatorMap) mediatorMap->createMediator(engine::Layer::create(), "TestGuestMediator");
}

void TestGuestMediator::onRegister() {
    if (model) platform::log("tea price is %d", model->teaPrice);
}

}  // namespace vostrel
