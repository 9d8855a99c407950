#pragma once

#include <lua.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/database.h"

// Whenever Lua allocates, a script's finaliser may run and close any handle. So the functions of
// this module read their arguments first, ask for the SQLite pointer next, and copy what SQLite
// lends them before they push anything.

namespace binding::sqlite {

struct Handle;
struct Hooks;

/// An open database. It lasts until it is closed, or until no handle refers to it any more.
struct Connection {
    Connection();
    ~Connection();
    /// From inside a callback, the statements and the database go once SQLite has returned.
    void close();
    /// Does what closing and finalising left for later, once nothing runs.
    void settle();
    bool isRunning(sqlite3_stmt* statement) const;
    /// Finalises the statements that scripts hold, or only those of the row iterators. The caller
    /// keeps the connection alive meanwhile.
    void finaliseStatements(bool onlyTemporary);

    std::shared_ptr<sqlite3> database;  ///< A running `exec` holds it too.
    /// Each by the handle that a script holds of it, so that finalising one closes that handle.
    std::map<Handle*, Statement> statements;
    std::unique_ptr<Hooks> hooks;  ///< Installed as SQLite's hooks and handlers.

    int busy = 0;                        ///< Calls into SQLite that may run a callback now.
    std::vector<sqlite3_stmt*> running;  ///< Statements that SQLite steps now.
    std::vector<Statement> finalisedLater;
    std::shared_ptr<sqlite3> closedLater;
    /// What a failing collation raised, which SQLite has no way to hold.
    std::string scriptFailure;
};

/// What a script holds: a database, or one of its statements.
struct Handle {
    enum Kind { OfDatabase, OfStatement };

    /// Makes the metatable of one kind.
    static void define(lua_State* state, Kind kind, const luaL_Reg* methods);
    /// Pushes a new handle, which is closed until it is filled in.
    static Handle& push(lua_State* state, Kind kind);
    /// The first argument. Raises a script error for any other value.
    static Handle& self(lua_State* state, Kind kind) { return at(state, 1, kind); }
    /// The same, and raises for a closed handle too.
    static Handle& openSelf(lua_State* state, Kind kind) { return openAt(state, 1, kind); }
    /// The same for any argument.
    static Handle& at(lua_State* state, int index, Kind kind);
    static Handle& openAt(lua_State* state, int index, Kind kind);

    bool isOpen() const { return connection && connection->database; }
    /// Lets go of everything, and answers what finalising the statement gave.
    int release();

    std::shared_ptr<Connection> connection;
    sqlite3_stmt* statement = nullptr;  ///< The connection owns it.
    bool endsWithItsLoop = false;       ///< Made by a database's row iterator.
    bool borrowsItsConnection = false;  ///< Made by `open_ptr`: closing it closes only itself.
};

inline int answer(lua_State* state, lua_Number number) {
    lua_pushnumber(state, number);
    return 1;
}

/// Raises SQLite's message as a script error.
int raise(lua_State* state, const std::string& message);

}  // namespace binding::sqlite
