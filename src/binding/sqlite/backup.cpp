#include "binding/sqlite/backup.h"

#include <new>
#include <utility>

#include "binding/sqlite/handle.h"
#include "binding/sqlite/running.h"
#include "engine/core/numbers.h"

namespace binding::sqlite {
namespace {

constexpr const char* kindName = "sqlite backup";

using SqliteBackup = CHandle<sqlite3_backup, sqlite3_backup_finish>;

/// A copy from one database to another, page by page. SQLite's backup refers to both connections,
/// so it holds them open, even through a script's `close`, until it is finished.
struct Backup {
    bool isOpen() const { return backup != nullptr; }
    /// Whether a script closed one of the databases since.
    bool hasLostADatabase() const { return !target->database || !source->database; }

    /// Lets go of everything, and keeps what finishing gave for `finish` to answer.
    void end() {
        ending = sqlite3_backup_finish(backup.release());
        target = source = nullptr;
        targetDatabase = sourceDatabase = nullptr;
    }

    const void* seal = kindName;  ///< Tells it from any other userdata.
    SqliteBackup backup;          ///< Before the databases, so that it finishes before they close.
    std::shared_ptr<Connection> target, source;
    std::shared_ptr<sqlite3> targetDatabase, sourceDatabase;
    bool isStepping = false;  ///< A busy handler may call back in meanwhile.
    int ending = SQLITE_OK;
    bool isAnswered = false;  ///< `finish` has answered.
};

void pushMetatableKey(lua_State* state) {
    lua_pushlightuserdata(state, const_cast<char*>(kindName));
}

Backup& self(lua_State* state) {
    auto* const sealed = sealedAt<Backup>(state, 1, kindName);
    if (!sealed) luaL_typerror(state, 1, kindName);
    Backup& backup = *sealed;
    if (backup.isStepping) luaL_error(state, "attempt to use a %s inside its own step", kindName);
    return backup;
}

/// A backup whose database was closed is finished here, so that the close takes effect.
Backup& openSelf(lua_State* state) {
    Backup& backup = self(state);
    if (backup.isOpen() && backup.hasLostADatabase()) backup.end();
    if (!backup.isOpen()) luaL_error(state, "attempt to use closed %s", kindName);
    return backup;
}

int step(lua_State* state) {
    const int pages = engine::saturate(luaL_checknumber(state, 2));
    Backup& backup = openSelf(state);
    backup.isStepping = true;
    int result = SQLITE_OK;
    {
        // Either database's busy handler may run meanwhile.
        const Running onTarget(state, backup.target);
        const Running onSource(state, backup.source);
        result = sqlite3_backup_step(backup.backup.get(), pages);
    }
    backup.isStepping = false;
    return answer(state, result);
}

template <auto read>
int getCount(lua_State* state) {
    return answer(state, read(openSelf(state).backup.get()));
}

/// Answers once, whatever ended the backup before: a closed database or an error of a step.
int finish(lua_State* state) {
    Backup& backup = self(state);
    if (backup.isAnswered) luaL_error(state, "attempt to use closed %s", kindName);
    if (backup.isOpen()) backup.end();
    backup.isAnswered = true;
    return answer(state, backup.ending);
}

/// A userdata that only wears the metatable is left alone.
int collect(lua_State* state) {
    Backup* const backup = sealedAt<Backup>(state, 1, kindName);
    if (backup && backup->isOpen()) backup->end();
    return 0;
}

constexpr luaL_Reg methods[] = {
    {"step", step},
    {"remaining", getCount<sqlite3_backup_remaining>},
    {"pagecount", getCount<sqlite3_backup_pagecount>},
    {"finish", finish},
    {},
};

}  // namespace

void defineBackupMethods(lua_State* state) {
    pushMetatableKey(state);
    lua_newtable(state);
    luaL_register(state, nullptr, methods);
    lua_pushvalue(state, -1);
    lua_setfield(state, -2, "__index");
    lua_pushcfunction(state, collect);
    lua_setfield(state, -2, "__gc");
    lua_rawset(state, LUA_REGISTRYINDEX);
}

int initBackup(lua_State* state) {
    const char* const targetName = luaL_checkstring(state, 2);
    const char* const sourceName = luaL_checkstring(state, 4);
    auto* const backup = new (lua_newuserdata(state, sizeof(Backup))) Backup;
    pushMetatableKey(state);
    lua_rawget(state, LUA_REGISTRYINDEX);
    lua_setmetatable(state, -2);
    // Allocating may have run a finaliser that closed either database.
    const std::shared_ptr<Connection>& target =
        Handle::openAt(state, 1, Handle::OfDatabase).connection;
    const std::shared_ptr<Connection>& source =
        Handle::openAt(state, 3, Handle::OfDatabase).connection;
    // The reason for a refusal is the target's error, not what a script's callback failed with.
    target->failure = {};
    sqlite3_backup* const started =
        sqlite3_backup_init(target->database.get(), targetName, source->database.get(), sourceName);
    if (!started) {
        lua_pushnil(state);
        return 1;
    }
    backup->backup.reset(started);
    backup->target = target;
    backup->source = source;
    backup->targetDatabase = target->database;
    backup->sourceDatabase = source->database;
    return 1;
}

}  // namespace binding::sqlite
