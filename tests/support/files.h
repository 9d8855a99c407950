#pragma once

#include <string>
#include <string_view>

namespace support {

/// A folder of this process's own, ending with '/'. It is removed when the process exits.
const std::string& scratchFolder();

/// Writes a file under the scratch folder, making its folders, and answers its path.
std::string writeScratchFile(const std::string& name, std::string_view content);

/// Empty for a file that is missing. Tests run in the repository's root.
std::string readFile(const std::string& path);

}  // namespace support
