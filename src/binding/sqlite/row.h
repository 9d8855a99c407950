#pragma once

#include <sqlite3.h>

#include <string>
#include <variant>
#include <vector>

struct lua_State;

namespace binding::sqlite {

/// A copy of something that SQLite says of one column, as a script will see it.
using Cell = std::variant<std::monostate, double, std::string>;
using Row = std::vector<Cell>;

/// Nil for null.
Cell cellOf(const char* text);

using CellReader = Cell (*)(sqlite3_stmt* statement, int column);
/// An integer that a Lua number cannot hold exactly comes as its text.
Cell valueOf(sqlite3_stmt* statement, int column);
Cell nameOf(sqlite3_stmt* statement, int column);
Cell declaredTypeOf(sqlite3_stmt* statement, int column);

/// The ways to hand over a row: a table by position, a table by column name, or one value each.
enum class Shape { List, Named, Unpacked };

void pushCell(lua_State* state, const Cell& cell);
void pushList(lua_State* state, const Row& row);
/// Pushes what `read` gives for every column, and answers how many values that made.
int pushColumns(lua_State* state, sqlite3_stmt* statement, CellReader read, Shape shape);

}  // namespace binding::sqlite
