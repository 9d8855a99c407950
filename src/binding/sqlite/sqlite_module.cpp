#include "binding/sqlite/sqlite_module.h"

#include <utility>

#include "binding/sqlite/backup.h"
#include "binding/sqlite/constants.h"
#include "binding/sqlite/database_methods.h"
#include "binding/sqlite/functions.h"
#include "binding/sqlite/handle.h"
#include "binding/sqlite/pointers.h"
#include "binding/sqlite/running.h"
#include "binding/sqlite/statement_methods.h"
#include "engine/core/numbers.h"

namespace binding::sqlite {
namespace {

constexpr int defaultOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

/// Answers the database, or nil, the result code and the message.
int openFile(lua_State* state, const char* path, int flags) {
    Handle& handle = Handle::push(state, Handle::OfDatabase);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path, &opened, flags, nullptr);
    Database database(opened);
    if (result == SQLITE_OK) {
        handle.connection = std::make_shared<Connection>(std::move(database));
        return 1;
    }
    lua_pushnil(state);
    lua_pushinteger(state, result);
    // Flags that name no way of opening fail before SQLite makes a connection to hold the message.
    lua_pushstring(state, database ? sqlite3_errmsg(database.get()) : sqlite3_errstr(result));
    return 3;
}

int openPath(lua_State* state) {
    const char* const path = luaL_checkstring(state, 1);
    return openFile(state, path, engine::saturate(luaL_optnumber(state, 2, defaultOpenFlags)));
}

int openMemory(lua_State* state) {
    return openFile(state, ":memory:", defaultOpenFlags);
}

int complete(lua_State* state) {
    lua_pushboolean(state, sqlite3_complete(luaL_checkstring(state, 1)));
    return 1;
}

/// SQLite's `temp_store_directory` pragma frees the folder's text with `sqlite3_free`, so the text
/// must come from SQLite's allocator. Only this thread uses SQLite.
int temporaryDirectory(lua_State* state) {
    const Cell old = cellOf(sqlite3_temp_directory);
    if (!lua_isnone(state, 1)) {
        const char* const folder = lua_isnil(state, 1) ? nullptr : luaL_checkstring(state, 1);
        char* const copy = folder ? sqlite3_mprintf("%s", folder) : nullptr;
        if (folder && !copy) return luaL_error(state, "not enough memory");
        sqlite3_free(std::exchange(sqlite3_temp_directory, copy));
    }
    pushCell(state, old);
    return 1;
}

int version(lua_State* state) {
    lua_pushstring(state, sqlite3_libversion());
    return 1;
}

/// The interface that scripts were written against.
int interfaceVersion(lua_State* state) {
    lua_pushliteral(state, "0.9.5");
    return 1;
}

constexpr luaL_Reg functions[] = {
    {"open", openPath},
    {"open_memory", openMemory},
    {"open_ptr", openPointer},
    {"backup_init", initBackup},
    {"complete", complete},
    {"temp_directory", temporaryDirectory},
    {"version", version},
    {"lversion", interfaceVersion},
    {},
};

}  // namespace
}  // namespace binding::sqlite

int luaopen_sqlite3(lua_State* state) {
    using namespace binding::sqlite;
    defineDatabaseMethods(state);
    defineStatementMethods(state);
    defineBackupMethods(state);
    defineContextMethods(state);
    Reference::setInterpreter(state);

    lua_newtable(state);
    luaL_register(state, nullptr, functions);
    setConstants(state);
    return 1;
}
