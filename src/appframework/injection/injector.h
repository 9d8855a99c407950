#pragma once

#include <map>
#include <string>

#include "appframework/injection/injection_config.h"

namespace vostrel {

/// Answers requests for a type, and a name that tells those of one type apart, by rules that the
/// application has mapped. Mapping a key again replaces its rule.
class IQXInjector : public engine::Object {
public:
    using Name = const std::string&;

    virtual QXInjectionConfig* mapValue(Name type, engine::Object* value, Name name = {}) = 0;
    virtual QXInjectionConfig* mapClass(Name type, Name className, Name name = {}) = 0;
    /// For a type that is named like its class.
    virtual QXInjectionConfig* mapSingleton(Name type, Name name = {}) = 0;
    virtual QXInjectionConfig* mapSingletonOf(Name type, Name className, Name name = {}) = 0;

    virtual void injectInto(engine::Object* object) = 0;
    /// A new object of a registered class, with the object getter if it takes one; else null.
    virtual engine::Ref<engine::Object> instantiate(Name className) = 0;
    virtual engine::Ref<engine::Object> instantiateMediator(Name className) = 0;
    /// Null for a key without a rule.
    virtual engine::Ref<engine::Object> getInstance(Name type, Name name = {}) = 0;

    virtual void unmap(Name type, Name name = {}) = 0;
    virtual bool hasMapping(Name type, Name name = {}) = 0;
    virtual QXInjectionConfig* getAncestorMapping(Name type, Name name = {}) = 0;
    /// Makes the key's config when it has none.
    virtual QXInjectionConfig* getMapping(Name type, Name name = {}) = 0;
    virtual QXInjectionConfig* getConfigurationForRequest(Name type, Name name = {}) = 0;
};

/// It holds what is mapped as a value, so one that is mapped to itself lives until that is
/// unmapped.
class QXInjector : public IQXInjector {
public:
    QXInjectionConfig* mapValue(Name type, engine::Object* value, Name name = {}) override;
    QXInjectionConfig* mapClass(Name type, Name className, Name name = {}) override;
    QXInjectionConfig* mapSingleton(Name type, Name name = {}) override;
    QXInjectionConfig* mapSingletonOf(Name type, Name className, Name name = {}) override;

    /// Objects fetch what they need themselves.
    void injectInto(engine::Object*) override {}
    engine::Ref<engine::Object> instantiate(Name className) override;
    engine::Ref<engine::Object> instantiateMediator(Name className) override;
    engine::Ref<engine::Object> getInstance(Name type, Name name = {}) override;

    void unmap(Name type, Name name = {}) override;
    bool hasMapping(Name type, Name name = {}) override;
    /// Injectors do not nest.
    QXInjectionConfig* getAncestorMapping(Name, Name = {}) override { return nullptr; }
    QXInjectionConfig* getMapping(Name type, Name name = {}) override;
    QXInjectionConfig* getConfigurationForRequest(Name type, Name name = {}) override;

private:
    QXInjectionConfig* map(Name type, Name name, std::unique_ptr<InjectionResult> rule);

    std::map<std::string, engine::Ref<QXInjectionConfig>> configs;
    bool isFetchingGetter = false;
};

}  // namespace vostrel
