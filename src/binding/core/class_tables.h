#pragma once

struct lua_State;

// How names are looked up in objects and classes. The layout is tolua++'s: a class table is its
// objects' metatable, and has its base as its own. Only the walk is ours, because it can remember
// which class owns a name.
namespace binding {

inline constexpr const char* gettersKey = ".get";
inline constexpr const char* settersKey = ".set";
inline constexpr const char* callKey = ".call";

/// Once for an interpreter, after tolua++ has been opened.
void openClassTables(lua_State* state);
/// Gives the class table on top of the stack its metamethods.
void setUpClassTable(lua_State* state);

}  // namespace binding
