#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/collections.h"

namespace vostrel {

/// Tells which atlas holds a frame, so that an atlas is loaded only when it is needed. It is filled
/// from texture lists: property lists that map an atlas's key to its array "frames".
class QXTextureInfoLib {
public:
    /// Shared, so that a list or an index copied from another library outlives that library.
    using AtlasName = std::shared_ptr<const std::string>;
    using AtlasNames = std::vector<AtlasName>;
    using AtlasByFrame = std::unordered_map<std::string, AtlasName>;

    static QXTextureInfoLib* instance();

    // Each of these adds a list and answers true, readable or not. A frame belongs to the last
    // atlas that names it.
    bool acceptOneFileDictAutoChoseParse(const std::string& path) {
        return acceptOneFileKtDict(path);
    }
    bool acceptOneFileKtDict(const std::string& path);
    bool acceptOneFileDict(const std::string& path);
    bool acceptOneFileDict(const engine::Dictionary* list);

    /// Leaves `atlasName` alone for an unknown frame.
    bool getTextureListNameByFrameName(const std::string& frameName, std::string& atlasName) const;
    bool haveFrame(const std::string& frameName) const {
        return frameNameToTextureListNameDict.contains(frameName);
    }
    void clearInfo();

    AtlasNames plistNameVec;  ///< In the order read.
    AtlasByFrame frameNameToTextureListNameDict;

    /// These go before and after each key of a texture list to make the atlas's name.
    static inline std::string textureFileUrlPreStr;
    static inline std::string textureFileExtensionStr;

private:
    void addAtlas(const std::string& key, const std::vector<std::string>& frames);
};

/// Fills a texture library from the atlases' own property lists. Here a frame belongs to the first
/// atlas that has it, and an atlas's name is taken as it is.
class QXTextureInfoLibInitFromPlist {
public:
    explicit QXTextureInfoLibInitFromPlist(QXTextureInfoLib& lib) : lib(lib) {}

    /// Reads the atlases that a text file names, one a line. Always true.
    static bool initInfoLibByPlistListFile(const std::string& listFile, QXTextureInfoLib& lib);
    static bool acceptOneFileDict(const std::string& name, QXTextureInfoLib& lib) {
        return QXTextureInfoLibInitFromPlist(lib).acceptOneFileDict(name);
    }

    /// False only for the empty name.
    bool acceptOneFileDict(const std::string& name);
    void acceptOneFileDict(const engine::Dictionary* atlas, const std::string& name);

    static std::string_view valueForKey(std::string_view key, const engine::Dictionary* dict) {
        return dict ? dict->getText(key) : "";
    }

private:
    QXTextureInfoLib& lib;
};

}  // namespace vostrel
