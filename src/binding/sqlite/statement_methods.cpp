#include "binding/sqlite/statement_methods.h"

#include <utility>

#include "binding/sqlite/handle.h"
#include "binding/sqlite/running.h"
#include "engine/core/numbers.h"

namespace binding::sqlite {
namespace {

/// Good until Lua next allocates.
sqlite3_stmt* self(lua_State* state) {
    return Handle::openSelf(state, Handle::OfStatement).statement;
}

int intAt(lua_State* state, int index) {
    return engine::saturate(luaL_checknumber(state, index));
}

// Parameters, which count from 1.

int parameterAt(lua_State* state, int index) {
    const int count = sqlite3_bind_parameter_count(self(state));
    const int parameter = intAt(state, index);
    if (parameter < 1 || parameter > count) {
        luaL_error(state, "bind index out of range [1..%d]", count);
    }
    return parameter;
}

int bindValue(lua_State* state, int parameter, int index) {
    sqlite3_stmt* const statement = self(state);
    switch (lua_type(state, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return sqlite3_bind_null(statement, parameter);
        case LUA_TBOOLEAN:
            return sqlite3_bind_int(statement, parameter, lua_toboolean(state, index));
        // As a real, since Lua 5.1 has no integers: a text column stores 5 as "5.0".
        case LUA_TNUMBER:
            return sqlite3_bind_double(statement, parameter, lua_tonumber(state, index));
        case LUA_TSTRING:
            return sqlite3_bind_text64(statement, parameter, lua_tostring(state, index),
                                       lua_objlen(state, index), SQLITE_TRANSIENT, SQLITE_UTF8);
        default:
            return luaL_error(state, "index (%d) - invalid data type for bind (%s)", parameter,
                              luaL_typename(state, index));
    }
}

int bind(lua_State* state) {
    return answer(state, bindValue(state, parameterAt(state, 2), 3));
}

int bindBlob(lua_State* state) {
    const int parameter = parameterAt(state, 2);
    std::size_t size = 0;
    const char* const bytes = luaL_checklstring(state, 3, &size);
    return answer(state,
                  sqlite3_bind_blob64(self(state), parameter, bytes, size, SQLITE_TRANSIENT));
}

int bindValues(lua_State* state) {
    const int count = sqlite3_bind_parameter_count(self(state));
    if (const int given = lua_gettop(state) - 1; given != count) {
        luaL_error(state, "incorrect number of parameters to bind (%d given, %d to bind)", given,
                   count);
    }
    int result = SQLITE_OK;
    for (int parameter = 1; parameter <= count && result == SQLITE_OK; ++parameter) {
        result = bindValue(state, parameter, parameter + 1);
    }
    return answer(state, result);
}

/// A named parameter takes the table's field of its name, and any other that of its position.
int bindNames(lua_State* state) {
    const int count = sqlite3_bind_parameter_count(self(state));
    luaL_checktype(state, 2, LUA_TTABLE);
    int result = SQLITE_OK;
    for (int parameter = 1; parameter <= count && result == SQLITE_OK; ++parameter) {
        const char* const name = sqlite3_bind_parameter_name(self(state), parameter);
        pushCell(state, name && *name != '?' ? Cell(name + 1) : Cell(double(parameter)));
        lua_gettable(state, 2);
        result = bindValue(state, parameter, -1);
        lua_pop(state, 1);
    }
    return answer(state, result);
}

/// The name with its leading character, or nil for a `?` parameter and past the last one. SQLite
/// names a numbered one "?7", but it is bound by position, as the plain `?` is.
int parameterName(lua_State* state) {
    const int parameter = intAt(state, 2);
    const char* const name = sqlite3_bind_parameter_name(self(state), parameter);
    pushCell(state, name && *name != '?' ? Cell(name) : Cell());
    return 1;
}

// Columns, which count from 0.

/// Values are only there while the statement stands on a row, which a failed step leaves none of.
template <CellReader read>
sqlite3_stmt* readableSelf(lua_State* state) {
    const Handle& handle = Handle::openSelf(state, Handle::OfStatement);
    if (read == valueOf && (!handle.hasRow || sqlite3_data_count(handle.statement) == 0)) {
        luaL_error(state, "misuse of function: there is no current row");
    }
    return handle.statement;
}

template <CellReader read>
int getOne(lua_State* state) {
    sqlite3_stmt* const statement = readableSelf<read>(state);
    const int column = intAt(state, 2);
    if (const int count = sqlite3_column_count(statement); column < 0 || column >= count) {
        luaL_error(state, "index out of range [0..%d]", count - 1);
    }
    pushCell(state, read(statement, column));
    return 1;
}

template <CellReader read, Shape shape>
int getAll(lua_State* state) {
    return pushColumns(state, readableSelf<read>(state), read, shape);
}

// Running.

/// SQLite cannot step or reset a statement from inside a callback of its own.
Handle& idleSelf(lua_State* state) {
    Handle& handle = Handle::openSelf(state, Handle::OfStatement);
    if (Frame::isStepping(handle.statement)) luaL_error(state, "statement is running");
    return handle;
}

/// Steps the statement of the first argument, which a callback may finalise meanwhile.
int stepSelf(lua_State* state, Handle& handle) {
    handle.hasRow = false;
    const Running running(state, handle.connection, handle.statement);
    const int result = running.finish(sqlite3_step(handle.statement));
    if (handle.isOpen()) {
        handle.hasRow = result == SQLITE_ROW;
        handle.collationFailure = running.collationFailure();
    }
    return result;
}

int step(lua_State* state) {
    return answer(state, stepSelf(state, idleSelf(state)));
}

/// Resetting a statement that has not run to its end commits or rolls back what it wrote, and so
/// runs the hooks as stepping does. After a failing collation it answers that failure, as it
/// would a function's.
int reset(lua_State* state) {
    Handle& handle = idleSelf(state);
    const std::string failed = std::exchange(handle.collationFailure, {});
    handle.hasRow = false;
    const std::shared_ptr<Connection> connection = handle.connection;
    const Running running(state, connection, handle.statement);
    const int result = running.finish(sqlite3_reset(handle.statement));
    if (failed.empty() || result != SQLITE_INTERRUPT) return answer(state, result);
    connection->failure = {SQLITE_ERROR, failed};
    return answer(state, SQLITE_ERROR);
}

// Loops.

/// After the last row, or an error, the statement is ready to run again.
int nextRow(lua_State* state) {
    Handle& handle = idleSelf(state);
    const std::shared_ptr<Connection> connection = handle.connection;
    const int result = stepSelf(state, handle);
    // A callback may have closed or finalised it.
    Handle::openSelf(state, Handle::OfStatement);
    if (result == SQLITE_ROW) {
        const auto shape = static_cast<Shape>(lua_tointeger(state, lua_upvalueindex(1)));
        return pushColumns(state, handle.statement, valueOf, shape);
    }
    const std::string message = connection->failure.code != SQLITE_OK
                                    ? connection->failure.message
                                    : sqlite3_errmsg(connection->database.get());
    handle.hasRow = false;
    handle.collationFailure.clear();
    sqlite3_reset(handle.statement);
    if (connection->statements.at(&handle).endsWithItsLoop) handle.release(state);
    return result == SQLITE_DONE ? 0 : raise(state, message);
}

template <Shape shape>
int rows(lua_State* state) {
    self(state);
    lua_settop(state, 1);
    return iterateRows(state, shape);
}

int finalize(lua_State* state) {
    return answer(state, Handle::openSelf(state, Handle::OfStatement).release(state));
}

int isOpen(lua_State* state) {
    lua_pushboolean(state, Handle::self(state, Handle::OfStatement).isOpen());
    return 1;
}

int lastInsertRowid(lua_State* state) {
    return answer(
        state, static_cast<lua_Number>(sqlite3_last_insert_rowid(sqlite3_db_handle(self(state)))));
}

constexpr luaL_Reg methods[] = {
    {"bind", bind},
    {"bind_blob", bindBlob},
    {"bind_values", bindValues},
    {"bind_names", bindNames},
    {"bind_parameter_count",
     [](lua_State* state) { return answer(state, sqlite3_bind_parameter_count(self(state))); }},
    {"bind_parameter_name", parameterName},
    {"step", step},
    {"reset", reset},
    {"columns", [](lua_State* state) { return answer(state, sqlite3_column_count(self(state))); }},
    {"get_value", getOne<valueOf>},
    {"get_values", getAll<valueOf, Shape::List>},
    {"get_uvalues", getAll<valueOf, Shape::Unpacked>},
    {"get_named_values", getAll<valueOf, Shape::Named>},
    {"get_name", getOne<nameOf>},
    {"get_names", getAll<nameOf, Shape::List>},
    {"get_unames", getAll<nameOf, Shape::Unpacked>},
    {"get_type", getOne<declaredTypeOf>},
    {"get_types", getAll<declaredTypeOf, Shape::List>},
    {"get_utypes", getAll<declaredTypeOf, Shape::Unpacked>},
    {"get_named_types", getAll<declaredTypeOf, Shape::Named>},
    {"rows", rows<Shape::List>},
    {"nrows", rows<Shape::Named>},
    {"urows", rows<Shape::Unpacked>},
    {"finalize", finalize},
    {"isopen", isOpen},
    {"last_insert_rowid", lastInsertRowid},
    // The older names, which scripts still use.
    {"idata", getAll<valueOf, Shape::List>},
    {"inames", getAll<nameOf, Shape::List>},
    {"itypes", getAll<declaredTypeOf, Shape::List>},
    {"data", getAll<valueOf, Shape::Named>},
    {"type", getAll<declaredTypeOf, Shape::Named>},
    {},
};

}  // namespace

void defineStatementMethods(lua_State* state) {
    Handle::define(state, Handle::OfStatement, methods);
}

int iterateRows(lua_State* state, Shape shape) {
    lua_pushinteger(state, static_cast<int>(shape));
    lua_pushcclosure(state, nextRow, 1);
    lua_insert(state, -2);
    return 2;
}

}  // namespace binding::sqlite
