#pragma once

#include <sqlite3.h>

#include "binding/sqlite/running.h"

namespace binding::sqlite {

/// What a script gave for one hook or handler: a function, and the value that it gets first.
struct Hook {
    Reference function, data;
};

struct Hooks {
    Hook busy, commit, rollback, update, trace, progress;
};

// A database's methods. Each hook or handler takes the place of the one before; a value that is
// no function removes it.
int busyHandler(lua_State* state);
int commitHook(lua_State* state);
int rollbackHook(lua_State* state);
int updateHook(lua_State* state);
int trace(lua_State* state);
int progressHandler(lua_State* state);
int interrupt(lua_State* state);

/// SQLite's own handler of `busy_timeout` takes the place of a script's.
void forgetBusyHandler(Hooks* hooks);

/// Takes this connection's hooks and handlers off the database.
void uninstallHooks(sqlite3* database, Hooks* hooks);

}  // namespace binding::sqlite
