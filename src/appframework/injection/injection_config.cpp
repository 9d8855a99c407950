/*
 * Answers a request by the config's own rule, or else by an ancestor's mapping; rules that make
 * objects call back into the injector.
 */
#include "appframework/injection/injection_config.h"

#include "appframework/injection/injector.h"

namespace vostrel {

InjectionResult::Response InjectClassResult::getResponse(IQXInjector* injector) {
    return injector->instantiate(className);
}

InjectionResult::Response InjectSingletonResult::getResponse(IQXInjector* injector) {
    // The qualified call makes the object without coming back here. A null result is not
    // remembered, so the next request tries again.
    if (!instance) instance = InjectClassResult::getResponse(injector);
    return instance;
}

InjectionResult::Response QXInjectionConfig::getResponse(IQXInjector* asker) {
    IQXInjector* const builder = builderFor(asker);
    if (result) {
        return result->isReleaseAble ? result->getReleaseAbleRespose(builder)
                                     : result->getResponse(builder);
    }
    QXInjectionConfig* const ancestor = builder->getAncestorMapping(type, name);
    // Passes on the asker and not the builder, so that the ancestor chooses its own builder.
    return ancestor ? ancestor->getResponse(asker) : nullptr;
}

bool QXInjectionConfig::hasResponse(IQXInjector* asker) const {
    return result || builderFor(asker)->getAncestorMapping(type, name);
}

void QXInjectionConfig::setInjector(IQXInjector* value) {
    injector = value;
}

}  // namespace vostrel
