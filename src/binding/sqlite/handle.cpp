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
/// Each also seals the handles of its kind.
const void* keyOf(Handle::Kind kind) {
    return &kindNames[kind];
}

void pushMetatable(lua_State* state, Handle::Kind kind) {
    lua_pushlightuserdata(state, const_cast<void*>(keyOf(kind)));
    lua_rawget(state, LUA_REGISTRYINDEX);
}

Handle* handleAt(lua_State* state, int index, Handle::Kind kind) {
    return sealedAt<Handle>(state, index, keyOf(kind));
}

/// No destructor runs: a released handle owns nothing, and stays safe to look at. A userdata that
/// only wears the metatable is left alone.
int collect(lua_State* state) {
    for (const auto kind : {Handle::OfDatabase, Handle::OfStatement}) {
        if (Handle* handle = handleAt(state, 1, kind)) handle->release(nullptr);
    }
    return 0;
}

}  // namespace

Connection::Connection(Database opened) : database(std::move(opened)) {
    installHooks(*this);
}

Connection::~Connection() {
    close(nullptr);
}

void Connection::close(lua_State* script) {
    if (!database) return;
    // While the database is still open, so that a hook may answer for what finalising commits.
    if (script && busy == 0) finaliseStatements(script, false);
    if (!database) return;  // A hook closed it meanwhile.
    for (const Handle* handle : statementsInOrder(false)) {
        finalisedLater.push_back(std::move(statements.extract(handle).mapped().statement));
    }
    closedLater = std::move(database);
    // What runs now stops at its next chance, rather than going on in a closed database.
    if (busy > 0) sqlite3_interrupt(closedLater.get());
    if (busy == 0) settle();
}

void Connection::settle() {
    if (finalisedLater.empty() && !closedLater) return;
    // These were pulled away from under what ran: nothing that they wrote is committed.
    Quiet quiet(this);
    quiet.isStopped = true;
    finalisedLater.clear();
    if (!closedLater) return;
    uninstallHooks(closedLater.get());
    hooks.reset();
    closedLater.reset();
}

void Connection::refused(int result) {
    sqlite3* const opened = database.get();
    const bool isRecorded = sqlite3_errcode(opened) == result;
    failure = {result, isRecorded ? sqlite3_errmsg(opened) : sqlite3_errstr(result)};
}

Handle::Handle(Kind kind) : seal(keyOf(kind)) {}

void Handle::define(lua_State* state, Kind kind, const luaL_Reg* methods) {
    lua_pushlightuserdata(state, const_cast<void*>(keyOf(kind)));
    lua_newtable(state);
    luaL_register(state, nullptr, methods);
    lua_pushvalue(state, -1);
    lua_setfield(state, -2, "__index");
    lua_pushcfunction(state, collect);
    lua_setfield(state, -2, "__gc");
    lua_rawset(state, LUA_REGISTRYINDEX);
}

Handle& Handle::push(lua_State* state, Kind kind) {
    auto* const handle = new (lua_newuserdata(state, sizeof(Handle))) Handle(kind);
    pushMetatable(state, kind);
    lua_setmetatable(state, -2);
    return *handle;
}

Handle& Handle::at(lua_State* state, int index, Kind kind) {
    Handle* const handle = handleAt(state, index, kind);
    if (!handle) luaL_typerror(state, index, kindNames[kind]);
    return *handle;
}

Handle& Handle::openAt(lua_State* state, int index, Kind kind) {
    Handle& handle = at(state, index, kind);
    if (!handle.isOpen()) luaL_error(state, "attempt to use closed %s", kindNames[kind]);
    return handle;
}

int Handle::release(lua_State* script) {
    const std::shared_ptr<Connection> owner = std::exchange(connection, nullptr);
    const std::string failed = std::exchange(collationFailure, {});
    statement = nullptr;
    borrowsItsConnection = hasRow = false;
    if (!owner || !owner->database) return SQLITE_OK;
    auto node = owner->statements.extract(this);
    if (node.empty()) return SQLITE_OK;
    return owner->finalise(script, std::move(node.mapped().statement), failed);
}

int Connection::finalise(lua_State* script, Statement owned, const std::string& failed) {
    if (Frame::isStepping(owned.get())) {
        // SQLite cannot finalise it from inside its own step, which stops instead.
        Frame::stop(owned.get());
        finalisedLater.push_back(std::move(owned));
        return SQLITE_OK;
    }
    int result = SQLITE_OK;
    if (script) {
        const Running running(script, shared_from_this());
        result = running.finish(sqlite3_finalize(owned.release()));
    } else {
        const Quiet quiet(this);
        result = sqlite3_finalize(owned.release());
    }
    // The statement stopped with SQLite's interrupt, which stands for the collation's error.
    if (!failed.empty() && result == SQLITE_INTERRUPT) {
        failure = {SQLITE_ERROR, failed};
        result = SQLITE_ERROR;
    }
    return result;
}

std::vector<const Handle*> Connection::statementsInOrder(bool onlyTemporary) const {
    std::vector<std::pair<std::uint64_t, const Handle*>> made;
    for (const auto& [handle, held] : statements) {
        if (!onlyTemporary || held.endsWithItsLoop) made.emplace_back(held.made, handle);
    }
    std::ranges::sort(made);
    std::vector<const Handle*> handles;
    handles.reserve(made.size());
    for (const auto& [order, handle] : made) handles.push_back(handle);
    return handles;
}

void Connection::finaliseStatements(lua_State* script, bool onlyTemporary) {
    // A hook that one of them calls may finalise the others meanwhile.
    for (const Handle* handle : statementsInOrder(onlyTemporary)) {
        if (auto node = statements.extract(handle))
            finalise(script, std::move(node.mapped().statement), {});
    }
}

int raise(lua_State* state, const std::string& message) {
    return luaL_error(state, "%s", message.c_str());
}

}  // namespace binding::sqlite
