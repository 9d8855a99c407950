/*
 * Carries one native call into the interpreter and back. The constructor notes the stack height in
 * `base`, the function and its arguments are pushed above it, `invoke` puts the results in their
 * place, and the destructor cuts the stack back, so results must be read while the object lives.
 * Nested calls share `depth` and `outermostFrame`, from which `hasRoom` tells how much native
 * stack they have used. Failed steps end in `check`, which reports the message and removes it.
 */
#include "shell/script_call.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/numbers.h"
#include "platform/log.h"
#include "shell/lua_diagnostics.h"
#include "shell/lua_script_host.h"

namespace {

/// The interpreter limits nested native calls for each coroutine alone, and counts neither our
/// frames nor the engine's. The GL thread has about a megabyte.
constexpr std::uintptr_t nativeStackBudget = std::uintptr_t{512} * 1024;
/// The error hook gets this much more, or it would never hear that the budget ran out.
constexpr std::uintptr_t errorHookReserve = std::uintptr_t{32} * 1024;

int depth = 0;
std::uintptr_t outermostFrame = 0;

// Has to be inlined, or it would answer its own frame instead of the caller's.
[[gnu::always_inline]] inline std::uintptr_t currentFrame() {
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

}  // namespace

ScriptCall::ScriptCall(LuaScriptHost& host, const char* operation, int code, Caller caller)
    : host(host),
      state(host.getLuaState()),
      operation(operation),
      code(code),
      base(state ? lua_gettop(state) : 0) {
    // A nested call protects objects even for an `entry`, since native code further out may still
    // hold plain pointers.
    if (depth > 0 || caller == Caller::callback) objectsInUse.emplace();
    if (depth++ == 0) outermostFrame = currentFrame();
}

ScriptCall::~ScriptCall() {
    --depth;
    if (state) lua_settop(state, base);
}

bool ScriptCall::isAnyRunning() {
    return depth > 0;
}

bool ScriptCall::hasRoom() {
    if (!state) return false;
    // The stack grows downwards, so the test holds while less than the budget lies between the two
    // frames. Adding the budget, rather than subtracting the frames, avoids wrapping round when
    // the current frame is the higher one.
    const std::uintptr_t budget = nativeStackBudget + (operation ? 0 : errorHookReserve);
    const bool fits =
        currentFrame() + budget > outermostFrame && lua_checkstack(state, LUA_MINSTACK);
    if (!fits && operation) host.log_lua_error_message(operation, code, "C stack overflow");
    return fits;
}

bool ScriptCall::check(int status) {
    if (status == 0) return true;
    // Must come before the pop, because the report reads the message from the top of the stack.
    reportResult(code);
    lua_pop(state, 1);
    return false;
}

void ScriptCall::takeArguments(int count) {
    if (!state) return;
    // Has to be known before `base` moves. If no function was pushed, the insert would shift one
    // of the arguments instead.
    const bool hasPushed = lua_gettop(state) > base;
    base -= std::clamp(count, 0, base);
    if (hasPushed) lua_insert(state, base + 1);
}

bool ScriptCall::invoke(int resultCount, Errors errors) {
    // Counted before the error function goes in, which would otherwise pass for an argument: a top
    // of 6 over a base of 2 leaves 3 beside the function.
    const int argumentCount = lua_gettop(state) - base - 1;
    if (errors == Errors::plain) return check(lua_pcall(state, argumentCount, resultCount, 0));

    if (!run([](lua_State* inner) { lua_pushcfunction(inner, pcall_callback_err_fun); }))
        return false;
    // The error function must lie below the called one, where `lua_pcall` leaves it in place; the
    // result still ends up on top.
    lua_insert(state, base + 1);
    return check(lua_pcall(state, argumentCount, resultCount, base + 1));
}

int ScriptCall::keepResults() {
    if (state) base = lua_gettop(state);
    return base;
}

int ScriptCall::resultAsInt() const {
    return engine::saturate(lua_tonumber(state, -1));
}

std::optional<std::string> ScriptCall::resultAsText() const {
    // Converting a number in place would allocate, outside any protection.
    if (resultType() == LUA_TNUMBER)
        return platform::format(LUA_NUMBER_FMT, lua_tonumber(state, -1));
    if (resultType() == LUA_TSTRING) return lua_tostring(state, -1);
    return std::nullopt;
}

void ScriptCall::reportResult(int resultCode) {
    if (operation) host.log_lua_error_message(operation, resultCode, resultAsText().value_or(""));
}
