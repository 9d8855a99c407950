#include "binding/sqlite/hooks.h"

#include <memory>
#include <string_view>

#include "binding/sqlite/running.h"
#include "engine/core/numbers.h"

namespace binding::sqlite {

namespace {

/// Calls the hook's function with its value and then what `push` pushes, and answers whether it
/// ran. Its one result is then on top. A failure goes to the error sink under the method's name.
template <class Push>
bool callHook(ScriptEdge& edge, const Hook& hook, const char* name, int count, const Push& push) {
    const bool ran = edge.run([&](lua_State* state) {
        hook.function.push(state);
        hook.data.push(state);
        push(state);
        lua_call(state, count + 1, 1);
    });
    if (!ran && edge.state) reportError(name, edge.failure);
    return ran;
}

bool callHook(ScriptEdge& edge, const Hook& hook, const char* name) {
    return callHook(edge, hook, name, 0, [](lua_State*) {});
}

/// Nil, false or 0 gives up; a handler that fails gives up too.
int onBusy(void* hooks, int tries) {
    ScriptEdge edge;
    const auto pushTries = [tries](lua_State* state) { lua_pushinteger(state, tries); };
    if (!callHook(edge, static_cast<Hooks*>(hooks)->busy, "busy_handler", 1, pushTries)) return 0;
    const bool isZero =
        lua_type(edge.state, -1) == LUA_TNUMBER && lua_tonumber(edge.state, -1) == 0;
    return lua_toboolean(edge.state, -1) && !isZero;
}

/// Any true answer turns the commit into a rollback; a failing hook lets it go on.
int onCommit(void* hooks) {
    ScriptEdge edge;
    return callHook(edge, static_cast<Hooks*>(hooks)->commit, "commit_hook") &&
           lua_toboolean(edge.state, -1);
}

void onRollback(void* hooks) {
    ScriptEdge edge;
    callHook(edge, static_cast<Hooks*>(hooks)->rollback, "rollback_hook");
}

void onUpdate(void* hooks, int action, const char* database, const char* table, sqlite3_int64 row) {
    ScriptEdge edge;
    callHook(edge, static_cast<Hooks*>(hooks)->update, "update_hook", 4, [&](lua_State* state) {
        lua_pushinteger(state, action);
        lua_pushstring(state, database);
        lua_pushstring(state, table);
        lua_pushnumber(state, static_cast<lua_Number>(row));
    });
}

/// A statement traces with its bound values in place. SQLite gives a comment instead for the
/// program of a trigger, and for a statement that runs inside another one ("-- " and its text).
int onTrace(unsigned /*event*/, void* hooks, void* statement, void* text) {
    auto* const prepared = static_cast<sqlite3_stmt*>(statement);
    const std::string_view given = text ? static_cast<const char*>(text) : "";
    const bool isComment = given.starts_with("--");
    const std::unique_ptr<char, void (*)(void*)> expanded(
        isComment ? nullptr : sqlite3_expanded_sql(prepared), sqlite3_free);
    const char* const traced = isComment  ? given.data()
                               : expanded ? expanded.get()
                                          : sqlite3_sql(prepared);
    ScriptEdge edge;
    callHook(edge, static_cast<Hooks*>(hooks)->trace, "trace", 1,
             [traced](lua_State* state) { lua_pushstring(state, traced); });
    return 0;
}

/// A true answer stops the statement with `INTERRUPT`, and so does a handler that fails.
int onProgress(void* hooks) {
    ScriptEdge edge;
    if (!edge.state) return 0;
    return !callHook(edge, static_cast<Hooks*>(hooks)->progress, "progress_handler") ||
           lua_toboolean(edge.state, -1);
}

struct Target {
    sqlite3* database;
    Hooks& hooks;
};

/// Good until Lua next allocates.
Target self(lua_State* state) {
    Connection& connection = *Handle::openSelf(state, Handle::OfDatabase).connection;
    if (!connection.hooks) connection.hooks = std::make_unique<Hooks>();
    return {connection.database.get(), *connection.hooks};
}

template <Hook Hooks::*member, auto install, auto trampoline>
int setHook(lua_State* state) {
    lua_settop(state, 3);
    Hook taken;
    if (lua_isfunction(state, 2)) taken = {{state, 2}, {state, 3}};
    const auto [database, hooks] = self(state);
    Hook& hook = hooks.*member;
    // SQLite forgets the old function before the old references go.
    const bool isSet = bool(taken.function);
    install(database, isSet ? trampoline : nullptr, isSet ? &hooks : nullptr);
    hook = std::move(taken);
    return 0;
}

}  // namespace

int busyHandler(lua_State* state) {
    lua_settop(state, 3);
    Hook taken;
    if (lua_isfunction(state, 2)) taken = {{state, 2}, {state, 3}};
    const auto [database, hooks] = self(state);
    hooks.busy = std::move(taken);
    sqlite3_busy_handler(database, hooks.busy.function ? onBusy : nullptr, &hooks);
    return 0;
}

int trace(lua_State* state) {
    lua_settop(state, 3);
    Hook taken;
    if (lua_isfunction(state, 2)) taken = {{state, 2}, {state, 3}};
    const auto [database, hooks] = self(state);
    const bool isSet = bool(taken.function);
    sqlite3_trace_v2(database, isSet ? SQLITE_TRACE_STMT : 0, isSet ? onTrace : nullptr,
                     isSet ? &hooks : nullptr);
    hooks.trace = std::move(taken);
    return 0;
}

int progressHandler(lua_State* state) {
    Handle::openSelf(state, Handle::OfDatabase);
    // With no count, as with no function, it only removes the handler.
    const int steps =
        lua_isnoneornil(state, 2) ? 0 : engine::saturate<int>(luaL_checknumber(state, 2));
    lua_settop(state, 4);
    Hook taken;
    if (lua_isfunction(state, 3)) taken = {{state, 3}, {state, 4}};
    const auto [database, hooks] = self(state);
    const bool isSet = taken.function && steps > 0;
    sqlite3_progress_handler(database, isSet ? steps : 0, isSet ? onProgress : nullptr,
                             isSet ? &hooks : nullptr);
    hooks.progress = isSet ? std::move(taken) : Hook();
    return 0;
}

int interrupt(lua_State* state) {
    sqlite3_interrupt(self(state).database);
    return 0;
}

int commitHook(lua_State* state) {
    return setHook<&Hooks::commit, sqlite3_commit_hook, onCommit>(state);
}

int rollbackHook(lua_State* state) {
    return setHook<&Hooks::rollback, sqlite3_rollback_hook, onRollback>(state);
}

int updateHook(lua_State* state) {
    return setHook<&Hooks::update, sqlite3_update_hook, onUpdate>(state);
}

void forgetBusyHandler(Hooks* hooks) {
    if (hooks) hooks->busy = {};
}

void uninstallHooks(sqlite3* database, Hooks* hooks) {
    if (!hooks) return;
    if (hooks->busy.function) sqlite3_busy_handler(database, nullptr, nullptr);
    // Each of these answers the argument that it replaces: another handle's goes back.
    if (void* old = sqlite3_commit_hook(database, nullptr, nullptr); old && old != hooks) {
        sqlite3_commit_hook(database, onCommit, old);
    }
    if (void* old = sqlite3_rollback_hook(database, nullptr, nullptr); old && old != hooks) {
        sqlite3_rollback_hook(database, onRollback, old);
    }
    if (void* old = sqlite3_update_hook(database, nullptr, nullptr); old && old != hooks) {
        sqlite3_update_hook(database, onUpdate, old);
    }
    if (hooks->trace.function) sqlite3_trace_v2(database, 0, nullptr, nullptr);
    if (hooks->progress.function) sqlite3_progress_handler(database, 0, nullptr, nullptr);
}

}  // namespace binding::sqlite
