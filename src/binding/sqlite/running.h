#pragma once

#include <lua.hpp>
#include <memory>
#include <string>
#include <utility>

#include "binding/core/runtime.h"
#include "binding/sqlite/error_sink.h"
#include "binding/sqlite/handle.h"

// SQLite calls back into scripts from the middle of its own C frames, which a Lua error must never
// unwind. So every callback runs under its own protected call on the script that is running, and
// closing or finalising from inside one waits until SQLite has returned.

namespace binding::sqlite {

/// One call into SQLite that may call back. The innermost one names the script that callbacks run
/// on, none while SQLite closes or finalises on its own, and holds what callbacks did to the call.
class Frame {
public:
    Frame(lua_State* script, const Connection* connection, sqlite3_stmt* statement = nullptr);
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame();

    /// Null while nothing runs, and while a handle is torn down.
    static lua_State* script();
    /// The innermost call into this connection, or null.
    static Frame* of(const Connection& connection);
    static bool isStepping(sqlite3_stmt* statement);
    /// Stops the calls that step this statement now.
    static void stop(sqlite3_stmt* statement);

    const Connection* const connection;
    sqlite3_stmt* const statement;
    /// What runs in it stops at SQLite's next chance, and what it wrote rolls back.
    bool isStopped = false;
    /// What a collation raised in it, which SQLite has no way to hold: it stops the call too.
    std::string collationFailure;

private:
    lua_State* const outerScript;
    Frame* const outer;
};

/// Whether what runs in this database now must stop: it was closed from inside a callback, or a
/// callback finalised the statement that runs, or a collation of it failed.
bool mustStop(const Connection& connection);

/// SQLite lets a collation answer only an order. So one that fails stops the call that it runs in,
/// which then answers the failure that a function's error would have been.
void failCollation(const Connection& connection, const std::string& message);

/// Held around each call into SQLite that may run a script's callback. Closing or finalising from
/// inside it waits until SQLite has returned.
class Running {
public:
    Running(lua_State* state, std::shared_ptr<Connection> connection,
            sqlite3_stmt* statement = nullptr);
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running();

    /// What the call answers, once callbacks have had their say: `ERROR` after a failing
    /// collation, `INTERRUPT` once its statement or database was pulled away.
    int finish(int result) const;
    const std::string& collationFailure() const { return frame.collationFailure; }

private:
    const std::shared_ptr<Connection> connection;
    Frame frame;
};

/// No callback reaches a script while it lasts: what SQLite calls while it closes or finalises.
class Quiet : public Frame {
public:
    explicit Quiet(const Connection* connection) : Frame(nullptr, connection) {}
};

/// A script value that the registry keeps until this is destroyed or replaced.
class Reference {
public:
    Reference() = default;
    /// Takes the value at `index`. May raise, so only from a script's call.
    Reference(lua_State* state, int index);
    Reference(Reference&& other) noexcept : slot(std::exchange(other.slot, LUA_NOREF)) {}
    Reference& operator=(Reference&& other) noexcept;
    ~Reference();

    explicit operator bool() const { return slot != LUA_NOREF && slot != LUA_REFNIL; }
    void push(lua_State* state) const;

    /// Registry slots, as SQLite's memory can hold them: 0 for none.
    static Reference adopt(int slot);
    int release() { return *this ? std::exchange(slot, LUA_NOREF) : 0; }

    /// The interpreter whose registry every reference is in; letting go needs no running script.
    static void setInterpreter(lua_State* state);

private:
    int slot = LUA_NOREF;
};

void reportError(const char* operation, const std::string& message);

/// One call from SQLite into a script. The stack is as it was once this ends.
class ScriptEdge {
public:
    ScriptEdge();
    ScriptEdge(const ScriptEdge&) = delete;
    ScriptEdge& operator=(const ScriptEdge&) = delete;
    ~ScriptEdge();

    /// Null when no script may run now; `failure` then says why.
    lua_State* const state;

    /// Runs `step`, which pushes a function and its arguments and calls it, protected. Its results
    /// stay on the stack. On failure answers false, and `failure` holds the error's text.
    template <class Step>
    bool run(const Step& step) {
        if (!state) return false;
        return succeeded(binding::runProtected(state, [&step](lua_State* inner) {
            luaL_checkstack(inner, LUA_MINSTACK, "no room for an sqlite callback");
            step(inner);
        }));
    }

    std::string failure;

private:
    bool succeeded(int status);

    const int base;
};

}  // namespace binding::sqlite
