#pragma once

struct lua_State;

namespace binding::sqlite {

/// Sets SQLite's result codes, authorizer actions and open flags on the table on top of the stack.
void setConstants(lua_State* state);

}  // namespace binding::sqlite
