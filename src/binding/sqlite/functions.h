#pragma once

struct lua_State;

namespace binding::sqlite {

// A database's methods. SQLite holds what they make until it is replaced or the database closes.
int createFunction(lua_State* state);
int createAggregate(lua_State* state);
int createCollation(lua_State* state);

/// The metatable of the context that SQL functions get.
void defineContextMethods(lua_State* state);

}  // namespace binding::sqlite
