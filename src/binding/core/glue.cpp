#include "binding/core/glue.h"

#include <tolua++.h>

#include <climits>

#include "binding/core/runtime.h"
#include "engine/core/numbers.h"

namespace binding {
namespace {

constexpr int noFunction = 0;
constexpr int noTarget = 1000;

/// Calls a script global with the value on top of the stack, and pops that.
IdAnswer ask(lua_State* state, const char* global) {
    const int argument = lua_gettop(state);
    int status = runProtected(state, [global](lua_State* inner) { lua_getglobal(inner, global); });
    if (status == 0) {
        lua_insert(state, argument);
        status = lua_pcall(state, 1, 1, 0);
    }
    IdAnswer answer;
    if (status != 0) {
        answer.error = "error running function `f': ";
    } else if (!lua_isnumber(state, -1)) {
        answer.error = "function `f' must return a number";
    } else {
        answer.id = engine::saturate(lua_tonumber(state, -1));
    }
    lua_settop(state, argument - 1);
    return answer;
}

// Handlers live in a table of their own under ids that count up for as long as the process lives.
// A registry reference would come back for the next function as soon as it was freed, and a script
// that kept the old one, a timer's id say, would then reach somebody else's function.

constexpr char handlersKey[] = "ulvo.handlers";
int lastHandlerId = 0;

/// Pushes the table, or nil before `openHandlers` has run.
bool pushHandlers(lua_State* state) {
    lua_getfield(state, LUA_REGISTRYINDEX, handlersKey);
    return lua_istable(state, -1);
}

/// The function is on top of the stack, and goes.
IdAnswer keepHandler(lua_State* state) {
    if (!pushHandlers(state) || lastHandlerId == INT_MAX) {
        lua_pop(state, 2);
        return {0, "no handler can be kept"};
    }
    lua_insert(state, -2);
    lua_rawseti(state, -2, ++lastHandlerId);
    lua_pop(state, 1);
    return {lastHandlerId};
}

/// Allocates nothing: the key is one that the table already has. Unknown ids are left alone,
/// since even storing nil under a new key may grow the table.
void removeHandler(lua_State* state, int handler) {
    if (pushHandlers(state)) {
        lua_rawgeti(state, -1, handler);
        const bool isHeld = !lua_isnil(state, -1);
        lua_pop(state, 1);
        if (isHeld) {
            lua_pushnil(state);
            lua_rawseti(state, -2, handler);
        }
    }
    lua_pop(state, 1);
}

}  // namespace

int IdAnswer::orRaise(lua_State* state) const {
    return error ? luaL_error(state, "%s", error) : id;
}

IdAnswer issueId(lua_State* state, Kind kind, int index) {
    const bool wantsFunction = kind == Kind::function || kind == Kind::handler;
    if (wantsFunction && !lua_isfunction(state, index)) return {noFunction};
    if (kind == Kind::target && lua_isnumber(state, index)) return {noTarget};

    lua_isnone(state, index) ? lua_pushnil(state) : lua_pushvalue(state, index);
    switch (kind) {
        case Kind::function: return ask(state, "registerQXLuaFunction");
        case Kind::target: return ask(state, "registerQXLuaFunctionTarget");
        case Kind::event: return ask(state, "registerQXLuaEvent");
        default: return keepHandler(state);
    }
}

void openHandlers(lua_State* state) {
    lua_newtable(state);
    lua_setfield(state, LUA_REGISTRYINDEX, handlersKey);
}

bool pushHandler(lua_State* state, int handler) {
    const int top = lua_gettop(state);
    if (pushHandlers(state)) lua_rawgeti(state, -1, handler);
    if (!lua_isfunction(state, -1)) {
        lua_settop(state, top);
        return false;
    }
    lua_replace(state, top + 1);
    return true;
}

IdAnswer releaseId(lua_State* state, Kind kind, int id) {
    if (kind == Kind::handler) {
        removeHandler(state, id);
        return {};
    }
    if (kind != Kind::event && id == noTarget) return {};
    if (kind == Kind::function && id == noFunction) return {};

    lua_pushnumber(state, id);
    switch (kind) {
        case Kind::function: return ask(state, "unRegisterQXLuaFunction");
        case Kind::target: return ask(state, "unRegisterQXLuaFunctionTarget");
        default: return ask(state, "unRegisterQXLuaEvent");
    }
}

}  // namespace binding

using binding::Kind;

int tolua_qx_lua_function(lua_State* state, int index, int /*ignored*/) {
    return binding::issueId(state, Kind::function, index).orRaise(state);
}

int tolua_qx_lua_function_target(lua_State* state, int index, int /*ignored*/) {
    return binding::issueId(state, Kind::target, index).orRaise(state);
}

int tolua_qx_lua_event(lua_State* state, int index, int /*ignored*/) {
    return binding::issueId(state, Kind::event, index).orRaise(state);
}

bool tolua_is_qx_lua_function(lua_State* state, int index, tolua_Error* error) {
    const int top = lua_gettop(state);
    if (index != 0 && index >= -top && index <= top && lua_isfunction(state, index)) return true;
    *error = {index, 0, "[not function]"};
    return false;
}

bool tolua_is_qx_lua_function_target(lua_State*, int, tolua_Error*) {
    return true;
}

bool tolua_is_qx_lua_event(lua_State*, int, tolua_Error*) {
    return true;
}

int tolua_unregister_qx_lua_function(lua_State* state, int functionId) {
    return binding::releaseId(state, Kind::function, functionId).orRaise(state);
}

int tolua_unregister_qx_lua_function_target(lua_State* state, int targetId) {
    return binding::releaseId(state, Kind::target, targetId).orRaise(state);
}

int tolua_unregister_qx_lua_event(lua_State* state, int eventId) {
    return binding::releaseId(state, Kind::event, eventId).orRaise(state);
}
