#pragma once

#include "appframework/injection/class_factory.h"
#include "appframework/injection/injector.h"

namespace vostrel {

/// The side of an injector that the objects it makes get to see. Map one as "QXObjectGetter".
class QXObjectGetter : public engine::Object {
public:
    explicit QXObjectGetter(IQXInjector* injector) : injector(injector) {}

    engine::Ref<engine::Object> getInjectObject(const std::string& type, const std::string& name) {
        return injector ? injector->getInstance(type, name) : nullptr;
    }

private:
    engine::Weak<IQXInjector> injector;
};

/// An object that fetches its collaborators from the injector that made it.
class IQXHaveObjectGetter : public engine::Object {
public:
    void initObjectGetter(QXObjectGetter* getter) { objectGetter = getter; }

    /// Fetches what the framework needs.
    virtual void sysInject() {}
    /// Fetches what the application's subclass needs.
    virtual void userInject() {}

protected:
    /// Null when the injector cannot supply a T.
    template <class T>
    engine::Ref<T> fetch(const std::string& type, const std::string& name = {}) const {
        return objectGetter ? as<T>(objectGetter->getInjectObject(type, name)) : nullptr;
    }

    engine::Weak<QXObjectGetter> objectGetter;
};

}  // namespace vostrel
