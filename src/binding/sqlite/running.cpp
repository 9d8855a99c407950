#include "binding/sqlite/running.h"

#include <algorithm>

#include "platform/log.h"

namespace binding::sqlite {
namespace {

lua_State* runningScript = nullptr;
Running* innermost = nullptr;
lua_State* interpreter = nullptr;
ErrorSink errorSink = nullptr;
void* errorSinkContext = nullptr;

/// A callback that queries its own database from inside, over and over, would otherwise use up
/// the native stack long before the interpreter's limit of nested calls.
constexpr int deepestEdge = 16;
int edgeDepth = 0;

}  // namespace

Running::Running(lua_State* state, std::shared_ptr<Connection> connection, sqlite3_stmt* statement)
    : outer(runningScript),
      outerRunning(innermost),
      connection(std::move(connection)),
      statement(statement) {
    if (statement) this->connection->running.push_back(statement);
    ++this->connection->busy;
    this->connection->scriptFailure.clear();
    runningScript = state;
    innermost = this;
}

Running::~Running() {
    if (statement) {
        auto& running = connection->running;
        running.erase(std::find(running.begin(), running.end(), statement));
    }
    if (--connection->busy == 0) connection->settle();
    runningScript = outer;
    innermost = outerRunning;
}

lua_State* Running::script() {
    return runningScript;
}

void Running::failCollation(sqlite3* database, const std::string& message) {
    if (!innermost || innermost->connection->scriptFailure.empty()) {
        if (innermost) innermost->connection->scriptFailure = message.empty() ? "?" : message;
        sqlite3_interrupt(database);
    }
}

int Running::finish(int result) const {
    return connection->scriptFailure.empty() ? result : SQLITE_ERROR;
}

Quiet::Quiet() : outer(std::exchange(runningScript, nullptr)) {}

Quiet::~Quiet() {
    runningScript = outer;
}

Reference::Reference(lua_State* state, int index) {
    lua_pushvalue(state, index);
    slot = luaL_ref(state, LUA_REGISTRYINDEX);
}

Reference& Reference::operator=(Reference&& other) noexcept {
    if (this != &other) {
        Reference old(std::move(*this));
        slot = std::exchange(other.slot, LUA_NOREF);
    }
    return *this;
}

Reference::~Reference() {
    // Letting go of a slot writes only where the registry already has room.
    if (*this && interpreter) luaL_unref(interpreter, LUA_REGISTRYINDEX, slot);
}

Reference Reference::adopt(int slot) {
    Reference reference;
    if (slot > 0) reference.slot = slot;
    return reference;
}

void Reference::push(lua_State* state) const {
    lua_rawgeti(state, LUA_REGISTRYINDEX, slot);
}

void Reference::setInterpreter(lua_State* state) {
    interpreter = state;
}

void setErrorSink(ErrorSink sink, void* context) {
    errorSink = sink;
    errorSinkContext = context;
}

void reportError(const char* operation, const std::string& message) {
    if (errorSink) errorSink(errorSinkContext, operation, message);
}

namespace {

/// The running script, when a callback may run on it now. Its stack grows only inside the
/// protected call, since growing may fail for want of memory.
lua_State* scriptWithRoom() {
    return runningScript && edgeDepth < deepestEdge ? runningScript : nullptr;
}

}  // namespace

ScriptEdge::ScriptEdge() : state(scriptWithRoom()), base(state ? lua_gettop(state) : 0) {
    ++edgeDepth;
    if (!state) {
        failure = runningScript ? "too many nested sqlite callbacks" : "no script may run here";
    }
}

ScriptEdge::~ScriptEdge() {
    --edgeDepth;
    if (state) lua_settop(state, base);
}

bool ScriptEdge::succeeded(int status) {
    if (status == 0) return true;
    // Converting a number in place would allocate, outside any protection.
    switch (lua_type(state, -1)) {
        case LUA_TSTRING: {
            std::size_t size = 0;
            const char* const text = lua_tolstring(state, -1, &size);
            failure.assign(text, size);
            break;
        }
        case LUA_TNUMBER:
            failure = platform::format(LUA_NUMBER_FMT, lua_tonumber(state, -1));
            break;
        default:
            failure = std::string("(error object is a ") + luaL_typename(state, -1) + " value)";
    }
    lua_pop(state, 1);
    return false;
}

}  // namespace binding::sqlite
