/*
 * Pairs views with mediators made by name, and walks each mediator through injection, registration
 * and removal. Records are keyed by the view's address.
 */
#include "appframework/mvc/mediator_map.h"

#include "appframework/mvc/mediator.h"

namespace vostrel {

QXMediatorMap::QXMediatorMap(IQXInjector& injector) : injector(&injector) {}

QXMediatorMap::~QXMediatorMap() = default;

QXMediator* QXMediatorMap::createMediator(engine::Object* view, const std::string& className) {
    // A known view gets its existing mediator, even if className names another class.
    if (const auto found = records.find(view); found != records.end())
        return found->second.mediator;
    if (!view || !injector) return nullptr;
    const auto mediator = as<QXMediator>(injector->instantiateMediator(className));
    if (!mediator) return nullptr;

    // Recorded before the hooks run, so a nested createMediator for this view finds this mediator
    // instead of making a second.
    records[view] = {view, mediator};
    mediator->sysInject();
    mediator->injevtView(view);
    mediator->userInject();
    mediator->onRegister();
    return mediator;
}

void QXMediatorMap::removeMediator(QXMediator* mediator) {
    const auto found = mediator ? records.find(mediator->getView()) : records.end();
    if (found == records.end() || found->second.mediator != mediator) return;
    // Keeps view and mediator alive through onRemove, while a nested removal already finds no
    // record.
    const auto heldMeanwhile = records.extract(found);
    mediator->onRemove();
}

bool QXMediatorMap::haveMediator(const engine::Object* view) const {
    return records.contains(view);
}

void QXMediatorMap::removeMediatorByView(const engine::Object* view) {
    if (const auto found = records.find(view); found != records.end()) {
        removeMediator(found->second.mediator);
    }
}

}  // namespace vostrel
