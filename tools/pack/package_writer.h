#pragma once

#include <string>
#include <vector>

#include "game_folder.h"

/// Writes the application package: the files, and the resource library that lists them. The same
/// files always give the same bytes. Nothing appears at `path` unless all of it succeeds.
Failure writePackage(const std::vector<GameFile>& files, const std::string& path);
