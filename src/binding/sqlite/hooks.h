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
    int progressSteps = 0;  ///< How many of SQLite's steps the script's progress handler waits.
    /// SQLite's calls of the progress handler per call of the script's, which are more than one
    /// while SQLite calls at every step for the connection's own needs.
    int callsPerAnswer = 1;
    int callsToGo = 1;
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

/// Installs the hooks that every connection has: every commit goes through its commit hook.
void installHooks(Connection& connection);
/// Sets SQLite's progress handler for what the connection needs now: a script's, and a check at
/// every step wherever a callback that cannot fail its statement may need to stop it.
void watchProgress(Connection& connection);
/// Takes the hooks and handlers off the database.
void uninstallHooks(sqlite3* database);

}  // namespace binding::sqlite
