#pragma once

#include <string>

struct lua_State;

// Both raise a script error for a file that cannot be decoded or compiled.

/// The searcher through which `require` finds the game's modules. It answers the chunk, or declines
/// by answering the module's name.
int loader_Vostrel(lua_State* state);

/// Loads a file and runs it in the calling script's thread, each time it is asked. A file that is
/// not there is only logged; an error while running is raised like one while loading.
void requireFile(lua_State* state, const std::string& name, const std::string& type);
