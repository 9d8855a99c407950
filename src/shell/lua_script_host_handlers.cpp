// Functions kept under handler ids, and their arguments.
#include "binding/core/glue.h"
#include "engine/input/touch.h"
#include "shell/lua_script_host.h"
#include "shell/script_call.h"

using engine::LuaValue;

namespace {

// Declared ahead because tables and the values inside them push each other: `setEntry` calls this
// for every entry, and a nested table leads back to `setEntry`.
void pushValue(lua_State* state, const LuaValue& value);

// Pushes nothing at all, so as an argument an empty value adds none, while `setEntry` has to fill
// in the nil itself.
void pushValue(lua_State*, std::monostate) {}

void pushValue(lua_State* state, bool value) {
    lua_pushboolean(state, value);
}

void pushValue(lua_State* state, int value) {
    lua_pushnumber(state, value);
}

void pushValue(lua_State* state, float value) {
    lua_pushnumber(state, value);
}

// Lua makes its own copy, so the string need not outlive the call.
void pushValue(lua_State* state, const std::string& text) {
    lua_pushstring(state, text.c_str());
}

/// Stores the value under the key on top of the stack, in the table below that.
void setEntry(lua_State* state, const LuaValue& value) {
    // Every level of nesting keeps a table and a key on the stack while its value is built, so
    // room is made anew for each entry. A failure raises a Lua error, which is why this may run
    // only inside a protected step.
    luaL_checkstack(state, 3, "a value is nested too deeply");
    // With the table at 4 and the key at 5, the value lands at 6; `lua_rawset` takes key and value
    // away and leaves the table on top for the next entry.
    const int key = lua_gettop(state);
    pushValue(state, value);
    lua_settop(state, key + 1);  // Nil for a value of no kind.
    lua_rawset(state, key - 1);
}

void pushValue(lua_State* state, const LuaValue::Dict& dict) {
    lua_newtable(state);
    for (const auto& [key, value] : dict) {
        pushValue(state, key);
        setEntry(state, value);
    }
}

void pushValue(lua_State* state, const LuaValue::List& list) {
    lua_newtable(state);
    for (int index = 0; const LuaValue& value : list) {
        // Counts from 1, as Lua arrays do. An empty value still uses up its index: 7, empty, 9
        // gives entries at 1 and 3 and none at 2.
        pushValue(state, ++index);
        setEntry(state, value);
    }
}

void pushValue(lua_State* state, const LuaValue& value) {
    std::visit([&](const auto& held) { pushValue(state, held); }, value.value);
}

// Without this overload a C string would convert to bool, and the script would get true instead of
// the text.
void pushValue(lua_State* state, const char* text) {
    ScriptCall::push(state, text);
}

void pushValue(lua_State* state, ScriptCall::Typed object) {
    ScriptCall::push(state, object);
}

/// Answers the height of the stack.
int pushValues(LuaScriptHost& host, const auto&... values) {
    // The values are pushed from left to right in one protected step. `keepResults` then moves the
    // call's base up to the new top, so that its destructor does not remove them again.
    ScriptCall call(host, "pushLuaValueToLuaStack", 0);
    call.run([&](lua_State* state) { (pushValue(state, values), ...); });
    return call.keepResults();
}

/// Calls the handler with what `pushValues` makes of the arguments.
int execute(LuaScriptHost& host, int handler, const auto&... arguments) {
    if (!host.getLuaState()) return 0;
    // The height has to be read before the push. If it was 2 and three values go on, `pushValues`
    // answers 5 and the handler gets 3 arguments. The difference also comes out right for an empty
    // value, which pushes nothing.
    const int before = lua_gettop(host.getLuaState());
    return host.executeFunctionByHandler(handler, pushValues(host, arguments...) - before);
}

}  // namespace

int LuaScriptHost::pushIntegerToLuaStack(int value) {
    return pushValues(*this, value);
}

int LuaScriptHost::pushFloatToLuaStack(float value) {
    return pushValues(*this, value);
}

int LuaScriptHost::pushBooleanToLuaStack(int value) {
    // The comparison makes it a bool, which selects the overload for Lua booleans; the plain int
    // would arrive as a number.
    return pushValues(*this, value != 0);
}

int LuaScriptHost::pushStringToLuaStack(const char* text) {
    return pushValues(*this, text);
}

int LuaScriptHost::pushObjectToLuaStack(engine::Object* object, const char* typeName) {
    return pushValues(*this, ScriptCall::Typed{object, typeName});
}

int LuaScriptHost::pushLuaValueToLuaStack(const LuaValue& value) {
    return pushValues(*this, value);
}

int LuaScriptHost::pushLuaTableDictToLuaStack(const LuaValue::Dict& dict) {
    return pushValues(*this, dict);
}

int LuaScriptHost::pushLuaTableArrayToLuaStack(const LuaValue::List& list) {
    return pushValues(*this, list);
}

bool LuaScriptHost::pushFunctionByHandler(int handler) {
    return state && lua_checkstack(state, 2) && binding::pushHandler(state, handler);
}

void LuaScriptHost::cleanLuaStack() {
    // Running calls remember stack positions, which would point at nothing once the stack is
    // emptied.
    if (state && !ScriptCall::isAnyRunning()) lua_settop(state, 0);
}

// Takes arguments that are already on the stack and consumes them even if the handler holds no
// function. With a height of 5 and 3 arguments, the function is pushed at 6, then `takeArguments`
// lowers the base to 2 and moves the function to 3, below its arguments. The destructor cuts the
// stack back to 2.
int LuaScriptHost::executeFunctionByHandler(int handler, int argumentCount) {
    ScriptCall call(*this, "executeFunctionByHandler", 342, ScriptCall::Caller::entry);
    const bool isFunction = pushFunctionByHandler(handler);
    call.takeArguments(argumentCount);
    if (!isFunction || !call.invoke(1, ScriptCall::Errors::withTraceback)) return 0;
    // `lua_tonumber` gives 0 for a boolean, so true has to be turned into 1 separately.
    return call.resultType() == LUA_TBOOLEAN ? lua_toboolean(state, -1) : call.resultAsInt();
}

int LuaScriptHost::executeFunctionWithIntegerData(int handler, int value) {
    return execute(*this, handler, value);
}

int LuaScriptHost::executeFunctionWithFloatData(int handler, float value) {
    return execute(*this, handler, value);
}

int LuaScriptHost::executeFunctionWithBooleanData(int handler, bool value) {
    return execute(*this, handler, value);
}

int LuaScriptHost::executeFunctionWithObject(int handler, engine::Object* object,
                                             const char* typeName) {
    // The handler is called as an `entry`, which by itself protects objects only when nested. This
    // guard covers the whole way, from pushing the object until the handler has returned.
    const binding::ObjectsInUse inUse;
    return execute(*this, handler, ScriptCall::Typed{object, typeName});
}

int LuaScriptHost::executeTouchEvent(int handler, int eventType, engine::Touch* touch) {
    const binding::ObjectsInUse inUse;
    // Without a touch the handler is still called, with a default point.
    const engine::PointF point = touch ? touch->getLocation() : engine::PointF{};
    return execute(*this, handler, eventType, point.x, point.y);
}

int LuaScriptHost::executeTouchesEvent(int handler, int eventType, engine::TouchSet* touches) {
    const binding::ObjectsInUse inUse;
    LuaValue::List coordinates;
    for (std::size_t index = 0; touches && index < touches->touches.size(); ++index) {
        const engine::PointF point = touches->touches[index]->getLocation();
        // Flattens the points into one list, x before y: (1, 2) and (3, 4) become 1, 2, 3, 4. The
        // handler gets it as a single table after the event type, and an empty table when there
        // are no touches.
        coordinates.insert(coordinates.end(), {{point.x}, {point.y}});
    }
    return execute(*this, handler, eventType, coordinates);
}

int LuaScriptHost::executeSchedule(int handler, float elapsed) {
    return executeFunctionWithFloatData(handler, elapsed);
}
