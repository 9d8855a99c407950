#pragma once

#include <lua.hpp>

#include "binding/core/record.h"

namespace binding {

/// The block of the userdata that stands for a native thing. Types are checked against this and
/// not against the metatable, which a script can reach and change.
struct Box {
    static constexpr char seal = 0;

    const char* sealedBy = &seal;  ///< Tells a box from any other userdata.
    const Type* type = nullptr;
    void* address = nullptr;   ///< Of the thing as `type`.
    Record* record = nullptr;  ///< Held; null once the box has been collected.

    bool isEmpty() const { return !record || !record->getIsAlive(); }
    /// The thing as one of the bases of `type`.
    void* addressAs(const Type& base) const;
};

/// Null for any other value.
inline Box* toBox(lua_State* state, int index) {
    auto* const box = static_cast<Box*>(lua_touserdata(state, index));
    const bool isBox =
        box && lua_objlen(state, index) == sizeof(Box) && box->sealedBy == &Box::seal;
    return isBox ? box : nullptr;
}

/// The key under which `tolua.inherit` makes a table stand for an object.
inline constexpr const char* instanceKey = ".c_instance";
/// Like `toBox`, but also for such a table.
Box* toBoxOrInherited(lua_State* state, int index);

/// Ties a type to the metatable on top of the stack, and pops that.
void setUpBoxes(lua_State* state, const Type& type);

/// Pushes the one value that stands for the thing in its type's hierarchy. That value keeps its
/// type when it is already more special.
void pushBox(lua_State* state, Record& record, const Type& type, void* address);
/// Pushes a value for a thing that cannot have one yet.
void pushNewBox(lua_State* state, Record& record, const Type& type, void* address);
/// Pushes nil for null, and a plain `Object` for an object that is not of the named type.
void pushObject(lua_State* state, engine::Object* object, const char* typeName);

/// The `__gc` of every box.
int collectBox(lua_State* state);

}  // namespace binding
