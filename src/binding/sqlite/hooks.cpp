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

Connection& connectionOf(void* connection) {
    return *static_cast<Connection*>(connection);
}

Hooks& hooksOf(void* connection) {
    return *connectionOf(connection).hooks;
}

/// Nil, false or 0 gives up; a handler that fails gives up too.
int onBusy(void* connection, int tries) {
    if (mustStop(connectionOf(connection))) return 0;
    ScriptEdge edge;
    const auto pushTries = [tries](lua_State* state) { lua_pushinteger(state, tries); };
    if (!callHook(edge, hooksOf(connection).busy, "busy_handler", 1, pushTries)) return 0;
    const bool isZero =
        lua_type(edge.state, -1) == LUA_TNUMBER && lua_tonumber(edge.state, -1) == 0;
    return lua_toboolean(edge.state, -1) && !isZero;
}

/// Any true answer turns the commit into a rollback; a failing hook lets it go on. What a script
/// pulled away from under its call rolls back, the hook itself included, and so does what no
/// script may answer for now.
int onCommit(void* connection) {
    const Connection& owner = connectionOf(connection);
    if (mustStop(owner)) return 1;
    const Hook& hook = hooksOf(connection).commit;
    if (!hook.function) return 0;
    ScriptEdge edge;
    if (!edge.state) return 1;
    const bool vetoes = callHook(edge, hook, "commit_hook") && lua_toboolean(edge.state, -1);
    return vetoes || mustStop(owner);
}

/// A database that a callback closed calls no script back.
void onRollback(void* connection) {
    if (connectionOf(connection).closedLater) return;
    ScriptEdge edge;
    callHook(edge, hooksOf(connection).rollback, "rollback_hook");
}

void onUpdate(void* connection, int action, const char* database, const char* table,
              sqlite3_int64 row) {
    if (mustStop(connectionOf(connection))) return;
    ScriptEdge edge;
    callHook(edge, hooksOf(connection).update, "update_hook", 4, [&](lua_State* state) {
        lua_pushinteger(state, action);
        lua_pushstring(state, database);
        lua_pushstring(state, table);
        lua_pushnumber(state, static_cast<lua_Number>(row));
    });
}

/// A statement traces with its bound values in place. SQLite gives a comment instead for the
/// program of a trigger, and for a statement that runs inside another one ("-- " and its text).
int onTrace(unsigned /*event*/, void* connection, void* statement, void* text) {
    if (mustStop(connectionOf(connection))) return 0;
    auto* const prepared = static_cast<sqlite3_stmt*>(statement);
    const std::string_view given = text ? static_cast<const char*>(text) : "";
    const bool isComment = given.starts_with("--");
    const std::unique_ptr<char, void (*)(void*)> expanded(
        isComment ? nullptr : sqlite3_expanded_sql(prepared), sqlite3_free);
    const char* const traced = isComment  ? given.data()
                               : expanded ? expanded.get()
                                          : sqlite3_sql(prepared);
    ScriptEdge edge;
    callHook(edge, hooksOf(connection).trace, "trace", 1,
             [traced](lua_State* state) { lua_pushstring(state, traced); });
    return 0;
}

/// Stops what runs where `mustStop` says. A true answer of the script's handler stops the
/// statement with `INTERRUPT`, and so does a handler that fails.
int onProgress(void* connection) {
    if (mustStop(connectionOf(connection))) return 1;
    Hooks& hooks = hooksOf(connection);
    if (!hooks.progress.function || --hooks.callsToGo > 0) return 0;
    hooks.callsToGo = hooks.callsPerAnswer;
    ScriptEdge edge;
    if (!edge.state) return 0;
    return !callHook(edge, hooks.progress, "progress_handler") || lua_toboolean(edge.state, -1);
}

/// Good until Lua next allocates.
Connection& self(lua_State* state) {
    return *Handle::openSelf(state, Handle::OfDatabase).connection;
}

/// Takes the function and its value from the arguments from `index` on.
Hook hookAt(lua_State* state, int index) {
    Hook taken;
    if (lua_isfunction(state, index)) taken = {{state, index}, {state, index + 1}};
    return taken;
}

template <Hook Hooks::*member, auto install, auto trampoline>
int setHook(lua_State* state) {
    lua_settop(state, 3);
    Hook taken = hookAt(state, 2);
    Connection& connection = self(state);
    const bool isSet = bool(taken.function);
    // SQLite forgets the old function before the old references go.
    install(connection.database.get(), isSet ? trampoline : nullptr, isSet ? &connection : nullptr);
    connection.hooks.get()->*member = std::move(taken);
    watchProgress(connection);
    return 0;
}

}  // namespace

int busyHandler(lua_State* state) {
    lua_settop(state, 3);
    Hook taken = hookAt(state, 2);
    Connection& connection = self(state);
    connection.hooks->busy = std::move(taken);
    const bool isSet = bool(connection.hooks->busy.function);
    sqlite3_busy_handler(connection.database.get(), isSet ? onBusy : nullptr, &connection);
    return 0;
}

int trace(lua_State* state) {
    lua_settop(state, 3);
    Hook taken = hookAt(state, 2);
    Connection& connection = self(state);
    const bool isSet = bool(taken.function);
    sqlite3_trace_v2(connection.database.get(), isSet ? SQLITE_TRACE_STMT : 0,
                     isSet ? onTrace : nullptr, isSet ? &connection : nullptr);
    connection.hooks->trace = std::move(taken);
    watchProgress(connection);
    return 0;
}

int progressHandler(lua_State* state) {
    Handle::openSelf(state, Handle::OfDatabase);
    // With no count, as with no function, it only removes the handler.
    const int steps =
        lua_isnoneornil(state, 2) ? 0 : engine::saturate<int>(luaL_checknumber(state, 2));
    lua_settop(state, 4);
    Hook taken = hookAt(state, 3);
    Connection& connection = self(state);
    const bool isSet = taken.function && steps > 0;
    connection.hooks->progress = isSet ? std::move(taken) : Hook();
    connection.hooks->progressSteps = isSet ? steps : 0;
    watchProgress(connection);
    return 0;
}

int interrupt(lua_State* state) {
    sqlite3_interrupt(self(state).database.get());
    return 0;
}

int commitHook(lua_State* state) {
    lua_settop(state, 3);
    Hook taken = hookAt(state, 2);
    self(state).hooks->commit = std::move(taken);
    return 0;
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

void installHooks(Connection& connection) {
    connection.hooks = std::make_unique<Hooks>();
    sqlite3_commit_hook(connection.database.get(), onCommit, &connection);
}

void watchProgress(Connection& connection) {
    Hooks& hooks = *connection.hooks;
    // These callbacks cannot fail their statement, so what they pull away from under it stops at
    // SQLite's next check; a function stops its statement itself. SQLite then counts each step.
    const bool mayStopMidway =
        connection.hasCollations || hooks.update.function || hooks.trace.function;
    const int steps = mayStopMidway ? 1 : hooks.progressSteps;
    hooks.callsPerAnswer = hooks.callsToGo = mayStopMidway ? hooks.progressSteps : 1;
    sqlite3_progress_handler(connection.database.get(), steps, steps > 0 ? onProgress : nullptr,
                             &connection);
}

void uninstallHooks(sqlite3* database) {
    sqlite3_busy_handler(database, nullptr, nullptr);
    sqlite3_commit_hook(database, nullptr, nullptr);
    sqlite3_rollback_hook(database, nullptr, nullptr);
    sqlite3_update_hook(database, nullptr, nullptr);
    sqlite3_trace_v2(database, 0, nullptr, nullptr);
    sqlite3_progress_handler(database, 0, nullptr, nullptr);
}

}  // namespace binding::sqlite
