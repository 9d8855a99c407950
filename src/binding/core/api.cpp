/*
 * Collects descriptions of classes and installs them in a Lua state through tolua++. The detail
 * helpers fill a Class with entries for functions, constructors and variables; Api::install later
 * declares the types and turns those entries into Lua functions. The helpers that store entries
 * write into the table on top of the Lua stack, so the order of pushes and pops matters
 * throughout.
 */
#include "binding/core/api.h"

#include <tolua++.h>

#include <algorithm>

#include "binding/core/box.h"
#include "binding/core/class_tables.h"

namespace binding {
namespace {

void installType(lua_State* state, const Type& type) {
    // tolua++ makes every type's const twin by itself.
    constexpr std::string_view constPrefix = "const ";
    // For a type named "const X" this registers "X", and the lookup below then fetches the
    // metatable of the const twin.
    tolua_usertype(
        state, type.name.c_str() + (type.name.starts_with(constPrefix) ? constPrefix.size() : 0));
    luaL_getmetatable(state, type.name.c_str());
    setUpClassTable(state);
    setUpBoxes(state, type);
}

/// Into the table on top of the stack. A later variant replaces the one before it.
void installFunction(lua_State* state, const Entry& entry) {
    lua_pushstring(state, entry.name.c_str());
    Call::pushFunction(state, entry);
    // With key and function pushed, the table is at -3. The raw set pops both, leaves the table on
    // top and bypasses any metamethod.
    lua_rawset(state, -3);
}

void installVariables(lua_State* state, const Class& described) {
    if (described.variables.empty()) return;
    lua_pushstring(state, gettersKey);
    lua_newtable(state);
    for (const Variable& variable : described.variables) installFunction(state, variable.getter);
    lua_rawset(state, -3);

    lua_pushstring(state, settersKey);
    lua_newtable(state);
    for (const Variable& variable : described.variables) {
        // A variable without a setter gets no entry here, only its getter above.
        if (variable.setter) installFunction(state, *variable.setter);
    }
    lua_rawset(state, -3);
}

void installClass(lua_State* state, const Class& described) {
    const char* const name = described.type->name.c_str();
    const Type* const base = described.type->base;
    tolua_cclass(state, name, name, base ? base->name.c_str() : "", collectBox);
    tolua_beginmodule(state, name);
    for (const Entry& entry : described.functions) installFunction(state, entry);
    installVariables(state, described);
    tolua_endmodule(state);
}

int depthOf(const Type& type) {
    // 0 without a base, and one more for each step up: a class whose base has a base gives 2.
    return type.base ? depthOf(*type.base) + 1 : 0;
}

}  // namespace

void detail::addFunction(Class& to, std::string_view name, Entry::Role role, Entry entry) {
    entry.name = name;
    entry.role = role;
    entry.owner = to.type;
    for (const Entry& earlier : to.functions) {
        // The last match wins, so three entries of one name chain from third to second to first.
        // The pointers aim into to.functions, whose elements must therefore stay in place as it
        // grows.
        if (earlier.name == name) entry.previous = &earlier;
    }
    to.functions.push_back(std::move(entry));
}

void detail::addConstructor(Class& to, Entry entry) {
    entry.making = Entry::Making::held;
    addFunction(to, "new", Entry::Role::classFunction, entry);
    // Each addFunction call takes its own copy, so this change leaves "new" held while the two
    // forms below are collected.
    entry.making = Entry::Making::collected;
    addFunction(to, "new_local", Entry::Role::classFunction, entry);
    addFunction(to, callKey, Entry::Role::classFunction, entry);
}

void detail::addOwnershipMethod(Class& to, std::string_view name, void (Record::*operation)()) {
    using Operation = decltype(operation);
    const auto run = [](Call& call) {
        // Copied out before the pins are dropped, so the operation still has its record and runs
        // without the call's own pins.
        const Record::Ref record = call.self.record;
        call.unpinAll();
        // The lambda captures nothing and finds the operation through the entry. The cast must
        // name the very type stored below.
        std::invoke(*static_cast<const Operation*>(call.entry.callable.get()), *record);
    };
    addFunction(to, name, Entry::Role::method,
                {.run = run, .callable = std::make_shared<Operation>(operation)});
}

void detail::addVariable(Class& to, std::string_view name, Entry::Role role, Entry getter) {
    getter.name = name;
    getter.role = role;
    getter.owner = to.type;
    getter.isAccessor = true;
    to.variables.push_back({std::move(getter)});
}

void detail::addSetter(Class& to, Entry setter) {
    // Pairs with the variable added last, so addVariable must have run just before for the same
    // class.
    Variable& variable = to.variables.back();
    setter.name = variable.getter.name;
    setter.role = variable.getter.role;
    setter.owner = to.type;
    setter.isAccessor = true;
    variable.setter = std::move(setter);
}

void Api::install(lua_State* state) const {
    for (const Type* type : opaqueTypes) installType(state, *type);

    // tolua++ copies a base's ancestry when a class is declared, so the bases go first.
    std::vector<const Class*> ordered;
    for (const Class& described : classes) ordered.push_back(&described);
    // Being stable, the sort keeps classes of equal depth in the order they were described.
    std::ranges::stable_sort(ordered, {}, [](const Class* each) { return depthOf(*each->type); });

    // A null name opens the global table, which receives the classes, constants and free functions
    // until the matching end.
    tolua_beginmodule(state, nullptr);
    for (const Class* described : ordered) {
        installType(state, *described->type);
        installClass(state, *described);
    }
    for (const auto& [name, value] : constants) tolua_constant(state, name.c_str(), value);
    for (const Entry& entry : globals.functions) installFunction(state, entry);
    tolua_endmodule(state);
}

}  // namespace binding
