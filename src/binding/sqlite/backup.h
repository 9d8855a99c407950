#pragma once

struct lua_State;

namespace binding::sqlite {

void defineBackupMethods(lua_State* state);

/// `sqlite3.backup_init(target, target_name, source, source_name)`: a backup, or nil when it
/// cannot start, the reason then being the target's error.
int initBackup(lua_State* state);

}  // namespace binding::sqlite
