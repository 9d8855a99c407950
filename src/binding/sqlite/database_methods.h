/*
 * Declares one setup function over a Lua state, without including Lua's headers.
 */
#pragma once

struct lua_State;

namespace binding::sqlite {

void defineDatabaseMethods(lua_State* state);

}  // namespace binding::sqlite
