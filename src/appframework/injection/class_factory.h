#pragma once

#include <map>
#include <string>

#include "engine/core/ref.h"

namespace vostrel {

/// Makes objects by the name of their class.
class ReflexClassFactory {
public:
    using Creator = engine::Ref<engine::Object> (*)();

    /// A name keeps its first creator. Answers whether this was it.
    static bool RegistClass(const std::string& name, Creator creator);
    /// Null for a name that nobody has registered.
    static engine::Ref<engine::Object> create(const std::string& name);

private:
    static std::map<std::string, Creator>& pClassCreateFucMap();
};

/// `template class Register<T>;` registers T under its `ClassNameReflex` when the library is
/// loaded.
template <class T>
class Register {
public:
    static engine::Ref<engine::Object> CreateInstance() {
        T* const object = new T;
        // Some constructors hand their first reference to the pool.
        return object->isManaged() ? engine::Ref<T>(object) : engine::Ref<T>::adopt(object);
    }

    static inline const bool rc =
        ReflexClassFactory::RegistClass(T::ClassNameReflex, CreateInstance);
};

/// The object, if it is a T.
template <class T>
engine::Ref<T> as(const engine::Ref<engine::Object>& object) {
    return dynamic_cast<T*>(object.get());
}

}  // namespace vostrel
