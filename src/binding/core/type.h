#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/object.h"

namespace binding {

/// A user type: the name under which scripts know a native type, and its place in their hierarchy.
struct Type {
    std::string name;  ///< Empty until a table defines or declares the type.
    const Type* base = nullptr;
    bool hasCollector = false;

    const std::type_info* native = nullptr;
    /// From this type's address to its base's.
    void* (*toBase)(void*) = nullptr;
    /// The object as this type, or null if it is none. Only reference-counted types have this.
    void* (*fromObject)(engine::Object*) = nullptr;

    bool isA(const Type& other) const {
        for (const Type* type = this; type; type = type->base) {
            if (type == &other) return true;
        }
        return false;
    }
    const Type& getRoot() const { return base ? base->getRoot() : *this; }

    /// Gives the type its name, by which `find` knows it from then on.
    void publish(std::string_view typeName);
    static const Type* find(std::string_view typeName);
};

/// An engine type under its second, namespace-qualified name, which is unrelated to its class:
/// `Qualified<T*>` is such an object, `Qualified<T>` such a value, and also names the type.
template <class T>
struct Qualified {
    T value;
};

template <class Key>
struct NativeOf {
    using type = Key;
};
template <class T>
struct NativeOf<Qualified<T>> {
    using type = T;
};
template <class Key>
using Native = typename NativeOf<Key>::type;

template <class T>
concept Counted = std::derived_from<T, engine::Object>;

template <class Key>
Type& typeOf() {
    // NOLINTNEXTLINE(bugprone-sizeof-expression): sizeof of an incomplete type does not compile.
    static_assert(sizeof(Native<Key>) > 0, "include the class's header");
    static auto* const type = new Type{.native = &typeid(Native<Key>)};
    return *type;
}

}  // namespace binding
