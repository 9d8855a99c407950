#include "binding/sqlite/handle.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "binding/sqlite/hooks.h"
#include "binding/sqlite/running.h"

namespace binding::sqlite {
namespace {

constexpr const char* kindNames[] = {"sqlite database", "sqlite statement"};

/// The key is an address rather than a name, which `tolua.cast` could give to a foreign object.
void pushMetatableKey(lua_State* state, Handle::Kind kind) {
    lua_pushlightuserdata(state, const_cast<const char**>(&kindNames[kind]));
}

void pushMetatable(lua_State* state, Handle::Kind kind) {
    pushMetatableKey(state, kind);
    lua_rawget(state, LUA_REGISTRYINDEX);
}

int stopEverything(void*) {
    return 1;
}

/// No destructor runs: a released handle owns nothing, and stays safe to look at.
template <Handle::Kind kind>
int collect(lua_State* state) {
    Handle::self(state, kind).release();
    return 0;
}

}  // namespace

Connection::Connection() = default;

Connection::~Connection() {
    close();
}

void Connection::close() {
    const Quiet quiet;
    for (auto& [pointer, statement] : statements) finalisedLater.push_back(std::move(statement));
    statements.clear();
    if (database) {
        // What runs now stops at its next chance, rather than going on in a closed database.
        if (busy > 0) sqlite3_progress_handler(database.get(), 1, stopEverything, nullptr);
        closedLater = std::move(database);
    }
    if (busy == 0) settle();
}

void Connection::settle() {
    const Quiet quiet;
    finalisedLater.clear();
    if (!closedLater) return;
    sqlite3_progress_handler(closedLater.get(), 0, nullptr, nullptr);
    uninstallHooks(closedLater.get(), hooks.get());
    hooks.reset();
    closedLater.reset();
}

bool Connection::isRunning(sqlite3_stmt* statement) const {
    return std::find(running.begin(), running.end(), statement) != running.end();
}

void Handle::define(lua_State* state, Kind kind, const luaL_Reg* methods) {
    pushMetatableKey(state, kind);
    lua_newtable(state);
    luaL_register(state, nullptr, methods);
    lua_pushvalue(state, -1);
    lua_setfield(state, -2, "__index");
    lua_pushcfunction(state, kind == OfDatabase ? collect<OfDatabase> : collect<OfStatement>);
    lua_setfield(state, -2, "__gc");
    lua_rawset(state, LUA_REGISTRYINDEX);
}

Handle& Handle::push(lua_State* state, Kind kind) {
    auto* const handle = new (lua_newuserdata(state, sizeof(Handle))) Handle;
    pushMetatable(state, kind);
    lua_setmetatable(state, -2);
    return *handle;
}

Handle& Handle::at(lua_State* state, int index, Kind kind) {
    bool isOfKind = false;
    if (lua_type(state, index) == LUA_TUSERDATA && lua_getmetatable(state, index)) {
        pushMetatable(state, kind);
        isOfKind = lua_rawequal(state, -1, -2);
        lua_pop(state, 2);
    }
    if (!isOfKind) luaL_typerror(state, index, kindNames[kind]);
    return *static_cast<Handle*>(lua_touserdata(state, index));
}

Handle& Handle::openAt(lua_State* state, int index, Kind kind) {
    Handle& handle = at(state, index, kind);
    if (!handle.isOpen()) luaL_error(state, "attempt to use closed %s", kindNames[kind]);
    return handle;
}

int Handle::release() {
    int result = SQLITE_OK;
    if (isOpen() && statement) {
        Statement owned = std::move(connection->statements.extract(this).mapped());
        const Quiet quiet;
        if (connection->busy > 0) {
            connection->finalisedLater.push_back(std::move(owned));
        } else {
            result = sqlite3_finalize(owned.release());
        }
    }
    *this = {};
    return result;
}

void Connection::finaliseStatements(bool onlyTemporary) {
    std::vector<Handle*> finalised;
    for (const auto& [handle, statement] : statements) {
        if (!onlyTemporary || handle->endsWithItsLoop) finalised.push_back(handle);
    }
    for (Handle* handle : finalised) handle->release();
}

int raise(lua_State* state, const std::string& message) {
    return luaL_error(state, "%s", message.c_str());
}

}  // namespace binding::sqlite
