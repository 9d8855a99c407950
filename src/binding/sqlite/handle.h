#pragma once

#include <cstdint>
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

/// What `errcode` and `errmsg` answer in place of SQLite's, which has no way to hold it.
struct Failure {
    int code = SQLITE_OK;
    std::string message;
};

/// A statement that a script holds.
struct Held {
    Statement statement;
    bool endsWithItsLoop;  ///< Made by a database's row iterator.
    std::uint64_t made;    ///< Counts the connection's statements: older ones go first.
};

/// An open database. It lasts until it is closed, or until no handle refers to it any more.
struct Connection : std::enable_shared_from_this<Connection> {
    explicit Connection(Database opened);
    ~Connection();
    /// Finalises the statements and closes the database. With a script to answer them, the
    /// commits that finalising brings about go to the commit hook first. From inside a callback,
    /// what runs stops, and the statements and the database go once SQLite has returned.
    void close(lua_State* script);
    /// Does what closing and finalising left for later, once nothing runs.
    void settle();
    /// Finalises the statements that scripts hold, or only those of the row iterators, in the
    /// order they were made. The caller keeps the connection alive meanwhile.
    void finaliseStatements(lua_State* script, bool onlyTemporary);
    /// The handles of those statements, oldest first: what hooks see must not hang on addresses.
    std::vector<const Handle*> statementsInOrder(bool onlyTemporary) const;
    /// Finalises one that the connection held, or leaves it for later while it runs. Answers what
    /// finalising gave, which after a failing collation is that failure.
    int finalise(lua_State* script, Statement statement, const std::string& collationFailure);
    /// Keeps the reason for a call that SQLite refused without recording why.
    void refused(int result);

    std::shared_ptr<sqlite3> database;  ///< A running `exec` holds it too.
    /// Each by the handle that a script holds of it, so that finalising one closes that handle.
    /// A key is never followed: a script that swaps a handle's metatable lets it go uncollected.
    std::map<const Handle*, Held> statements;
    std::uint64_t statementsMade = 0;
    std::unique_ptr<Hooks> hooks;  ///< Installed as SQLite's hooks and handlers.
    /// Once a script has made one, a collation may stop a statement midway.
    bool hasCollations = false;

    int busy = 0;  ///< Calls into SQLite that may run a callback now.
    std::vector<Statement> finalisedLater;
    std::shared_ptr<sqlite3> closedLater;  ///< Closed from inside a callback.
    Failure failure;
};

/// The block of the userdata at `index`, when this module made it with that seal, or null. A
/// script can give any userdata one of our metatables, so the size and the seal tell.
template <class Block>
Block* sealedAt(lua_State* state, int index, const void* seal) {
    if (lua_type(state, index) != LUA_TUSERDATA || lua_objlen(state, index) != sizeof(Block)) {
        return nullptr;
    }
    auto* const block = static_cast<Block*>(lua_touserdata(state, index));
    return block->seal == seal ? block : nullptr;
}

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

    explicit Handle(Kind kind);

    bool isOpen() const {
        return connection && connection->database &&
               (!statement || connection->statements.contains(this));
    }
    /// Lets go of everything, and answers what finalising the statement gave. With a script, the
    /// commit hook may answer for a commit that finalising brings about.
    int release(lua_State* script);

    const void* const seal;  ///< Tells the kind, and our handles from any other userdata.
    std::shared_ptr<Connection> connection;
    sqlite3_stmt* statement = nullptr;  ///< The connection owns it.
    bool borrowsItsConnection = false;  ///< Made by `open_ptr`: closing it closes only itself.
    bool hasRow = false;                ///< The last step answered a row.
    /// What a collation raised in the last step, which its reset and finalize answer too.
    std::string collationFailure;
};

inline int answer(lua_State* state, lua_Number number) {
    lua_pushnumber(state, number);
    return 1;
}

/// Raises SQLite's message as a script error.
int raise(lua_State* state, const std::string& message);

}  // namespace binding::sqlite
