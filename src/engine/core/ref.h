#pragma once

#include <concepts>
#include <utility>

#include "engine/core/object.h"

namespace engine {

/// Holds one reference to an object, or nothing. It reads as a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object(object) {
        if (object) object->retain();
    }
    Ref(const Ref& other) : Ref(other.object) {}
    Ref(Ref&& other) noexcept : object(other.leak()) {}
    template <std::derived_from<T> U>
    Ref(Ref<U> other) : object(other.leak()) {}
    ~Ref() {
        if (object) object->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    /// Takes over a reference that the caller holds, such as the one that `new` gives.
    static Ref adopt(T* object) {
        Ref ref;
        ref.object = object;
        return ref;
    }

    /// Hands the reference to the caller.
    [[nodiscard]] T* leak() { return std::exchange(object, nullptr); }

    /// Hands the reference to the current pool: the object lives at least until the frame ends.
    T* autorelease() {
        if (object) object->autorelease();
        return leak();
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    operator T*() const { return object; }

private:
    T* object = nullptr;
};

/// Looks at an object without keeping it alive, and reads as null once it has died.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object(object) {
        if (object) life = static_cast<Object*>(object)->watchLife();
    }

    T* get() const { return life.expired() ? nullptr : object; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object = nullptr;
    std::weak_ptr<const void> life;
};

/// A new object that the caller holds.
template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    return Ref<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

/// A new object with a pending release, as the factories hand them out.
template <class T, class... Arguments>
T* autoreleased(Arguments&&... arguments) {
    return make<T>(std::forward<Arguments>(arguments)...).autorelease();
}

/// Ends a factory: the object with a pending release if its initialisation succeeded. Otherwise
/// null, and the half-built object is destroyed.
template <class T>
T* autoreleasedIf(bool isInitialised, Ref<T>& object) {
    if (isInitialised) return object.autorelease();
    if (object->getRetainCount() == 1) object.leak()->destroy();
    return nullptr;
}

}  // namespace engine
