#include "binding/sqlite/sqlite_module.h"

#include "binding/sqlite/database_methods.h"
#include "binding/sqlite/functions.h"
#include "binding/sqlite/handle.h"
#include "binding/sqlite/running.h"
#include "binding/sqlite/statement_methods.h"

namespace binding::sqlite {
namespace {

constexpr std::pair<const char*, int> resultCodes[] = {
    {"OK", SQLITE_OK},
    {"ERROR", SQLITE_ERROR},
    {"INTERNAL", SQLITE_INTERNAL},
    {"PERM", SQLITE_PERM},
    {"ABORT", SQLITE_ABORT},
    {"BUSY", SQLITE_BUSY},
    {"LOCKED", SQLITE_LOCKED},
    {"NOMEM", SQLITE_NOMEM},
    {"READONLY", SQLITE_READONLY},
    {"INTERRUPT", SQLITE_INTERRUPT},
    {"IOERR", SQLITE_IOERR},
    {"CORRUPT", SQLITE_CORRUPT},
    {"NOTFOUND", SQLITE_NOTFOUND},
    {"FULL", SQLITE_FULL},
    {"CANTOPEN", SQLITE_CANTOPEN},
    {"PROTOCOL", SQLITE_PROTOCOL},
    {"EMPTY", SQLITE_EMPTY},
    {"SCHEMA", SQLITE_SCHEMA},
    {"TOOBIG", SQLITE_TOOBIG},
    {"CONSTRAINT", SQLITE_CONSTRAINT},
    {"MISMATCH", SQLITE_MISMATCH},
    {"MISUSE", SQLITE_MISUSE},
    {"NOLFS", SQLITE_NOLFS},
    {"AUTH", SQLITE_AUTH},
    {"FORMAT", SQLITE_FORMAT},
    {"RANGE", SQLITE_RANGE},
    {"NOTADB", SQLITE_NOTADB},
    {"ROW", SQLITE_ROW},
    {"DONE", SQLITE_DONE},
};

/// Answers the database, or nil, the result code and the message.
int openAt(lua_State* state, const char* path) {
    Handle& handle = Handle::push(state, Handle::OfDatabase);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path, &opened);
    Database database(opened);
    if (result == SQLITE_OK) {
        handle.connection = std::make_shared<Connection>();
        handle.connection->database = std::move(database);
        return 1;
    }
    lua_pushnil(state);
    lua_pushinteger(state, result);
    lua_pushstring(state, sqlite3_errmsg(database.get()));
    return 3;
}

int version(lua_State* state) {
    lua_pushstring(state, sqlite3_libversion());
    return 1;
}

constexpr luaL_Reg functions[] = {
    {"open", [](lua_State* state) { return openAt(state, luaL_checkstring(state, 1)); }},
    {"open_memory", [](lua_State* state) { return openAt(state, ":memory:"); }},
    {"version", version},
    {},
};

}  // namespace
}  // namespace binding::sqlite

int luaopen_sqlite3(lua_State* state) {
    using namespace binding::sqlite;
    defineDatabaseMethods(state);
    defineStatementMethods(state);
    defineContextMethods(state);
    Reference::setInterpreter(state);

    lua_newtable(state);
    luaL_register(state, nullptr, functions);
    for (const auto& [name, code] : resultCodes) {
        lua_pushinteger(state, code);
        lua_setfield(state, -2, name);
    }
    return 1;
}
