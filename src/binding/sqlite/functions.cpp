#include "binding/sqlite/functions.h"

#include <memory>

#include "binding/sqlite/hooks.h"
#include "binding/sqlite/row.h"
#include "binding/sqlite/running.h"
#include "engine/core/numbers.h"

namespace binding::sqlite {
namespace {

struct Function;

constexpr const char* contextName = "sqlite context";

/// What an SQL function gets first: its way to answer, and to keep a value across the rows of an
/// aggregate. It stays with its function, and works only while a call of it runs.
struct Context {
    const void* seal = contextName;  ///< Tells it from any other userdata.
    sqlite3_context* call = nullptr;
    const Function* function = nullptr;  ///< Null once SQLite has let go of the function.
};

/// One script's SQL function, aggregate or collation, which SQLite owns and destroys when it is
/// replaced or its database closes.
struct Function {
    ~Function() {
        if (context) context->function = nullptr;
    }

    Reference step, final, userData;
    Reference contextObject;
    Context* context = nullptr;  ///< Lives as long as `contextObject`.
    /// A backup may keep SQLite's database, and so this, a while after the connection has gone.
    std::weak_ptr<Connection> connection;
};

/// One evaluation of an aggregate, in memory that SQLite zeroes and frees.
struct Aggregate {
    int data;  ///< A registry slot, or 0 for nil.
    int steps;
};

void pushContextMetatable(lua_State* state) {
    lua_pushlightuserdata(state, const_cast<char*>(contextName));
    lua_rawget(state, LUA_REGISTRYINDEX);
}

/// An integer that a Lua number cannot hold comes as its text.
Cell cellOf(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL: return {};
        case SQLITE_FLOAT: return sqlite3_value_double(value);
        case SQLITE_INTEGER: {
            const sqlite3_int64 integer = sqlite3_value_int64(value);
            const auto number = static_cast<double>(integer);
            if (number < 0x1p63 && static_cast<sqlite3_int64>(number) == integer) return number;
            return std::to_string(integer);
        }
        case SQLITE_TEXT: sqlite3_value_text(value);  // Converts it to UTF-8.
    }
    const auto* const bytes = static_cast<const char*>(sqlite3_value_blob(value));
    return bytes ? std::string(bytes, sqlite3_value_bytes(value)) : std::string();
}

/// Calls `function(context, arguments...)` for one row, and fails the statement with the text of
/// an error that it raises. What it pulls away from under the statement stops that at once.
void call(sqlite3_context* sqlContext, const Reference& function, int count,
          sqlite3_value** values) {
    const Function& owner = *static_cast<const Function*>(sqlite3_user_data(sqlContext));
    const std::shared_ptr<Connection> connection = owner.connection.lock();
    if (!connection || mustStop(*connection)) {
        return sqlite3_result_error_code(sqlContext, SQLITE_INTERRUPT);
    }
    ScriptEdge edge;
    Context& context = *owner.context;
    sqlite3_context* const outer = std::exchange(context.call, sqlContext);
    const bool ran = edge.run([&](lua_State* state) {
        luaL_checkstack(state, count + 2, "too many arguments");
        function.push(state);
        owner.contextObject.push(state);
        for (int index = 0; index < count; ++index) pushCell(state, cellOf(values[index]));
        lua_call(state, count + 1, 0);
    });
    context.call = outer;
    if (mustStop(*connection)) {
        sqlite3_result_error_code(sqlContext, SQLITE_INTERRUPT);
    } else if (!ran) {
        const int length = engine::saturate<int>(static_cast<double>(edge.failure.size()));
        sqlite3_result_error(sqlContext, edge.failure.data(), length);
    }
}

void callFunction(sqlite3_context* context, int count, sqlite3_value** values) {
    call(context, static_cast<const Function*>(sqlite3_user_data(context))->step, count, values);
}

void callStep(sqlite3_context* context, int count, sqlite3_value** values) {
    auto* const aggregate =
        static_cast<Aggregate*>(sqlite3_aggregate_context(context, sizeof(Aggregate)));
    if (!aggregate) return sqlite3_result_error_nomem(context);
    ++aggregate->steps;
    callFunction(context, count, values);
}

/// Runs also when SQLite abandons an evaluation, which then needs no script.
void callFinal(sqlite3_context* context) {
    auto* const aggregate =
        static_cast<Aggregate*>(sqlite3_aggregate_context(context, sizeof(Aggregate)));
    if (!aggregate) return sqlite3_result_error_nomem(context);
    if (Frame::script()) {
        call(context, static_cast<const Function*>(sqlite3_user_data(context))->final, 0, nullptr);
    }
    const Reference kept = Reference::adopt(aggregate->data);
}

/// Once its statement must stop, a collation only waits for SQLite's next check.
int compare(void* owner, int leftSize, const void* left, int rightSize, const void* right) {
    const Function& function = *static_cast<const Function*>(owner);
    const std::shared_ptr<Connection> connection = function.connection.lock();
    if (!connection || mustStop(*connection)) return 0;
    ScriptEdge edge;
    const bool ran = edge.run([&](lua_State* state) {
        function.step.push(state);
        lua_pushlstring(state, static_cast<const char*>(left), leftSize);
        lua_pushlstring(state, static_cast<const char*>(right), rightSize);
        lua_call(state, 2, 1);
    });
    if (!ran) {
        // No script runs while SQLite closes or finalises; anything else that stops one fails.
        if (Frame::script()) failCollation(*connection, edge.failure);
        return 0;
    }
    const lua_Number order = lua_tonumber(edge.state, -1);
    return (order > 0) - (order < 0);
}

void destroy(void* function) {
    delete static_cast<Function*>(function);
}

/// The connection, and a new function whose script values come from the arguments from `first`
/// on: the functions, and then the user data.
std::pair<Connection*, Function*> newFunction(lua_State* state, int first, int functionCount) {
    for (int index = first; index < first + functionCount; ++index) {
        luaL_checktype(state, index, LUA_TFUNCTION);
    }
    auto owned = std::make_unique<Function>();
    owned->step = {state, first};
    if (functionCount > 1) owned->final = {state, first + 1};
    owned->userData = {state, first + functionCount};
    owned->context = new (lua_newuserdata(state, sizeof(Context))) Context{};
    pushContextMetatable(state);
    lua_setmetatable(state, -2);
    owned->contextObject = {state, -1};
    owned->context->function = owned.get();
    const std::shared_ptr<Connection>& connection =
        Handle::openSelf(state, Handle::OfDatabase).connection;
    owned->connection = connection;
    return {connection.get(), owned.release()};
}

// The context's methods.

Context& contextSelf(lua_State* state) {
    auto* const sealed = sealedAt<Context>(state, 1, contextName);
    if (!sealed) luaL_typerror(state, 1, contextName);
    Context& context = *sealed;
    if (!context.call || !context.function) {
        luaL_error(state, "attempt to use a %s outside its function", contextName);
    }
    return context;
}

/// Good until the function returns.
sqlite3_context* callOf(lua_State* state) {
    return contextSelf(state).call;
}

Aggregate& aggregateOf(lua_State* state) {
    const Context& context = contextSelf(state);
    if (!context.function->final) luaL_error(state, "not an aggregate's %s", contextName);
    auto* const aggregate =
        static_cast<Aggregate*>(sqlite3_aggregate_context(context.call, sizeof(Aggregate)));
    if (!aggregate) luaL_error(state, "out of memory");
    return *aggregate;
}

int userData(lua_State* state) {
    contextSelf(state).function->userData.push(state);
    return 1;
}

int aggregateCount(lua_State* state) {
    return answer(state, aggregateOf(state).steps);
}

int getAggregateData(lua_State* state) {
    const int data = aggregateOf(state).data;
    if (data) {
        lua_rawgeti(state, LUA_REGISTRYINDEX, data);
    } else {
        lua_pushnil(state);
    }
    return 1;
}

int setAggregateData(lua_State* state) {
    lua_settop(state, 2);
    aggregateOf(state);
    Reference value(state, 2);
    Aggregate& aggregate = aggregateOf(state);
    const Reference old = Reference::adopt(aggregate.data);
    aggregate.data = value.release();
    return 0;
}

int result(lua_State* state) {
    switch (lua_type(state, 2)) {
        case LUA_TNONE:
        case LUA_TNIL: sqlite3_result_null(callOf(state)); break;
        // A real, as a bound number is: Lua 5.1 has no integers.
        case LUA_TNUMBER: sqlite3_result_double(callOf(state), lua_tonumber(state, 2)); break;
        case LUA_TSTRING: {
            std::size_t size = 0;
            const char* const text = lua_tolstring(state, 2, &size);
            sqlite3_result_text64(callOf(state), text, size, SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        default:
            callOf(state);
            luaL_error(state, "invalid result type (%s)", luaL_typename(state, 2));
    }
    return 0;
}

int resultNull(lua_State* state) {
    sqlite3_result_null(callOf(state));
    return 0;
}

int resultDouble(lua_State* state) {
    const double number = luaL_checknumber(state, 2);
    sqlite3_result_double(callOf(state), number);
    return 0;
}

int resultInt(lua_State* state) {
    const auto number = engine::saturate<sqlite3_int64>(luaL_checknumber(state, 2));
    sqlite3_result_int64(callOf(state), number);
    return 0;
}

template <auto answer>
int resultBytes(lua_State* state) {
    std::size_t size = 0;
    const char* const bytes = luaL_checklstring(state, 2, &size);
    answer(callOf(state), bytes, size);
    return 0;
}

void answerText(sqlite3_context* context, const char* text, std::size_t size) {
    sqlite3_result_text64(context, text, size, SQLITE_TRANSIENT, SQLITE_UTF8);
}

void answerBlob(sqlite3_context* context, const char* bytes, std::size_t size) {
    sqlite3_result_blob64(context, bytes, size, SQLITE_TRANSIENT);
}

void answerError(sqlite3_context* context, const char* text, std::size_t size) {
    sqlite3_result_error(context, text, engine::saturate<int>(static_cast<double>(size)));
}

constexpr luaL_Reg contextMethods[] = {
    {"user_data", userData},
    {"aggregate_count", aggregateCount},
    {"get_aggregate_data", getAggregateData},
    {"set_aggregate_data", setAggregateData},
    {"result", result},
    {"result_null", resultNull},
    {"result_number", resultDouble},
    {"result_double", resultDouble},
    {"result_int", resultInt},
    {"result_text", resultBytes<answerText>},
    {"result_blob", resultBytes<answerBlob>},
    {"result_error", resultBytes<answerError>},
    {},
};

}  // namespace

/// `create_function` and `create_aggregate`, which differ in how many script functions they take
/// and in which of SQLite's callbacks run them.
template <int scriptFunctions, auto onCall, auto onStep, auto onFinal>
int createSqlFunction(lua_State* state) {
    Handle::openSelf(state, Handle::OfDatabase);
    const char* const name = luaL_checkstring(state, 2);
    const int arguments = engine::saturate<int>(luaL_checknumber(state, 3));
    lua_settop(state, 4 + scriptFunctions);
    const auto [connection, function] = newFunction(state, 4, scriptFunctions);
    // SQLite owns the function from here on, even when it refuses it.
    const int result =
        sqlite3_create_function_v2(connection->database.get(), name, arguments, SQLITE_UTF8,
                                   function, onCall, onStep, onFinal, destroy);
    if (result != SQLITE_OK) connection->refused(result);
    lua_pushboolean(state, result == SQLITE_OK);
    return 1;
}

int createFunction(lua_State* state) {
    return createSqlFunction<1, callFunction, nullptr, nullptr>(state);
}

int createAggregate(lua_State* state) {
    return createSqlFunction<2, nullptr, callStep, callFinal>(state);
}

/// Answers nothing; nil or nothing in place of the function removes the collation.
int createCollation(lua_State* state) {
    Handle::openSelf(state, Handle::OfDatabase);
    const char* const name = luaL_checkstring(state, 2);
    lua_settop(state, 3);
    if (lua_isnil(state, 3)) {
        Connection& connection = *Handle::openSelf(state, Handle::OfDatabase).connection;
        const int result = sqlite3_create_collation_v2(connection.database.get(), name, SQLITE_UTF8,
                                                       nullptr, nullptr, nullptr);
        if (result != SQLITE_OK) connection.refused(result);
        return 0;
    }
    const auto [connection, function] = newFunction(state, 3, 1);
    const int result = sqlite3_create_collation_v2(connection->database.get(), name, SQLITE_UTF8,
                                                   function, compare, destroy);
    // Unlike the other calls, this one leaves what it refuses to its caller.
    if (result != SQLITE_OK) {
        destroy(function);
        connection->refused(result);
        return 0;
    }
    connection->hasCollations = true;
    watchProgress(*connection);
    return 0;
}

void defineContextMethods(lua_State* state) {
    lua_pushlightuserdata(state, const_cast<char*>(contextName));
    lua_newtable(state);
    luaL_register(state, nullptr, contextMethods);
    lua_pushvalue(state, -1);
    lua_setfield(state, -2, "__index");
    lua_rawset(state, LUA_REGISTRYINDEX);
}

}  // namespace binding::sqlite
