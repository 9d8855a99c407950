#include "binding/sqlite/database_methods.h"

#include <algorithm>
#include <exception>

#include "binding/sqlite/functions.h"
#include "binding/sqlite/handle.h"
#include "binding/sqlite/hooks.h"
#include "binding/sqlite/pointers.h"
#include "binding/sqlite/running.h"
#include "binding/sqlite/statement_methods.h"
#include "engine/core/numbers.h"

namespace binding::sqlite {
namespace {

const std::shared_ptr<Connection>& connectionOfSelf(lua_State* state) {
    return Handle::openSelf(state, Handle::OfDatabase).connection;
}

/// Good until Lua next allocates.
sqlite3* self(lua_State* state) {
    return connectionOfSelf(state)->database.get();
}

/// One run of `exec(sql, callback, context)`, whose arguments are on the stack.
class Execution {
public:
    explicit Execution(lua_State* state) : state(state), connection(connectionOfSelf(state)) {}

    int run(const char* sql) {
        // A callback may close the database, which must then outlast this call.
        const std::shared_ptr<sqlite3> database = connection->database;
        const Running running(state, connection);
        const int result =
            sqlite3_exec(database.get(), sql, lua_isnil(state, 3) ? nullptr : onRow, this, nullptr);
        if (scriptError) std::rethrow_exception(scriptError);
        return running.finish(result);
    }

private:
    /// Answers whether to stop. A script error waits here until SQLite has cleaned up.
    static int onRow(void* pointer, int count, char** values, char** names) {
        auto& execution = *static_cast<Execution*>(pointer);
        try {
            return !execution.callBack(rowOf(values, count), rowOf(names, count));
        } catch (...) {
            execution.scriptError = std::current_exception();
            return true;
        }
    }

    static Row rowOf(char** texts, int count) {
        Row row(count);
        if (texts) std::transform(texts, texts + count, row.begin(), cellOf);
        return row;
    }

    /// Answers whether to go on.
    bool callBack(const Row& values, const Row& names) {
        lua_pushvalue(state, 3);
        lua_pushvalue(state, 4);
        lua_pushinteger(state, std::ssize(names));
        pushList(state, values);
        pushList(state, names);
        lua_call(state, 4, 1);
        const bool wantsMore = lua_tonumber(state, -1) == 0;
        lua_pop(state, 1);
        return wantsMore && connection->database;
    }

    lua_State* const state;
    const std::shared_ptr<Connection> connection;
    std::exception_ptr scriptError;
};

int exec(lua_State* state) {
    const char* const sql = luaL_checkstring(state, 2);
    lua_settop(state, 4);
    if (!lua_isnil(state, 3)) luaL_checktype(state, 3, LUA_TFUNCTION);
    return answer(state, Execution(state).run(sql));
}

struct Prepared {
    Handle& handle;  ///< Closed after a failure, and for a text without a statement.
    int result;
    const char* rest;  ///< What follows the first statement.
};

/// Pushes the first statement of the second argument; one of a row iterator ends with its loop.
Prepared pushStatement(lua_State* state, bool endsWithItsLoop = false) {
    const char* const sql = luaL_checkstring(state, 2);
    Prepared prepared{Handle::push(state, Handle::OfStatement)};
    const std::shared_ptr<Connection> connection = connectionOfSelf(state);
    Statement statement;
    {
        // A busy handler may run, and close the database.
        const Running running(state, connection);
        sqlite3_stmt* made = nullptr;
        prepared.result =
            sqlite3_prepare_v2(connection->database.get(), sql, -1, &made, &prepared.rest);
        statement.reset(made);
        if (!connection->database) statement.reset();
    }
    if (statement) {
        // The handle is filled in only once the connection holds the statement. One that a
        // script let go of uncollected may have left its address behind, with its statement.
        sqlite3_stmt* const held = statement.get();
        {
            const Quiet quiet(connection.get());
            Held left{std::move(statement), endsWithItsLoop, ++connection->statementsMade};
            std::swap(connection->statements[&prepared.handle], left);
        }
        prepared.handle.statement = held;
        prepared.handle.connection = connection;
    }
    connectionOfSelf(state);  // Raises for a database that a busy handler closed.
    return prepared;
}

int prepare(lua_State* state) {
    const Prepared prepared = pushStatement(state);
    if (prepared.result == SQLITE_OK) {
        lua_pushstring(state, prepared.rest);
        return 2;
    }
    const std::string message = sqlite3_errmsg(self(state));
    lua_pushnil(state);
    lua_pushinteger(state, prepared.result);
    lua_pushlstring(state, message.data(), message.size());
    return 3;
}

template <Shape shape>
int rows(lua_State* state) {
    const Prepared prepared = pushStatement(state, true);
    if (prepared.result != SQLITE_OK) raise(state, sqlite3_errmsg(self(state)));
    return iterateRows(state, shape);
}

template <auto read>
int getNumber(lua_State* state) {
    return answer(state, static_cast<lua_Number>(read(self(state))));
}

int errcode(lua_State* state) {
    const Connection& connection = *connectionOfSelf(state);
    if (connection.failure.code != SQLITE_OK) return answer(state, connection.failure.code);
    return answer(state, sqlite3_errcode(connection.database.get()));
}

int errmsg(lua_State* state) {
    const Connection& connection = *connectionOfSelf(state);
    const Cell message = connection.failure.code != SQLITE_OK
                             ? Cell(connection.failure.message)
                             : cellOf(sqlite3_errmsg(connection.database.get()));
    pushCell(state, message);
    return 1;
}

int busyTimeout(lua_State* state) {
    const int milliseconds = engine::saturate(luaL_checknumber(state, 2));
    Connection& connection = *connectionOfSelf(state);
    sqlite3_busy_timeout(connection.database.get(), milliseconds);
    forgetBusyHandler(connection.hooks.get());
    return 0;
}

int isOpen(lua_State* state) {
    lua_pushboolean(state, Handle::self(state, Handle::OfDatabase).isOpen());
    return 1;
}

int close(lua_State* state) {
    Handle& handle = Handle::openSelf(state, Handle::OfDatabase);
    if (handle.borrowsItsConnection) {
        handle.release(state);
    } else {
        const std::shared_ptr<Connection> connection = handle.connection;
        connection->close(state);
    }
    return answer(state, SQLITE_OK);
}

int closeStatements(lua_State* state) {
    const bool onlyTemporary = lua_toboolean(state, 2);
    const std::shared_ptr<Connection> connection = connectionOfSelf(state);
    connection->finaliseStatements(state, onlyTemporary);
    return 0;
}

/// "" for a temporary database or one in memory, and nil for a name that is not attached. SQLite
/// answers null for "temp" until it is first used, though the name is always there.
int fileName(lua_State* state) {
    const char* const name = luaL_checkstring(state, 2);
    const char* const file = sqlite3_db_filename(self(state), name);
    pushCell(state, file ? Cell(file) : sqlite3_stricmp(name, "temp") == 0 ? Cell("") : Cell());
    return 1;
}

/// Extensions stay off, as SQLite has them by default: a packaged script could load native code.
int loadExtension(lua_State* state) {
    self(state);
    lua_pushboolean(state, false);
    lua_pushliteral(state, "loading extensions is turned off");
    return 2;
}

constexpr luaL_Reg methods[] = {
    {"exec", exec},
    {"execute", exec},
    {"prepare", prepare},
    {"rows", rows<Shape::List>},
    {"nrows", rows<Shape::Named>},
    {"urows", rows<Shape::Unpacked>},
    {"errcode", errcode},
    {"errmsg", errmsg},
    {"error_code", errcode},
    {"error_message", errmsg},
    {"changes", getNumber<sqlite3_changes>},
    {"total_changes", getNumber<sqlite3_total_changes>},
    {"last_insert_rowid", getNumber<sqlite3_last_insert_rowid>},
    {"busy_timeout", busyTimeout},
    {"busy_handler", busyHandler},
    {"commit_hook", commitHook},
    {"rollback_hook", rollbackHook},
    {"update_hook", updateHook},
    {"trace", trace},
    {"progress_handler", progressHandler},
    {"interrupt", interrupt},
    {"create_function", createFunction},
    {"create_aggregate", createAggregate},
    {"create_collation", createCollation},
    {"isopen", isOpen},
    {"close", close},
    {"close_vm", closeStatements},
    {"db_filename", fileName},
    {"get_ptr", getPointer},
    {"load_extension", loadExtension},
    {},
};

}  // namespace

void defineDatabaseMethods(lua_State* state) {
    Handle::define(state, Handle::OfDatabase, methods);
}

}  // namespace binding::sqlite
