#pragma once

#include <lua.hpp>

namespace binding {

/// Opens tolua++ and the binding's machinery, after the standard libraries.
void openRuntime(lua_State* state);

namespace detail {
int runProtected(lua_State* state, void (*run)(lua_State*, const void*), const void* step);
}

/// Runs `step(state)` on an empty stack frame in protected mode, without allocating. Like
/// `lua_pcall`, it leaves what the step pushed and answers 0, or leaves an error value.
///
/// Even a push can fail: it may run the collector, and with it a script's finaliser.
template <class Step>
int runProtected(lua_State* state, const Step& step) {
    const auto run = [](lua_State* inner, const void* erased) {
        (*static_cast<const Step*>(erased))(inner);
    };
    return detail::runProtected(state, run, &step);
}

}  // namespace binding
