/*
 * Keeps the one map from script names to types, which `publish` fills and `find` reads.
 */
#include "binding/core/type.h"

#include <functional>
#include <map>

namespace binding {
namespace {

auto& typesByName() {
    // Never deleted, so lookups still work while other statics are being destroyed.
    static auto* const types = new std::map<std::string, const Type*, std::less<>>;
    return *types;
}

}  // namespace

void Type::publish(std::string_view typeName) {
    name = typeName;
    // A second type published under the same name replaces the first.
    typesByName()[name] = this;
}

const Type* Type::find(std::string_view typeName) {
    const auto found = typesByName().find(typeName);
    return found == typesByName().end() ? nullptr : found->second;
}

}  // namespace binding
