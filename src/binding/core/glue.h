#pragma once

#include "binding/core/entry.h"

struct lua_State;
struct tolua_Error;

// The link to the scripts' own registries, which issue the ids that native code keeps in place of
// functions, targets and events. A registry that fails or answers no number raises a script error.

int tolua_qx_lua_function(lua_State* state, int index, int ignored);
int tolua_qx_lua_function_target(lua_State* state, int index, int ignored);
int tolua_qx_lua_event(lua_State* state, int index, int ignored);

bool tolua_is_qx_lua_function(lua_State* state, int index, tolua_Error* error);
bool tolua_is_qx_lua_function_target(lua_State* state, int index, tolua_Error* error);
bool tolua_is_qx_lua_event(lua_State* state, int index, tolua_Error* error);

int tolua_unregister_qx_lua_function(lua_State* state, int functionId);
int tolua_unregister_qx_lua_function_target(lua_State* state, int targetId);
int tolua_unregister_qx_lua_event(lua_State* state, int eventId);

// The same for every kind of id, and for callers that must tidy up before they raise.
namespace binding {

struct IdAnswer {
    int id = 0;
    const char* error = nullptr;

    int orRaise(lua_State* state) const;
};

constexpr bool isIdKind(Kind kind) {
    return kind == Kind::function || kind == Kind::target || kind == Kind::event ||
           kind == Kind::handler;
}

IdAnswer issueId(lua_State* state, Kind kind, int index);
IdAnswer releaseId(lua_State* state, Kind kind, int id);

/// Makes the table of handlers, once for a new interpreter.
void openHandlers(lua_State* state);
/// Pushes the function of a handler that is still held, and answers whether it did; it pushes
/// nothing for any other id. It allocates nothing, so it needs no protected call.
bool pushHandler(lua_State* state, int handler);

}  // namespace binding
