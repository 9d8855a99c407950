#pragma once

struct lua_State;

namespace binding::sqlite {

/// `db:get_ptr()`: the connection's address, as a light userdata that `open_ptr` takes back.
int getPointer(lua_State* state);

/// `sqlite3.open_ptr(address)`: a second handle on the connection. Only an address that `get_ptr`
/// handed out for a database that is still open will do; closing the handle closes only itself.
int openPointer(lua_State* state);

}  // namespace binding::sqlite
