#pragma once

#include <string>
#include <string_view>

namespace support {

/// Makes logical names resolve to entries of `FakeJavaSide::package`: an asset to the entry of its
/// own name, the module "a.b" to "script/a/b.lua" in plain text, and a path to itself. It also
/// installs the engine's path hook, and keeps the log files in the scratch folder.
void resolveNamesInPackage();

/// Does the above, and puts one entry into the package.
void addAsset(const std::string& name, std::string_view content);

}  // namespace support
