/*
 * Describes Lua errors and stacks as text. The two message handlers take the error at index 1 and
 * answer its replacement. Lua calls such a handler before it unwinds the stack, so the levels that
 * led to the error can still be walked.
 */
#include "shell/lua_diagnostics.h"

#include <lua.hpp>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/log.h"

namespace {

/// Every tail call counts as a level, so a loop made of them has no end of levels.
constexpr int maxLevels = 1000;

std::string describeLevel(const lua_Debug& level) {
    // A source that begins with "@" names a file, and just its last part is kept: "@ui/main.lua"
    // gives "main.lua". For a chunk loaded from a string, a slash may belong to the code, so
    // nothing is cut.
    const char* const slash = level.source[0] == '@' ? std::strrchr(level.short_src, '/') : nullptr;
    return platform::format("[%s][%s][%d][%s]@%s\n", level.what,
                            level.name ? level.namewhat : "nil", level.currentline,
                            level.name ? level.name : "nil", slash ? slash + 1 : level.short_src);
}

}  // namespace

int pcall_callback_err_fun(lua_State* state) {
    const char* const message = lua_tostring(state, 1);
    std::string text = message ? message : "";
    text += "\n====================\n\n";
    lua_Debug level;
    // Level 0 is this handler itself, a C function, whose line number shows as -1.
    for (int index = 0; index < maxLevels && lua_getstack(state, index, &level); ++index) {
        lua_getinfo(state, "Snl", &level);
        text += describeLevel(level);
    }
    lua_pushstring(state, text.c_str());
    return 1;
}

int pcall_callback_err_fun2(lua_State* state) {
    lua_settop(state, 1);
    lua_getglobal(state, "debug");
    if (lua_istable(state, -1)) lua_getfield(state, -1, "traceback");
    // Index 1 holds the error, 2 `debug` and 3 `traceback`. If either is missing, the test fails
    // and the error is answered unchanged.
    const bool hasTraceback = lua_isfunction(state, 3);
    lua_pushvalue(state, 1);
    if (hasTraceback) {
        // Level 2 leaves `traceback` and this handler out of the trace.
        lua_pushinteger(state, 2);
        lua_call(state, 2, 1);
    }
    return 1;
}

void stackDump(lua_State* state) {
    for (int index = 1; index <= lua_gettop(state); ++index) {
        if (index > 1) std::printf(" ");
        switch (lua_type(state, index)) {
            case LUA_TBOOLEAN: std::printf(lua_toboolean(state, index) ? "true" : "false"); break;
            // Reads the number without `lua_tostring`, which would turn the value on the stack
            // into a string.
            case LUA_TNUMBER: std::printf("%g", lua_tonumber(state, index)); break;
            case LUA_TSTRING: std::printf("`%s'", lua_tostring(state, index)); break;
            default: std::printf("%s", luaL_typename(state, index));
        }
    }
    std::printf("\n");
}
