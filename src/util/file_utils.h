#pragma once

#include <string>
#include <string_view>

#include "platform/bytes.h"

/// Files and folders for the scripts. Every failure is a return code, and scripts know the codes.
class QXFileUtils {
public:
    /// Where the asset of a logical name lies; empty when it is unknown. Defined in services/.
    static std::string getActualFullPathFromRelativePath(const std::string& name);

    /// 1 when the path can be opened (a folder can) and passes the checks asked for. Otherwise -4
    /// when it cannot be opened, -1 when it cannot be measured, its real size when that differs
    /// (-2 standing for 1), and -3 for another digest. The digest is only checked with a size.
    static int fileExists(const std::string& path, long expectedSize = -1,
                          const char* expectedMd5 = nullptr);

    /// Makes the folder and those above it. 0 for success, 1 for failure.
    static int createDirectoryIfNotExits(const std::string& path);

    /// Removes a file, or a folder with all it holds, and follows no symbolic link. 0 or -1.
    static int removeDirectory(const std::string& path);

    /// Copies a file, which may lie in the application package, and makes the destination's
    /// folders. 0 or -1; neither a failure nor a kill harms the file that was there.
    static int copyFile(const std::string& source, const std::string& destination, int overwrite);
};

/// Everything before the path's last '/'; empty when it has none.
std::string folderOf(const std::string& path);

/// Gives `path` the content in one step, once all of it is safely on the disk.
bool replaceFile(const std::string& path, ByteView content);
