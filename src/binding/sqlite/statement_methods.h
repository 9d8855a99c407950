#pragma once

#include "binding/sqlite/row.h"

namespace binding::sqlite {

void defineStatementMethods(lua_State* state);

/// Answers what a `for` loop needs to walk the rows of the statement on top of the stack.
int iterateRows(lua_State* state, Shape shape);

}  // namespace binding::sqlite
