#pragma once

struct lua_State;

namespace binding {

class Api;

/// Everything that scripts can reach, in two halves.
const Api& engineApi();
const Api& gameApi();

}  // namespace binding

/// Registers the whole API on a new interpreter. Answers 1.
int tolua_Vostrel_open(lua_State* state);
extern "C" [[gnu::visibility("default")]] int luaopen_Vostrel(lua_State* state);
