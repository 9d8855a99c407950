/*
 * Opens tolua++ in a Lua state and then overwrites part of its `tolua` table with functions that
 * look at boxes and their records before they act. The casts and ownership calls find the box of a
 * value, ask its record whether the thing still exists, and push or change nothing if it does not.
 * The second half runs native steps under `lua_pcall`: a step travels through the static `pending`
 * slot to a C function that `openRuntime` has stored in the registry, so that function must be
 * there before the first protected run.
 */
#include "binding/core/runtime.h"

#include <tolua++.h>

#include <utility>

#include "binding/core/addresses.h"
#include "binding/core/box.h"
#include "binding/core/class_tables.h"
#include "binding/core/glue.h"

namespace binding {
namespace {

/// Handed over outside the interpreter, where no script can forge it. Its address is the
/// registry's key for `runPendingStep`.
struct PendingStep {
    // Null while no step waits; `runPendingStep` then just gives its arguments back.
    void (*run)(lua_State*, const void*) = nullptr;
    const void* step = nullptr;
} pending;

int runPendingStep(lua_State* state) {
    // The slot is emptied before the step runs, so a step that starts a protected run of its own
    // finds it free.
    const auto [run, step] = std::exchange(pending, {});
    if (run) run(state, step);
    return lua_gettop(state);
}

// The functions of the `tolua` table. The library's own trust their arguments, and take any
// userdata for a bare address.

int typeName(lua_State* state) {
    luaL_checkany(state, 1);
    tolua_typename(state, lua_gettop(state));
    return 1;
}

/// A bare address, such as an event's target, gives the object only while it lives and scripts
/// can reach it. Nil for anything else.
int castAddress(lua_State* state, const Type* type) {
    // `cast` has already pushed nil, so a return without a further push answers nil.
    engine::Object* const object = reachableObjectAt(lua_touserdata(state, 1));
    void* const address = object && type && type->fromObject ? type->fromObject(object) : nullptr;
    if (!address) return 1;
    pushBox(state, *Record::of(*object), *type, address);
    return 1;
}

/// Nil for a thing that is not of that type.
int cast(lua_State* state) {
    const char* const name = lua_tostring(state, 2);
    const Type* const type = name ? Type::find(name) : nullptr;
    lua_pushnil(state);
    if (lua_islightuserdata(state, 1)) return castAddress(state, type);
    const Box* const box = toBoxOrInherited(state, 1);
    if (!type || !box || box->isEmpty()) return 1;

    // A reference of its own keeps the record through the pushes below, which may run the
    // collector.
    const Record::Ref record = box->record;
    // The cases go from cheap to costly. A TextLabel cast to "Node" is already one, so the same
    // value comes back. A Node cast to "Sprite" has to ask the object itself.
    if (box->type->isA(*type)) {
        lua_pushvalue(state, 1);
        if (lua_istable(state, 1)) {
            lua_pushstring(state, instanceKey);
            lua_rawget(state, 1);
        }
    } else if (record->getObject() && type->fromObject) {
        if (void* const address = type->fromObject(record->getObject())) {
            pushBox(state, *record, *type, address);
        }
    } else if (*box->type->native == *type->native) {
        // The same native type under another name, such as ColorRGBA8 and "engine::ColorRGBA8", so
        // the address holds unchanged.
        pushBox(state, *record, *type, box->address);
    }
    return 1;
}

int takeOwnership(lua_State* state) {
    const Box* const box = toBox(state, 1);
    const bool isFree =
        box && !box->isEmpty() && box->type->hasCollector && !box->record->getIsCollected();
    if (isFree) box->record->setIsCollected(true);
    // Asked again, because `setIsCollected(true)` stays false when the scripts hold no reference;
    // the script then gets false.
    lua_pushboolean(state, isFree && box->record->getIsCollected());
    return 1;
}

int releaseOwnership(lua_State* state) {
    const Box* const box = toBox(state, 1);
    const bool wasOwned = box && !box->isEmpty() && box->record->getIsCollected();
    if (wasOwned) box->record->setIsCollected(false);
    lua_pushboolean(state, wasOwned);
    return 1;
}

int inherit(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    // Pads a missing instance with nil or drops extra arguments, so that the insert leaves table,
    // key and value in the order `lua_rawset` needs.
    lua_settop(state, 2);
    lua_pushstring(state, instanceKey);
    lua_insert(state, 2);
    lua_rawset(state, 1);
    return 0;
}

int setPeer(lua_State* state) {
    luaL_argcheck(state, toBox(state, 1), 1, "object expected");
    luaL_argcheck(state, lua_isnoneornil(state, 2) || lua_istable(state, 2), 2, "table expected");
    // In Lua 5.1 a userdata's environment must be a table, so tolua++ lets the registry stand for
    // "no peer".
    lua_pushvalue(state, lua_istable(state, 2) ? 2 : TOLUA_NOPEER);
    lua_setfenv(state, 1);
    return 0;
}

int getPeer(lua_State* state) {
    if (toBox(state, 1)) {
        lua_getfenv(state, 1);
        // The registry itself must not reach a script, so it is answered as nil.
        if (!lua_rawequal(state, -1, TOLUA_NOPEER)) return 1;
    }
    lua_pushnil(state);
    return 1;
}

}  // namespace

void openRuntime(lua_State* state) {
    // Comes first, because it creates the `tolua` table whose entries are replaced below.
    tolua_open(state);
    openClassTables(state);

    const luaL_Reg functions[] = {{"type", typeName},
                                  {"cast", cast},
                                  {"takeownership", takeOwnership},
                                  {"releaseownership", releaseOwnership},
                                  {"inherit", inherit},
                                  {"setpeer", setPeer},
                                  {"getpeer", getPeer}};
    lua_getglobal(state, "tolua");
    for (const auto& [name, function] : functions) tolua_function(state, name, function);
    lua_pop(state, 1);
    openHandlers(state);

    // Stored once here, since pushing a C function allocates a closure and `runProtected` must not
    // allocate.
    lua_pushlightuserdata(state, &pending);
    lua_pushcfunction(state, runPendingStep);
    lua_rawset(state, LUA_REGISTRYINDEX);
}

int detail::runProtected(lua_State* state, void (*run)(lua_State*, const void*), const void* step) {
    lua_pushlightuserdata(state, &pending);
    lua_rawget(state, LUA_REGISTRYINDEX);
    // Protected runs can nest. The outer slot is put back after an error too, since `lua_pcall`
    // returns in either case.
    const PendingStep outer = std::exchange(pending, {run, step});
    const int status = lua_pcall(state, 0, LUA_MULTRET, 0);
    pending = outer;
    return status;
}

}  // namespace binding
