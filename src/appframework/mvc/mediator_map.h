#pragma once

#include <map>
#include <string>

#include "appframework/injection/injector.h"

namespace vostrel {

class QXMediator;

/// Gives a view its one mediator, and holds both until the mediator is removed.
class IQXMediatorMap : public engine::Object {
public:
    /// Answers the mediator that the view has already, if any. Null for a null view, and for a name
    /// that is not a registered mediator's.
    virtual QXMediator* createMediator(engine::Object* view, const std::string& className) = 0;
    virtual void removeMediator(QXMediator* mediator) = 0;
    virtual bool haveMediator(const engine::Object* view) const = 0;
    virtual void removeMediatorByView(const engine::Object* view) = 0;
};

class QXMediatorMap : public IQXMediatorMap {
public:
    /// The injector is not held, since it usually holds the map.
    explicit QXMediatorMap(IQXInjector& injector);
    ~QXMediatorMap() override;

    QXMediator* createMediator(engine::Object* view, const std::string& className) override;
    void removeMediator(QXMediator* mediator) override;
    bool haveMediator(const engine::Object* view) const override;
    void removeMediatorByView(const engine::Object* view) override;

private:
    struct Record {
        engine::Ref<engine::Object> view;
        engine::Ref<QXMediator> mediator;
    };

    engine::Weak<IQXInjector> injector;
    std::map<const engine::Object*, Record> records;
};

}  // namespace vostrel
