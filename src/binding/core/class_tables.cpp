#include "binding/core/class_tables.h"

#include <tolua++.h>

#include "binding/core/box.h"
#include "binding/core/call.h"

namespace binding {
namespace {

constexpr int subject = 1;
constexpr int key = 2;
constexpr int value = 3;

// The upvalues of the metamethods.
/// From a name to the class table in which this class's objects found it. The function itself is
/// not remembered, so replacing it needs no notice.
constexpr int owners = lua_upvalueindex(1);
/// From every class table to its `owners`.
constexpr int allOwners = lua_upvalueindex(2);
constexpr int getters = lua_upvalueindex(3);
constexpr int setters = lua_upvalueindex(4);

/// A script can bend a chain of metatables into a circle.
constexpr int maxAncestors = 100;

/// Its address is the registry's key for `allOwners`.
char allOwnersKey = 0;

void pushAllOwners(lua_State* state) {
    lua_pushlightuserdata(state, &allOwnersKey);
    lua_rawget(state, LUA_REGISTRYINDEX);
}

/// Pushes what the table on top of the stack holds under the key, and says whether that is not nil.
bool pushMember(lua_State* state, int keyIndex = key) {
    lua_pushvalue(state, keyIndex);
    lua_rawget(state, -2);
    return !lua_isnil(state, -1);
}

/// Whether the class at `holder` has a getter or setter for the key; it is then on top.
bool pushAccessor(lua_State* state, int holder, int accessors) {
    lua_settop(state, holder);
    return pushMember(state, accessors) && lua_istable(state, -1) && pushMember(state);
}

/// Puts each class of the subject at `holder`, the top of the stack, until `isFound` says so.
bool findInClasses(lua_State* state, int holder, auto isFound) {
    lua_settop(state, holder - 1);
    if (lua_istable(state, subject)) {
        lua_pushvalue(state, subject);
    } else if (!lua_getmetatable(state, subject)) {
        return false;
    }
    for (int level = 0; level < maxAncestors; ++level) {
        if (isFound()) return true;
        lua_settop(state, holder);
        if (!lua_getmetatable(state, holder)) break;
        lua_replace(state, holder);
    }
    return false;
}

void rememberOwner(lua_State* state, int holder) {
    // Whoever calls a class's metamethod by hand must not teach it another class's names.
    if (lua_istable(state, subject) || !lua_getmetatable(state, subject)) return;
    lua_rawget(state, allOwners);
    if (lua_istable(state, -1)) {
        lua_pushvalue(state, key);
        lua_pushvalue(state, holder);
        lua_rawset(state, -3);
    }
    lua_pop(state, 1);
}

/// Whether the getter on top is of a base's instance variable, and the subject no object. A peer
/// table that falls back on a class must get nil then, so that its object is asked next.
bool lacksObject(lua_State* state, int holder) {
    return !toBoxOrInherited(state, subject) && !lua_rawequal(state, subject, holder) &&
           Call::isMethod(state, -1);
}

int lookUp(lua_State* state) {
    constexpr int holder = 3;
    const bool isFound = findInClasses(state, holder, [&] {
        if (pushMember(state)) {
            rememberOwner(state, holder);
            return true;
        }
        if (!pushAccessor(state, holder, getters) || lacksObject(state, holder)) return false;
        lua_pushvalue(state, subject);
        lua_call(state, 1, 1);
        return true;
    });
    return isFound ? 1 : 0;
}

int readField(lua_State* state) {
    lua_getfenv(state, subject);
    if (!lua_rawequal(state, -1, TOLUA_NOPEER)) {
        if (!lua_istable(state, -1)) return lookUp(state);
        lua_pushvalue(state, key);
        lua_gettable(state, -2);
        if (!lua_isnil(state, -1)) return 1;
    }
    lua_pushvalue(state, key);
    lua_rawget(state, owners);
    return lua_istable(state, -1) && pushMember(state) ? 1 : lookUp(state);
}

/// `rawset`, which also takes note that a new name in a class table may hide a base's.
int storeInTable(lua_State* state) {
    luaL_checktype(state, subject, LUA_TTABLE);
    luaL_checkany(state, key);
    luaL_checkany(state, value);
    lua_settop(state, value);
    lua_pushvalue(state, key);
    lua_pushvalue(state, value);
    lua_rawset(state, subject);

    lua_pushvalue(state, subject);
    lua_rawget(state, allOwners);
    if (!lua_isnil(state, -1)) {
        for (lua_pushnil(state); lua_next(state, allOwners); lua_pop(state, 1)) {
            lua_pushvalue(state, key);
            lua_pushnil(state);
            lua_rawset(state, -3);
        }
    }
    lua_settop(state, subject);
    return 1;
}

/// An object gets its peer table with the first field that a script gives it.
void storeInPeer(lua_State* state) {
    lua_getfenv(state, subject);
    if (lua_rawequal(state, -1, TOLUA_NOPEER)) {
        lua_newtable(state);
        lua_pushvalue(state, -1);
        lua_setfenv(state, subject);
    }
    lua_pushvalue(state, key);
    lua_pushvalue(state, value);
    lua_settable(state, -3);
}

int writeField(lua_State* state) {
    constexpr int holder = 4;
    const bool isVariable = findInClasses(state, holder, [&] {
        // A write to a read-only variable is dropped.
        if (!pushAccessor(state, holder, setters)) return pushAccessor(state, holder, getters);
        lua_pushvalue(state, subject);
        lua_pushvalue(state, value);
        lua_call(state, 2, 0);
        return true;
    });
    if (isVariable) return 0;
    if (!toBox(state, subject)) return storeInTable(state);
    storeInPeer(state);
    return 0;
}

int callClass(lua_State* state) {
    if (lua_istable(state, subject)) {
        lua_pushstring(state, callKey);
        lua_rawget(state, subject);
        if (lua_isfunction(state, -1)) {
            lua_insert(state, 1);
            lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
            return lua_gettop(state);
        }
    }
    return luaL_error(state, "Attempt to call a non-callable object.");
}

/// Pushes a closure over the upvalues above, whose `owners` is the table at that index.
void pushWithUpvalues(lua_State* state, lua_CFunction function, int ownersIndex) {
    lua_pushvalue(state, ownersIndex);
    pushAllOwners(state);
    lua_pushstring(state, gettersKey);
    lua_pushstring(state, settersKey);
    lua_pushcclosure(state, function, 4);
}

}  // namespace

void openClassTables(lua_State* state) {
    lua_pushlightuserdata(state, &allOwnersKey);
    lua_newtable(state);
    lua_rawset(state, LUA_REGISTRYINDEX);

    // What a class without a base has as its metatable.
    luaL_getmetatable(state, "tolua_commonclass");
    setUpClassTable(state);
    pushWithUpvalues(state, storeInTable, lua_gettop(state));
    lua_setglobal(state, "rawset");
    lua_pop(state, 1);
}

void setUpClassTable(lua_State* state) {
    const int table = lua_gettop(state);
    lua_newtable(state);
    const int ownersIndex = table + 1;

    pushAllOwners(state);
    lua_pushvalue(state, table);
    lua_pushvalue(state, ownersIndex);
    lua_rawset(state, -3);

    const luaL_Reg metamethods[] = {{"__index", readField},
                                    {"__newindex", writeField},
                                    {"__call", callClass},
                                    {"__gc", collectBox}};
    for (const auto& [name, function] : metamethods) {
        lua_pushstring(state, name);
        pushWithUpvalues(state, function, ownersIndex);
        lua_rawset(state, table);
    }
    lua_settop(state, table);
}

}  // namespace binding
