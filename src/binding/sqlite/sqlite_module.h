#pragma once

struct lua_State;

/// Pushes the table of the `sqlite3` module, and sets no global.
int luaopen_sqlite3(lua_State* state);
