#pragma once

struct lua_State;

/// The message handler that adds a line for each level of the stack to an error.
int pcall_callback_err_fun(lua_State* state);
/// A message handler over the standard `debug.traceback`.
int pcall_callback_err_fun2(lua_State* state);

/// Prints the values on the stack to standard output.
void stackDump(lua_State* state);
