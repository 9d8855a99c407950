/*
 * Maps class names to creator functions, which Register<T> enters during static initialisation.
 * The map is made on first use, so it exists whichever initialiser runs first.
 */
#include "appframework/injection/class_factory.h"

namespace vostrel {

std::map<std::string, ReflexClassFactory::Creator>& ReflexClassFactory::pClassCreateFucMap() {
    static auto* const creators = new std::map<std::string, Creator>;
    return *creators;
}

bool ReflexClassFactory::RegistClass(const std::string& name, Creator creator) {
    return pClassCreateFucMap().emplace(name, creator).second;
}

engine::Ref<engine::Object> ReflexClassFactory::create(const std::string& name) {
    const auto found = pClassCreateFucMap().find(name);
    return found == pClassCreateFucMap().end() ? nullptr : found->second();
}

}  // namespace vostrel
