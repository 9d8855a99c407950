#pragma once

// How to write a table. An entry is one line, and its native signature says how it converts:
//
//     api.define<QXMovieClip, QXSimpleSprite>("QXMovieClip", Collected)  // class, script base
//         .constructor<int>()                                  // new, new_local and .call
//         .deleter()                                           // delete
//         .function("node", [](int id) { return QXMovieClip::node(id); })  // on the class table
//         .method("gotoAndPlay", &QXMovieClip::gotoAndPlay)
//         .method("find", &QXMovieClip::find, Echo, Defaults{-1})
//         .method("setMask", &QXMovieClip::setMask, OrNil{1})
//         .method("onEnd", [](QXMovieClip& clip, Target target, Function function) {
//             clip.onEnd(target.id, function.id);
//         })
//         .variable("intData", &QXMovieClip::intData)
//         .classVariable("rate", &QXMovieClip::rate);
//     api.declare<FILE>("FILE");                               // a type name without a class
//
// A name given again makes an overload chain, tried from the last variant to the first.
//
//   native type                        as a parameter              as a result
//   bool, numbers, enums               never refused; saturating   a boolean, a number
//   const char*, string, string_view   cut at the first zero byte  the same; null is nil
//   optional<text>                     none by Defaults{nullptr}   none is nil
//   string&                            a copy that Echo answers    its text
//   T*, Ref<T>, Weak<T>                an object; see OrNil        the object; null is nil
//   T&                                 the script's own T          the T itself
//   T, const T& (copyable)             a copy of the value         a copy that the script owns
//   unique_ptr<T>                      taken from the script       given to the script
//   Qualified<T*>, Qualified<T>        an object or a value under the engine's qualified name
//   void*                              any userdata's address      a light userdata
//   Target, Function, Event, Handler   an id for the callee to release
//   lua_State* (last)                  the calling coroutine; takes no argument
//
// Lifetimes need no word in a table. A reference-counted result is tracked by its id, and its
// script value is emptied when it dies. Any other object that a method or a variable answers counts
// as a part of `self`, and is emptied with that; one from a class function must live for ever.
// `delete` and the collector never destroy what is held or in use (see `Record`).

#include <deque>
#include <string_view>
#include <vector>

#include "binding/core/entry_builder.h"

namespace binding {

/// Marks a class whose objects scripts may own.
inline constexpr bool Collected = true;

namespace detail {

void addFunction(Class& to, std::string_view name, Entry::Role role, Entry entry);
void addConstructor(Class& to, Entry entry);
void addOwnershipMethod(Class& to, std::string_view name, void (Record::*operation)());
void addVariable(Class& to, std::string_view name, Entry::Role role, Entry getter);
void addSetter(Class& to, Entry setter);

}  // namespace detail

template <class T>
class ClassTable {
public:
    explicit ClassTable(Class& described) : described(described) {}

    /// A member function, or a callable that takes a `T&` first.
    ClassTable& method(std::string_view name, auto callable, const Option auto&... options) {
        detail::addFunction(described, name, Entry::Role::method,
                            detail::makeEntry<T>(callable, options...));
        return *this;
    }
    /// Called with a colon on the class table, which the callable does not see.
    ClassTable& function(std::string_view name, auto callable, const Option auto&... options) {
        detail::addFunction(described, name, Entry::Role::classFunction,
                            detail::makeEntry<void>(callable, options...));
        return *this;
    }

    // Methods that only read or write a field.

    template <class Field, class Owner>
    ClassTable& getter(std::string_view name, Field Owner::*field) {
        return method(name, [field](T& self) -> const Field& { return self.*field; });
    }
    template <class Field, class Owner>
    ClassTable& setter(std::string_view name, Field Owner::*field, const Option auto&... options) {
        return method(name, writerOf(field), options...);
    }

    template <class... Arguments>
    ClassTable& constructor(const Option auto&... options) {
        const auto make = [](Arguments... arguments) {
            if constexpr (Counted<T>) {
                return engine::make<T>(std::forward<Arguments>(arguments)...);
            } else if constexpr (std::is_aggregate_v<T>) {
                return T{std::forward<Arguments>(arguments)...};
            } else {
                return std::make_unique<T>(std::forward<Arguments>(arguments)...);
            }
        };
        return constructorFrom(make, options...);
    }
    /// `make` answers the new object as a `Ref<T>`, a `unique_ptr<T>` or a `T`.
    ClassTable& constructorFrom(auto make, const Option auto&... options) {
        detail::addConstructor(described, detail::makeEntry<void>(make, options...));
        return *this;
    }
    ClassTable& deleter() { return ownershipMethod("delete", &Record::discard); }
    /// A method that acts on what the script owns of the object.
    ClassTable& ownershipMethod(std::string_view name, void (Record::*operation)()) {
        detail::addOwnershipMethod(described, name, operation);
        return *this;
    }

    /// Read-only if the field is const.
    template <class Field, class Owner>
    ClassTable& variable(std::string_view name, Field Owner::*field,
                         const Option auto&... options) {
        readOnly(name, [field](T& self) -> Field& { return self.*field; });
        if constexpr (!std::is_const_v<Field>) {
            detail::addSetter(described, detail::makeEntry<T>(writerOf(field), options...));
        }
        return *this;
    }
    /// A variable over two callables like those of `method`. The options are the setter's.
    template <class Set>
    requires(!Option<Set>) ClassTable& variable(std::string_view name, auto get, Set set,
                                                const Option auto&... options) {
        readOnly(name, get);
        detail::addSetter(described, detail::makeEntry<T>(set, options...));
        return *this;
    }
    ClassTable& readOnly(std::string_view name, auto get) {
        detail::addVariable(described, name, Entry::Role::method, detail::makeEntry<T>(get));
        return *this;
    }

    /// A static field, reached through the class or any object. Read-only if it is const.
    template <class Field>
    ClassTable& classVariable(std::string_view name, Field* field) {
        const auto get = [field]() -> Field& { return *field; };
        if constexpr (std::is_const_v<Field>) {
            return classReadOnly(name, get);
        } else {
            return classVariable(name, get, [field](const Field& value) { *field = value; });
        }
    }
    ClassTable& classVariable(std::string_view name, auto get, auto set) {
        classReadOnly(name, get);
        detail::addSetter(described, detail::makeEntry<void>(set));
        return *this;
    }
    ClassTable& classReadOnly(std::string_view name, auto get) {
        detail::addVariable(described, name, Entry::Role::classFunction,
                            detail::makeEntry<void>(get));
        return *this;
    }

private:
    template <class Field, class Owner>
    static auto writerOf(Field Owner::*field) {
        return [field](T& self, const Field& value) { self.*field = value; };
    }

    Class& described;
};

/// A script API: built by the tables, then installed in any number of interpreters.
class Api {
public:
    /// A class. `Base` is its base for scripts: any C++ base that a table defines or declares, in
    /// whichever order, or `Qualified<engine::Object>`.
    template <class T, class Base = void>
    ClassTable<T> define(std::string_view name, bool hasCollector = false) {
        Type& type = prepare<T>(name);
        type.hasCollector = hasCollector;
        if constexpr (!std::is_void_v<Base>) {
            type.base = &typeOf<Base>();
            type.toBase = [](void* address) -> void* {
                Native<Base>* const base = static_cast<T*>(address);
                return base;
            };
        }
        return ClassTable<T>(classes.emplace_back(Class{&type}));
    }

    /// A type name without a class: scripts can only keep its objects and pass them back. The name
    /// may start with "const ".
    template <class T>
    void declare(std::string_view name) {
        opaqueTypes.push_back(&prepare<T>(name));
    }

    void global(std::string_view name, auto callable, const Option auto&... options) {
        detail::addFunction(globals, name, Entry::Role::global,
                            detail::makeEntry<void>(callable, options...));
    }
    void constant(std::string_view name, double value) {
        constants.push_back({std::string(name), value});
    }

    /// The API must outlive the interpreter, on which `openRuntime` has run.
    void install(lua_State* state) const;

    // In the order of registration.

    const std::deque<Class>& getClasses() const { return classes; }
    const std::vector<const Type*>& getOpaqueTypes() const { return opaqueTypes; }
    const std::deque<Entry>& getGlobals() const { return globals.functions; }
    const std::vector<Constant>& getConstants() const { return constants; }

private:
    template <class Key>
    static Type& prepare(std::string_view name) {
        Type& type = typeOf<Key>();
        type.publish(name);
        if constexpr (Counted<Native<Key>>) {
            type.fromObject = [](engine::Object* object) -> void* {
                return dynamic_cast<Native<Key>*>(object);
            };
        }
        return type;
    }

    std::deque<Class> classes;
    std::vector<const Type*> opaqueTypes;
    Class globals;
    std::vector<Constant> constants;
};

}  // namespace binding
