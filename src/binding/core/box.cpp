#include "binding/core/box.h"

#include <tolua++.h>

#include <new>
#include <utility>

namespace binding {
namespace {

// The registry keeps two tables for a type, under two addresses that the type owns.

void* metatableKey(const Type& type) {
    return const_cast<const Type**>(&type.base);
}

/// From a record to its box, weakly.
void* cacheKey(const Type& type) {
    return const_cast<std::string*>(&type.getRoot().name);
}

void pushRegistered(lua_State* state, void* key, const Type& type) {
    lua_pushlightuserdata(state, key);
    lua_rawget(state, LUA_REGISTRYINDEX);
    if (!lua_istable(state, -1)) luaL_error(state, "unregistered type '%s'", type.native->name());
}

void registerTop(lua_State* state, void* key) {
    lua_pushlightuserdata(state, key);
    lua_insert(state, -2);
    lua_rawset(state, LUA_REGISTRYINDEX);
}

/// `box` is the value on top of the stack.
void setType(lua_State* state, Box& box, const Type& type, void* address) {
    pushRegistered(state, metatableKey(type), type);
    lua_setmetatable(state, -2);
    box.type = &type;
    box.address = address;
}

}  // namespace

void* Box::addressAs(const Type& base) const {
    void* converted = address;
    for (const Type* at = type; at != &base; at = at->base) converted = at->toBase(converted);
    return converted;
}

Box* toBoxOrInherited(lua_State* state, int index) {
    if (!lua_istable(state, index)) return toBox(state, index);
    lua_pushstring(state, instanceKey);
    lua_rawget(state, index);
    Box* const box = toBox(state, -1);
    lua_pop(state, 1);
    return box;
}

void setUpBoxes(lua_State* state, const Type& type) {
    registerTop(state, metatableKey(type));
    if (type.base) return;
    lua_newtable(state);
    lua_newtable(state);
    lua_pushliteral(state, "v");
    lua_setfield(state, -2, "__mode");
    lua_setmetatable(state, -2);
    registerTop(state, cacheKey(type));
}

void pushNewBox(lua_State* state, Record& record, const Type& type, void* address) {
    auto* const box = new (lua_newuserdata(state, sizeof(Box))) Box{.type = &type};
    lua_pushvalue(state, TOLUA_NOPEER);
    lua_setfenv(state, -2);
    setType(state, *box, type, address);
    box->record = &record;
    record.retain();
}

void pushBox(lua_State* state, Record& record, const Type& type, void* address) {
    pushRegistered(state, cacheKey(type), type);
    lua_pushlightuserdata(state, &record);
    lua_rawget(state, -2);
    if (Box* const box = toBox(state, -1); box && box->record == &record) {
        if (!box->type->isA(type)) setType(state, *box, type, address);
    } else {
        lua_pop(state, 1);
        pushNewBox(state, record, type, address);
        lua_pushlightuserdata(state, &record);
        lua_pushvalue(state, -2);
        lua_rawset(state, -4);
    }
    lua_remove(state, -2);
}

void pushObject(lua_State* state, engine::Object* object, const char* typeName) {
    if (!object) return lua_pushnil(state);
    const Type* const type = typeName ? Type::find(typeName) : nullptr;
    void* const address = type && type->fromObject ? type->fromObject(object) : nullptr;
    const Record::Ref record = Record::of(*object);
    if (address) return pushBox(state, *record, *type, address);
    pushBox(state, *record, typeOf<engine::Object>(), object);
}

int collectBox(lua_State* state) {
    Box* const box = toBox(state, 1);
    if (box && box->record) std::exchange(box->record, nullptr)->release();
    return 0;
}

}  // namespace binding
