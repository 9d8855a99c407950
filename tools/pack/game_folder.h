#pragma once

#include <optional>
#include <string>
#include <vector>

/// What went wrong, in words for the user; nothing when all went well.
using Failure = std::optional<std::string>;

/// One file of the development folder.
struct GameFile {
    enum Kind { Script, Static, Asset };

    std::string path;  ///< Where to read it.
    std::string name;  ///< Its place within the folder, such as "script/a/b.lua".

    Kind getKind() const;
    /// What the game asks for: "a.b" for that script, and the name itself for any other file.
    std::string getLogicalName() const;
};

/// Finds the files under `folder`, links followed, in the order of their names.
Failure listGameFiles(const std::string& folder, std::vector<GameFile>& files);
