#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// A text as an object, for collections and for lending characters until the frame ends.
class String : public Object {
public:
    explicit String(std::string text) : text(std::move(text)) {}
    static String* create(std::string text) { return autoreleased<String>(std::move(text)); }

    const std::string text;
};

/// A list that holds its objects. No index reaches outside it, and it stores neither null nor
/// itself.
class Array : public Object {
public:
    static Array* create() { return autoreleased<Array>(); }
    /// A new array of the same objects, with a pending release.
    Array* copy() const;

    int getCount() const { return static_cast<int>(objects.size()); }
    bool hasIndex(int index) const { return index >= 0 && index < getCount(); }
    /// Null outside the array.
    Object* getAt(int index) const { return hasIndex(index) ? objects[index].get() : nullptr; }
    /// Null as well for an object of another class.
    template <class T>
    T* getAs(int index) const {
        return dynamic_cast<T*>(getAt(index));
    }
    /// -1 when the object is absent.
    int indexOf(const Object* object) const;

    void add(Object* object) { insert(object, getCount()); }
    /// The index is clamped to the ends.
    void insert(Object* object, int index);
    void removeAt(int index);
    /// Removes the first occurrence.
    void remove(const Object* object) { removeAt(indexOf(object)); }
    void swap(int first, int second);
    void clear() { objects.clear(); }

    auto begin() const { return objects.begin(); }
    auto end() const { return objects.end(); }

private:
    std::vector<Ref<Object>> objects;
};

/// Objects by text, in ascending key order. A property list is read into these, with every scalar
/// as a `String`.
class Dictionary : public Object {
public:
    static Dictionary* create() { return autoreleased<Dictionary>(); }

    int getCount() const { return static_cast<int>(objects.size()); }
    /// Null for a missing key, or an object of another class.
    template <class T = Object>
    T* get(std::string_view key) const {
        const auto found = objects.find(key);
        return found == objects.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }
    /// Empty unless the key holds a `String`.
    std::string_view getText(std::string_view key) const;
    /// The number that the key's text starts with; `fallback` when it holds no text.
    double getNumber(std::string_view key, double fallback = 0) const;

    void set(std::string key, Ref<Object> object) { objects[std::move(key)] = std::move(object); }

    auto begin() const { return objects.begin(); }
    auto end() const { return objects.end(); }

private:
    std::map<std::string, Ref<Object>, std::less<>> objects;
};

}  // namespace engine
