/*
 * Sets up the real Lua host for a test and collects the errors that scripts report. One API table
 * serves the whole process: TestApi objects add to it, and each Scripts object installs it into
 * the Lua state. That object then points Lua's error sink at its own vector, and when it is
 * destroyed each error still there becomes a test failure.
 */
#include "support/scripts.h"

#include <gmock/gmock.h>

#include <lua.hpp>

#include "binding/core/api.h"
#include "services/app_information.h"
#include "support/fake_java_side.h"

namespace support {
namespace {

binding::Api& testApi() {
    // Made on first use, because static TestApi objects in other files may come here before this
    // file's own statics are ready. It is never deleted, so it outlasts every static.
    static auto* const api = new binding::Api;
    return *api;
}

LuaScriptHost& installHost() {
    // Called for its effect: the fake is installed before the host is asked for.
    FakeJavaSide::instance();
    LuaScriptHost* const host = LuaScriptHost::engine();
    engine::setScriptEngine(host);
    return *host;
}

int recordError(lua_State* state) {
    static_cast<std::vector<ScriptError>*>(lua_touserdata(state, lua_upvalueindex(1)))
        ->push_back(
            {luaL_checkstring(state, 1), luaL_checkint(state, 2), luaL_checkstring(state, 3)});
    return 0;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const ScriptError& error) {
    return out << error.operation << " (" << error.code << "): " << error.message;
}

TestApi::TestApi(void (*define)(binding::Api&)) {
    define(testApi());
}

Scripts::Scripts() : host(installHost()) {
    AppInformation& app = *AppInformation::getInstance();
    app.enable_lua_error_alert = false;
    app.catch_lua_error_in_c = false;

    lua_State* const state = host.getLuaState();
    testApi().install(state);
    for (const char* folder : {"sample/script", "tests/support/lua", "tests"}) {
        host.addSearchPath(folder);
    }
    run("require 'runtime.callbacks' Expect = require 'expect'");

    // In place of the sample's, which only prints.
    lua_pushlightuserdata(state, &errors);
    // The closure keeps the bare address of `errors`. The destructor therefore clears the global,
    // or a later error would be written into a dead vector.
    lua_pushcclosure(state, recordError, 1);
    lua_setglobal(state, "QXLogLuaError");
}

Scripts::~Scripts() {
    for (const ScriptError& error : errors) ADD_FAILURE() << error;
    host.executeString("QXLogLuaError = nil");
}

std::string Scripts::run(const std::string& chunk) {
    lua_State* const state = host.getLuaState();
    // Whatever lies above this height after the chunk ran is its results; what callers had on the
    // stack stays untouched.
    const int base = lua_gettop(state);
    host.executeString(chunk.c_str());
    std::string results;
    for (int index = base + 1; index <= lua_gettop(state); ++index) {
        lua_getglobal(state, "tostring");
        lua_pushvalue(state, index);
        lua_call(state, 1, 1);
        // A chunk of "return 1, nil" gives "1,nil", and one without results gives an empty string.
        results.append(index > base + 1 ? "," : "").append(lua_tostring(state, -1));
        lua_pop(state, 1);
    }
    lua_settop(state, base);
    return results;
}

void Scripts::setGlobal(const char* name, engine::Object* object, const char* typeName) {
    host.pushObjectToLuaStack(object, typeName);
    lua_setglobal(host.getLuaState(), name);
}

}  // namespace support
