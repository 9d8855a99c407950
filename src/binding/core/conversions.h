#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "binding/core/call.h"
#include "engine/core/numbers.h"

// From native parameter and result types to the kinds that scripts see. api.h has the table.
namespace binding {

template <Kind idKind>
struct ScriptId {
    static constexpr Kind kind = idKind;
    int id = 0;
};

using Function = ScriptId<Kind::function>;  ///< 0 for anything but a function.
using Target = ScriptId<Kind::target>;      ///< 1000 for a number, which means no target.
using Event = ScriptId<Kind::event>;
using Handler = ScriptId<Kind::handler>;  ///< A kept function; 0 for anything but a function.

namespace detail {

template <class T, template <class...> class Template>
constexpr bool isInstance = false;
template <template <class...> class Template, class... Arguments>
constexpr bool isInstance<Template<Arguments...>, Template> = true;

template <class T>
concept Number = (std::is_arithmetic_v<T> && !std::same_as<T, bool>) || std::is_enum_v<T>;
template <class T>
concept Text = std::same_as<T, const char*> || std::same_as<T, std::string> ||
    std::same_as<T, std::string_view>;
template <class T>
concept Id = std::same_as<T, ScriptId<T::kind>>;
template <class T>
concept RawPointer = std::same_as<T, void*> || std::same_as<T, const void*>;
template <class T>
concept Pointer = std::is_pointer_v<T> || isInstance<T, engine::Ref> || isInstance<T, engine::Weak>;
template <class T>
concept Changeable = std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>;
template <class T>
using Pointee = std::remove_cvref_t<decltype(*std::declval<T>())>;

template <class Declared>
Parameter describe() {
    using T = std::remove_cvref_t<Declared>;
    if constexpr (std::is_void_v<T> || std::same_as<T, lua_State*>) {
        return {};
    } else if constexpr (std::same_as<T, bool>) {
        return {Kind::boolean};
    } else if constexpr (Number<T>) {
        return {Kind::number};
    } else if constexpr (Text<T>) {
        return {Kind::string};
    } else if constexpr (Id<T>) {
        return {T::kind};
    } else if constexpr (RawPointer<T>) {
        return {Kind::rawPointer};
    } else if constexpr (isInstance<T, std::optional>) {
        return describe<typename T::value_type>();
    } else if constexpr (isInstance<T, Qualified>) {
        using Value = decltype(T::value);
        return {std::is_pointer_v<Value> ? Kind::object : Kind::value,
                &typeOf<Qualified<std::remove_pointer_t<Value>>>()};
    } else if constexpr (isInstance<T, std::unique_ptr>) {
        return {Kind::takenObject, &typeOf<Pointee<T>>()};
    } else if constexpr (Pointer<T>) {
        return {Kind::object, &typeOf<Pointee<T>>()};
    } else if constexpr (Counted<T> || !std::copy_constructible<T>) {
        return {Kind::object, &typeOf<T>()};
    } else {
        return {Changeable<Declared> ? Kind::inOutValue : Kind::value, &typeOf<T>()};
    }
}

template <Number T>
T toNumber(double number) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(toNumber<std::underlying_type_t<T>>(number));
    } else if constexpr (std::integral<T>) {
        return engine::saturate<T>(number);
    } else if constexpr (std::same_as<T, float>) {
        constexpr double limit = std::numeric_limits<float>::max();
        return std::isnan(number) ? 0 : static_cast<float>(std::clamp(number, -limit, limit));
    } else {
        return number;
    }
}

template <class T>
T* addressIn(const Slot& slot) {
    if constexpr (!Counted<T>) {
        return static_cast<T*>(slot.address);
    } else if constexpr (requires(engine::Object * object) { static_cast<T*>(object); }) {
        return static_cast<T*>(static_cast<engine::Object*>(slot.address));
    } else {
        return dynamic_cast<T*>(static_cast<engine::Object*>(slot.address));
    }
}

template <class Declared>
decltype(auto) read([[maybe_unused]] Call& call, [[maybe_unused]] Slot& slot) {
    using T = std::remove_cvref_t<Declared>;
    if constexpr (std::same_as<T, lua_State*>) {
        return T{call.state};
    } else if constexpr (std::same_as<T, bool>) {
        return slot.number != 0;
    } else if constexpr (Number<T>) {
        return toNumber<T>(slot.number);
    } else if constexpr (std::same_as<Declared, std::string&>) {
        return call.editableText(slot);
    } else if constexpr (std::same_as<T, const char*>) {
        return T{slot.text};
    } else if constexpr (Text<T>) {
        return T(slot.text ? slot.text : "");
    } else if constexpr (Id<T>) {
        return T{static_cast<int>(slot.number)};
    } else if constexpr (RawPointer<T>) {
        return T{slot.address};
    } else if constexpr (isInstance<T, std::optional>) {
        static_assert(Text<typename T::value_type>, "only a text can be optional");
        return slot.text ? T(slot.text) : T();
    } else if constexpr (isInstance<T, Qualified>) {
        using Value = decltype(T::value);
        auto* const address = addressIn<std::remove_pointer_t<Value>>(slot);
        if constexpr (std::is_pointer_v<Value>) {
            return T{address};
        } else {
            return T{*address};
        }
    } else if constexpr (isInstance<T, std::unique_ptr>) {
        if (slot.record) slot.record->handOver();
        return T(addressIn<Pointee<T>>(slot));
    } else if constexpr (Pointer<T>) {
        return addressIn<Pointee<T>>(slot);
    } else if constexpr (Changeable<Declared> || !std::copy_constructible<T>) {
        return *addressIn<T>(slot);
    } else {
        return T(*addressIn<T>(slot));
    }
}

template <class T>
void pushThing(Call& call, const T* thing) {
    if (!thing) {
        call.pushNil();
    } else if constexpr (Counted<T>) {
        call.pushCounted(*const_cast<T*>(thing), thing);
    } else {
        call.pushLent(thing);
    }
}

template <class T>
void pushOwned(Call& call, T* made) {
    static_assert(!Counted<T>, "a reference-counted object is made as a Ref");
    if (!made) return call.pushNil();
    call.pushOwned({made, [](void* block) { std::default_delete<T>()(static_cast<T*>(block)); }});
}

template <class Declared>
void push(Call& call, Declared&& result) {
    using T = std::remove_cvref_t<Declared>;
    if constexpr (std::same_as<T, bool>) {
        call.pushBoolean(result);
    } else if constexpr (Number<T>) {
        call.pushNumber(static_cast<double>(result));
    } else if constexpr (std::same_as<T, const char*>) {
        result ? call.pushText(result) : call.pushNil();
    } else if constexpr (Text<T>) {
        call.pushText(result);
    } else if constexpr (RawPointer<T>) {
        call.pushRawPointer(result);
    } else if constexpr (isInstance<T, std::optional>) {
        result ? detail::push(call, std::as_const(*result)) : call.pushNil();
    } else if constexpr (isInstance<T, Qualified>) {
        if constexpr (std::is_pointer_v<decltype(T::value)>) {
            pushThing(call, result.value);
        } else {
            pushOwned(call, new auto(result.value));
        }
    } else if constexpr (isInstance<Declared, std::unique_ptr>) {
        pushOwned(call, result.release());
    } else if constexpr (std::is_pointer_v<T>) {
        pushThing(call, result);
    } else if constexpr (Pointer<T> || isInstance<T, std::unique_ptr>) {
        pushThing(call, result.get());
    } else if constexpr (Changeable<Declared> || !std::copy_constructible<T>) {
        static_assert(std::is_reference_v<Declared>);
        pushThing(call, &result);
    } else {
        pushOwned(call, new T(std::forward<Declared>(result)));
    }
}

}  // namespace detail
}  // namespace binding
