#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace vostrel {

class IQXInjector;

/// A rule for answering a request. Whoever asks gets a reference of their own.
class InjectionResult {
public:
    using Response = engine::Ref<engine::Object>;

    virtual ~InjectionResult() = default;
    virtual Response getResponse(IQXInjector*) { return nullptr; }
    virtual Response getReleaseAbleRespose(IQXInjector*) { return nullptr; }

    bool isReleaseAble = false;  ///< Which of the two answers.
};

/// Always the given object.
class InjectValueResult : public InjectionResult {
public:
    explicit InjectValueResult(engine::Object* value) : value(value) { isReleaseAble = true; }
    Response getReleaseAbleRespose(IQXInjector*) override { return value; }

private:
    Response value;
};

/// A new object every time.
class InjectClassResult : public InjectionResult {
public:
    explicit InjectClassResult(std::string className) : className(std::move(className)) {}
    Response getResponse(IQXInjector* injector) override;

private:
    std::string className;
};

/// One object, made when it is first asked for.
class InjectSingletonResult : public InjectClassResult {
public:
    using InjectClassResult::InjectClassResult;
    Response getResponse(IQXInjector* injector) override;

private:
    Response instance;
};

/// What an injector knows of one type and name.
class QXInjectionConfig : public engine::Object {
public:
    QXInjectionConfig(std::string type, std::string name)
        : type(std::move(type)), name(std::move(name)) {}

    InjectionResult::Response getResponse(IQXInjector* asker);
    bool hasResponse(IQXInjector* asker) const;
    bool hasOwnResponse() const { return result != nullptr; }

    /// Null leaves it without a rule.
    void setResult(std::unique_ptr<InjectionResult> rule) { result = std::move(rule); }
    /// Builds the responses in place of the injector that asks.
    void setInjector(IQXInjector* value);

    const std::string type;
    const std::string name;

private:
    IQXInjector* builderFor(IQXInjector* asker) const { return injector ? injector.get() : asker; }

    engine::Weak<IQXInjector> injector;
    std::unique_ptr<InjectionResult> result;
};

}  // namespace vostrel
