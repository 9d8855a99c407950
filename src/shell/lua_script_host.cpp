// The interpreter's life, chunks and globals, letting go, and the error sink.
#include "shell/lua_script_host.h"

#include <utility>

#include "binding/core/glue.h"
#include "binding/script_api.h"
#include "binding/sqlite/error_sink.h"
#include "binding/sqlite/sqlite_module.h"
#include "engine/io/message_box.h"
#include "net/http/lua_error_report.h"
#include "services/app_information.h"
#include "services/resource/script_loader.h"
#include "shell/script_call.h"

extern "C" int luaopen_cjson(lua_State* state);

namespace {

using Caller = ScriptCall::Caller;

/// Makes a module both a global and known to `require`.
void openModule(lua_State* state, const char* name, lua_CFunction open) {
    // This registry table is also `package.loaded`. The module's value is duplicated because
    // setting the global and setting the field each take one copy; the last pop removes the table
    // and leaves the stack as it was.
    lua_getfield(state, LUA_REGISTRYINDEX, "_LOADED");
    lua_pushcfunction(state, open);
    lua_call(state, 0, 1);
    lua_pushvalue(state, -1);
    lua_setglobal(state, name);
    lua_setfield(state, -2, name);
    lua_pop(state, 1);
}

bool runChunk(ScriptCall& call, int (*load)(lua_State*, const char*), const char* source) {
    const auto pushChunk = [&](lua_State* state) {
        // The load functions return a code and leave their message on the stack, so it is raised
        // here to make `run` fail. A null source becomes empty text, since `luaL_loadfile` would
        // take null for standard input.
        if (load(state, source ? source : "") != 0) lua_error(state);
    };
    if (!call.run(pushChunk) || !call.invoke(LUA_MULTRET)) return false;
    call.keepResults();
    return true;
}

}  // namespace

LuaScriptHost* LuaScriptHost::engine() {
    auto host = engine::make<LuaScriptHost>();
    return engine::autoreleasedIf(host->init(), host);
}

LuaScriptHost::~LuaScriptHost() {
    close();
}

bool LuaScriptHost::init() {
    // A second `init` starts over with a fresh interpreter.
    close();
    state = luaL_newstate();
    if (!state) return false;
    // Must come first: `addLuaLoader` needs `package`, and `openModule` needs the table of loaded
    // modules.
    luaL_openlibs(state);
    tolua_Vostrel_open(state);
    addLuaLoader(loader_Vostrel);
    openModule(state, "cjson", luaopen_cjson);
    openModule(state, "sqlite3", luaopen_sqlite3);
    // The lambda captures nothing, so that it can serve as a plain function pointer; the host
    // travels beside it as an untyped pointer. `close` has to withdraw the sink before that
    // pointer goes stale.
    binding::sqlite::setErrorSink(
        [](void* host, const char* operation, const std::string& message) {
            static_cast<LuaScriptHost*>(host)->log_lua_error_message(operation, 0, message);
        },
        this);
    return true;
}

void LuaScriptHost::close() {
    // Closing collects what the scripts own, and those destructors find no interpreter to call.
    if (!state) return;
    binding::sqlite::setErrorSink(nullptr, nullptr);
    // `state` is null before the interpreter starts to close, so calls such as `removeLuaHandler`
    // from a collected object return at once.
    lua_close(std::exchange(state, nullptr));
}

void LuaScriptHost::addSearchPath(const char* folder) {
    ScriptCall(*this, "addSearchPath", 0).run([&](lua_State* inner) {
        lua_getglobal(inner, "package");
        lua_getfield(inner, 1, "path");
        // Index 1 is `package` and 2 the old path. Appending makes earlier places win: "./?.lua"
        // and the folder "scripts" give "./?.lua;scripts/?.lua".
        lua_pushfstring(inner, "%s;%s/?.lua", lua_tostring(inner, 2), folder);
        lua_setfield(inner, 1, "path");
    });
}

void LuaScriptHost::addLuaLoader(Loader loader) {
    if (!loader) return;
    ScriptCall(*this, "addLuaLoader", 0).run([&](lua_State* inner) {
        lua_getglobal(inner, "package");
        lua_getfield(inner, 1, "loaders");
        luaL_checktype(inner, 2, LUA_TTABLE);
        // Moves the searchers up from the end, so that none is overwritten: with four, 4, 3 and 2
        // go to 5, 4 and 3. The new one takes place 2, behind the searcher for `package.preload`
        // and ahead of the one for Lua files. A loader added later therefore comes before one
        // added earlier.
        for (int index = static_cast<int>(lua_objlen(inner, 2)); index >= 2; --index) {
            lua_rawgeti(inner, 2, index);
            lua_rawseti(inner, 2, index + 1);
        }
        lua_pushcfunction(inner, loader);
        lua_rawseti(inner, 2, 2);
    });
}

void LuaScriptHost::removeObjectByID(int scriptHandleId) {
    binding::Record::forget(scriptHandleId);
}

void LuaScriptHost::removeLuaHandler(int handler) {
    // Works on `state` directly and not through a `ScriptCall`, so it makes sure of two free stack
    // slots first. Without them nothing is released.
    if (state && lua_checkstack(state, 2))
        binding::releaseId(state, binding::Kind::handler, handler);
}

void LuaScriptHost::unRegisterQXFunction(int functionId) {
    releaseLater("unRegisterQXFunction", tolua_unregister_qx_lua_function, functionId);
}

void LuaScriptHost::unRegisterQXFunctionTarget(int targetId) {
    releaseLater("unRegisterQXFunctionTarget", tolua_unregister_qx_lua_function_target, targetId);
}

void LuaScriptHost::unRegisterLuaEvent(int eventId) {
    releaseLater("unRegisterLuaEvent", tolua_unregister_qx_lua_event, eventId);
}

void LuaScriptHost::releaseLater(const char* operation, int (*release)(lua_State*, int), int id) {
    if (!state) return;
    // The release waits until destruction is over, and the host may be gone by then, hence the
    // weak reference. `operation` is kept as a bare pointer, so it must outlive the wait; the
    // callers pass literals.
    engine::afterDestruction([host = engine::Weak(this), operation, release, id] {
        if (host)
            ScriptCall(*host, operation, 0).run([&](lua_State* inner) { release(inner, id); });
    });
}

int LuaScriptHost::executeString(const char* chunk) {
    ScriptCall call(*this, "executeString", 221, Caller::entry);
    const bool hasRun = runChunk(call, luaL_loadstring, chunk);
    // Collects garbage whether or not the chunk ran, which `executeScriptFile` does not do. The
    // result follows the C habit: 0 for success, 1 for failure.
    call.run([](lua_State* inner) { lua_gc(inner, LUA_GCCOLLECT, 0); });
    return hasRun ? 0 : 1;
}

int LuaScriptHost::executeScriptFile(const char* path) {
    ScriptCall call(*this, "executeScriptFile", 236, Caller::entry);
    return runChunk(call, luaL_loadfile, path) ? 0 : 1;
}

int LuaScriptHost::executeGlobalFunction(const char* name) {
    ScriptCall call(*this, "executeGlobalFunction", 308, Caller::entry);
    // Each step needs the one before it, and the first that fails ends the chain. The answer 0 can
    // thus mean a null name, a missing function, an error or a function that gave 0.
    const bool hasRun = name && call.pushGlobal(name) && call.hasFunction() && call.invoke(1);
    return hasRun ? call.resultAsInt() : 0;
}

int LuaScriptHost::executeGlobalFunctionWithString(const char* name, const char* text) {
    ScriptCall call(*this, "executeGlobalFunctionWithString", 266, Caller::entry);
    const bool hasRun = name && call.pushGlobal(name, text) && call.hasFunction() &&
                        call.invoke(1, ScriptCall::Errors::withTraceback);
    return hasRun ? call.resultAsInt() : 0;
}

void LuaScriptHost::log_lua_error_message(const char* functionName, int line,
                                          const std::string& message) {
    const AppInformation& app = *AppInformation::getInstance();
    // Shown before the next test, whose return would skip it.
    if (app.enable_lua_error_alert) engine::showMessageBox(message, functionName);
    // Reporting from here replaces the script hook; a message never goes to both.
    if (app.catch_lua_error_in_c) return postLuaErrorReport(functionName, message);

    ScriptCall hook(*this, nullptr, 0);
    // The hook receives the function's name, the line and the message. Where the scripts define no
    // such function, nothing is called.
    if (hook.pushGlobal("QXLogLuaError", functionName, line, message.c_str()) &&
        hook.hasFunction()) {
        hook.invoke(0);
    }
}
