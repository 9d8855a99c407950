/*
 * Keeps a config for each type and name, and answers requests through the config's rule. A rule
 * that makes objects calls back instantiate(), which may itself request the object getter, so
 * calls nest.
 */
#include "appframework/injection/injector.h"

#include "appframework/injection/object_getter.h"

namespace vostrel {
namespace {

// The separator keeps type "ab" with name "c" ("ab#c") apart from type "a" with name "bc"
// ("a#bc").
std::string keyOf(const std::string& type, const std::string& name) {
    return type + '#' + name;
}

}  // namespace

QXInjectionConfig* QXInjector::map(Name type, Name name, std::unique_ptr<InjectionResult> rule) {
    // An existing config is reused, so pointers handed out earlier see the new rule, and an
    // injector set on it stays.
    QXInjectionConfig* const config = getMapping(type, name);
    config->setResult(std::move(rule));
    return config;
}

QXInjectionConfig* QXInjector::mapValue(Name type, engine::Object* value, Name name) {
    return map(type, name, std::make_unique<InjectValueResult>(value));
}

QXInjectionConfig* QXInjector::mapClass(Name type, Name className, Name name) {
    return map(type, name, std::make_unique<InjectClassResult>(className));
}

QXInjectionConfig* QXInjector::mapSingleton(Name type, Name name) {
    return mapSingletonOf(type, type, name);
}

QXInjectionConfig* QXInjector::mapSingletonOf(Name type, Name className, Name name) {
    return map(type, name, std::make_unique<InjectSingletonResult>(className));
}

engine::Ref<engine::Object> QXInjector::instantiate(Name className) {
    auto object = ReflexClassFactory::create(className);
    // An unregistered class gives a null object, which passes the cast as null and is returned as
    // it is.
    const auto client = as<IQXHaveObjectGetter>(object);
    // A getter that is mapped to a class which itself takes a getter would be asked for forever.
    if (client && !std::exchange(isFetchingGetter, true)) {
        // Until the flag is cleared, objects made by nested calls get no getter, and that includes
        // those made inside initObjectGetter(). The argument is null when no getter is mapped.
        client->initObjectGetter(as<QXObjectGetter>(getInstance("QXObjectGetter")));
        isFetchingGetter = false;
    }
    return object;
}

engine::Ref<engine::Object> QXInjector::instantiateMediator(Name className) {
    return instantiate(className);
}

engine::Ref<engine::Object> QXInjector::getInstance(Name type, Name name) {
    QXInjectionConfig* const config = getConfigurationForRequest(type, name);
    return config ? config->getResponse(this) : nullptr;
}

void QXInjector::unmap(Name type, Name name) {
    // Only the rule goes, along with the value or singleton that it holds. The config stays, so
    // pointers to it remain valid.
    if (auto* const config = getConfigurationForRequest(type, name)) config->setResult(nullptr);
}

bool QXInjector::hasMapping(Name type, Name name) {
    const QXInjectionConfig* const config = getConfigurationForRequest(type, name);
    // A config whose rule was removed does not count as a mapping.
    return config && config->hasResponse(this);
}

QXInjectionConfig* QXInjector::getMapping(Name type, Name name) {
    auto& config = configs[keyOf(type, name)];
    if (!config) config = engine::make<QXInjectionConfig>(type, name);
    return config;
}

QXInjectionConfig* QXInjector::getConfigurationForRequest(Name type, Name name) {
    // Looks up with find, as operator[] would add an empty entry for each unknown key.
    const auto found = configs.find(keyOf(type, name));
    return found == configs.end() ? nullptr : found->second.get();
}

}  // namespace vostrel
