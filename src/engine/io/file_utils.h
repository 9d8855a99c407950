#pragma once

#include <optional>
#include <string>

#include "platform/bytes.h"

namespace engine {

/// Reads files. A name that starts with '/' is a path in the file system; any other is looked for
/// among the application package's assets.
class FileUtils {
public:
    using PathHook = std::string (*)(const std::string& name, const std::string& type);

    /// The whole file; nothing when it is missing, unreadable or no regular file.
    static std::optional<Bytes> getFileData(const std::string& name);
    static std::optional<Bytes> getFileDataFromAPK(const std::string& name);
    static bool getIsFileExistsInZip(const std::string& name);

    /// The folder for our own files, ending with '/'.
    static std::string getWritablePath();
    /// The application package.
    static std::string getResourcePath();
    /// The path of `name` when it is given relative to the file `neighbour`.
    static std::string pathBeside(const std::string& neighbour, std::string_view name);

    /// The hook turns the logical names that content mentions into paths.
    static void setCustomAssetFilePathConvertFunc(PathHook hook);
    static std::string getAssetFileFullPath(const std::string& name, const std::string& type);

    /// Whether a file that cannot be read shows a message box; it does until told otherwise.
    static void setIsPopupNotify(bool isOn) { isPopupNotify = isOn; }
    static bool getIsPopupNotify() { return isPopupNotify; }

private:
    static inline PathHook m_CustomAssetFilePathConvertFunc = nullptr;
    static inline bool isPopupNotify = true;
};

}  // namespace engine
