#pragma once

#include <lua.hpp>

#include <optional>
#include <string>

#include "binding/core/box.h"
#include "binding/core/runtime.h"
#include "engine/core/release_pool.h"

class LuaScriptHost;

/// One call from native code into the interpreter. Every step of it is protected, a failed step is
/// reported, and the stack is afterwards as it was before.
class ScriptCall {
public:
    enum class Caller {
        /// May hold plain pointers to any object, which must therefore outlive the call.
        callback,
        /// Java, the launch or a timer, which hold what they use.
        entry,
    };
    enum class Errors { plain, withTraceback };

    /// A script object as an argument.
    struct Typed {
        engine::Object* object;
        const char* typeName;
    };

    /// A null `operation` drops failures. `code` identifies the place in reports.
    ScriptCall(LuaScriptHost& host, const char* operation, int code,
               Caller caller = Caller::callback);
    ScriptCall(const ScriptCall&) = delete;
    ScriptCall& operator=(const ScriptCall&) = delete;
    ~ScriptCall();

    static bool isAnyRunning();

    /// Runs `step(state)`, and keeps what it pushes.
    bool run(const auto& step) { return hasRoom() && check(binding::runProtected(state, step)); }

    /// Pushes the global, then the arguments.
    bool pushGlobal(const char* name, const auto&... arguments) {
        return run([&](lua_State* inner) {
            lua_getglobal(inner, name);
            (push(inner, arguments), ...);
        });
    }
    /// Makes the values that the caller pushed earlier the arguments of the function on top.
    void takeArguments(int count);
    bool hasFunction() const { return lua_isfunction(state, base + 1); }

    /// Calls the first value that this call pushed, with the others.
    bool invoke(int resultCount, Errors errors = Errors::plain);
    /// Leaves what is on the stack now to the caller, and answers its height.
    int keepResults();

    int resultType() const { return lua_type(state, -1); }
    bool isResultNumber() const { return lua_isnumber(state, -1); }
    /// Truncated; 0 for what is no number.
    int resultAsInt() const;
    /// Of a string or a number.
    std::optional<std::string> resultAsText() const;
    void reportResult(int resultCode);

    static void push(lua_State* state, double number) { lua_pushnumber(state, number); }
    static void push(lua_State* state, const char* text) { lua_pushstring(state, text); }
    static void push(lua_State* state, Typed typed) {
        binding::pushObject(state, typed.object, typed.typeName);
    }

private:
    bool hasRoom();
    bool check(int status);

    LuaScriptHost& host;
    lua_State* const state;
    const char* const operation;
    const int code;
    int base;
    const engine::PoolClearingScope deferringRelease{false};
    std::optional<binding::ObjectsInUse> objectsInUse;
};
