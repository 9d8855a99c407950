#include "binding/sqlite/running.h"

#include <utility>

#include "platform/log.h"

namespace binding::sqlite {
namespace {

lua_State* runningScript = nullptr;
Frame* innermost = nullptr;
lua_State* interpreter = nullptr;
ErrorSink errorSink = nullptr;
void* errorSinkContext = nullptr;

/// A callback that queries its own database from inside, over and over, would otherwise use up
/// the native stack long before the interpreter's limit of nested calls.
constexpr int deepestEdge = 16;
int edgeDepth = 0;

}  // namespace

Frame::Frame(lua_State* script, const Connection* connection, sqlite3_stmt* statement)
    : connection(connection),
      statement(statement),
      outerScript(std::exchange(runningScript, script)),
      outer(std::exchange(innermost, this)) {}

Frame::~Frame() {
    runningScript = outerScript;
    innermost = outer;
}

lua_State* Frame::script() {
    return runningScript;
}

Frame* Frame::of(const Connection& connection) {
    Frame* frame = innermost;
    while (frame && frame->connection != &connection) frame = frame->outer;
    return frame;
}

bool Frame::isStepping(sqlite3_stmt* statement) {
    for (const Frame* frame = innermost; frame; frame = frame->outer) {
        if (frame->statement == statement) return true;
    }
    return false;
}

void Frame::stop(sqlite3_stmt* statement) {
    for (Frame* frame = innermost; frame; frame = frame->outer) {
        if (frame->statement == statement) frame->isStopped = true;
    }
}

bool mustStop(const Connection& connection) {
    if (connection.closedLater) return true;
    const Frame* const frame = Frame::of(connection);
    return frame && (frame->isStopped || !frame->collationFailure.empty());
}

void failCollation(const Connection& connection, const std::string& message) {
    Frame* const frame = Frame::of(connection);
    if (frame && frame->collationFailure.empty()) {
        frame->collationFailure = message.empty() ? "?" : message;
    }
}

Running::Running(lua_State* state, std::shared_ptr<Connection> connection, sqlite3_stmt* statement)
    : connection(std::move(connection)), frame(state, this->connection.get(), statement) {
    ++this->connection->busy;
    // What a call answers for itself takes the place of an older failure.
    if (state) this->connection->failure = {};
}

Running::~Running() {
    if (--connection->busy == 0) connection->settle();
}

int Running::finish(int result) const {
    if (!frame.collationFailure.empty()) {
        connection->failure = {SQLITE_ERROR, frame.collationFailure};
        return SQLITE_ERROR;
    }
    return frame.isStopped || connection->closedLater ? SQLITE_INTERRUPT : result;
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
