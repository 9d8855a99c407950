#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include "binding/core/conversions.h"

namespace binding {

// The options that may follow an entry's callable, in any order.

/// Answers the final text of every string parameter, after the result.
inline constexpr struct EchoOption {
    void applyTo(Entry& entry) const { entry.echoes = true; }
} Echo;

/// The script holds the new object that is answered until it collects it, as with `new_local`.
inline constexpr struct KeptOption {
    void applyTo(Entry& entry) const { entry.making = Entry::Making::collected; }
} Kept;

/// The values that the last parameters take when they are omitted.
class Defaults {
public:
    template <class... Values>
    explicit Defaults(Values... given) : values{toDefault(given)...} {}
    void applyTo(Entry& entry) const;

private:
    template <class T>
    static Default toDefault(T value) {
        if constexpr (detail::Number<T>) {
            return static_cast<double>(value);
        } else if constexpr (detail::Text<T>) {
            return std::string(value);
        } else {
            return value;
        }
    }

    std::vector<Default> values;
};

/// The object parameters that accept nil, counted from 1 without `self`.
class OrNil {
public:
    OrNil(std::initializer_list<int> positions) : positions(positions) {}
    void applyTo(Entry& entry) const;

private:
    std::vector<int> positions;
};

template <class T>
concept Option = requires(const T& option, Entry& entry) {
    option.applyTo(entry);
};

namespace detail {

template <class Result, class... Arguments>
struct Shape {};

template <class R, class... A>
Shape<R, A...> shapeOf(R (*)(A...));
template <class R, class C, class... A>
Shape<R, A...> shapeOf(R (C::*)(A...));
template <class R, class C, class... A>
Shape<R, A...> shapeOf(R (C::*)(A...) const);
template <class F>
auto shapeOf(const F&) -> decltype(detail::shapeOf(&F::operator()));

template <class R, class Self, class... A>
Shape<R, A...> withoutSelf(Shape<R, Self, A...>);

/// Calls the native side. `Self` is void for what is not a method.
template <class Self, class F, class R, class... A, std::size_t... at>
void invoke(Call& call, Shape<R, A...>, std::index_sequence<at...>) {
    const F& callable = *static_cast<const F*>(call.entry.callable.get());
    const auto finish = [&](auto&&... arguments) {
        if constexpr (std::is_void_v<R>) {
            std::invoke(callable, std::forward<decltype(arguments)>(arguments)...);
        } else {
            detail::push<R>(call,
                            std::invoke(callable, std::forward<decltype(arguments)>(arguments)...));
        }
    };
    if constexpr (std::is_void_v<Self>) {
        finish(read<A>(call, call.arguments[at])...);
    } else {
        finish(*addressIn<Self>(call.self), read<A>(call, call.arguments[at])...);
    }
}

Entry makeEntry(std::initializer_list<Parameter (*)()> resultAndParameters, void (*run)(Call&),
                const void* callable, void (*destroy)(const void*));

template <class Self, class F, class R, class... A>
Entry makeEntry(F callable, Shape<R, A...>) {
    static_assert(sizeof...(A) <= Call::maxParameters);
    return makeEntry(
        {describe<R>, describe<A>...},
        [](Call& call) {
            detail::invoke<Self, F>(call, Shape<R, A...>{}, std::index_sequence_for<A...>{});
        },
        new F(std::move(callable)),
        [](const void* stored) { delete static_cast<const F*>(stored); });
}

template <class Self, class F>
Entry makeEntry(F callable, const Option auto&... options) {
    using Whole = decltype(detail::shapeOf(callable));
    Entry entry = [&] {
        if constexpr (std::is_void_v<Self> || std::is_member_function_pointer_v<F>) {
            return detail::makeEntry<Self>(std::move(callable), Whole{});
        } else {
            return detail::makeEntry<Self>(std::move(callable), decltype(withoutSelf(Whole{})){});
        }
    }();
    (options.applyTo(entry), ...);
    return entry;
}

}  // namespace detail
}  // namespace binding
