#pragma once

#include <sqlite3.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/c_handle.h"

using Database = CHandle<sqlite3, sqlite3_close_v2>;
using Statement = CHandle<sqlite3_stmt, sqlite3_finalize>;

/// Null when the file cannot be opened with the `SQLITE_OPEN_` flags given.
Database openDatabase(const std::string& path, int flags);

/// Null when the database is null or the statement is bad.
Statement prepareStatement(sqlite3* database, const std::string& sql);

/// Sets the first parameters. The texts must last until the statement has run.
void bindTexts(sqlite3_stmt* statement, std::initializer_list<std::string_view> texts);

/// A null reads as the empty text.
std::string columnText(sqlite3_stmt* statement, int column);

/// Runs a statement that gives no rows, and answers SQLite's result code. A statement that starts
/// but does not complete is also reported on standard output.
int execute_sqlite3(sqlite3* database, const std::string& sql,
                    std::initializer_list<std::string_view> parameters = {});
