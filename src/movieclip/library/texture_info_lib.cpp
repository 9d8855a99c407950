/*
 * Indexes which atlas holds each frame, so that a frame's name is enough to find the property list
 * to load. `QXTextureInfoLib` reads texture lists that cover many atlases, while
 * `QXTextureInfoLibInitFromPlist` reads the atlases' own lists into the same two containers. They
 * differ on duplicates: the first overwrites a frame's entry, the second keeps it.
 */
#include "movieclip/library/texture_info_lib.h"

#include "engine/io/property_list.h"
#include "movieclip/library/asset_files.h"
#include "movieclip/timeline/kt_dictionary.h"

namespace vostrel {

QXTextureInfoLib* QXTextureInfoLib::instance() {
    static auto* const shared = new QXTextureInfoLib;
    return shared;
}

bool QXTextureInfoLib::acceptOneFileKtDict(const std::string& path) {
    KT_Dictionary list;
    list.loadRootSubDictFromFile(assetPath(path));
    for (const auto& [key, atlas] : list.getCurrent().getEntries()) {
        if (atlas) addAtlas(std::string(key), atlas->getStringArray("frames"));
    }
    return true;
}

bool QXTextureInfoLib::acceptOneFileDict(const std::string& path) {
    return acceptOneFileDict(engine::readPropertyList(assetPath(path)));
}

bool QXTextureInfoLib::acceptOneFileDict(const engine::Dictionary* list) {
    if (!list) return true;
    for (const auto& [key, value] : *list) {
        // A null value ends the reading, whereas a value that is no dictionary is merely skipped.
        if (!value) break;
        const auto* const atlas = list->get<engine::Dictionary>(key);
        if (atlas) addAtlas(key, getStringArray(*atlas, "frames"));
    }
    return true;
}

void QXTextureInfoLib::addAtlas(const std::string& key, const std::vector<std::string>& frames) {
    // With the prefix "ui/", the key "menu" and the extension ".plist", the name is
    // "ui/menu.plist". The string is made once, and the frames share it by pointer.
    plistNameVec.push_back(
        std::make_shared<std::string>(textureFileUrlPreStr + key + textureFileExtensionStr));
    // Plain assignment, so an atlas read later takes over a frame that an earlier one has named.
    for (const auto& frame : frames) frameNameToTextureListNameDict[frame] = plistNameVec.back();
}

bool QXTextureInfoLib::getTextureListNameByFrameName(const std::string& frameName,
                                                     std::string& atlasName) const {
    const auto found = frameNameToTextureListNameDict.find(frameName);
    if (found == frameNameToTextureListNameDict.end()) return false;
    // Copied out, so the caller's name survives `clearInfo`.
    atlasName = *found->second;
    return true;
}

void QXTextureInfoLib::clearInfo() {
    frameNameToTextureListNameDict.clear();
    plistNameVec.clear();
}

bool QXTextureInfoLibInitFromPlist::initInfoLibByPlistListFile(const std::string& listFile,
                                                               QXTextureInfoLib& lib) {
    for (const auto& name : readNameList(listFile)) acceptOneFileDict(name, lib);
    return true;
}

bool QXTextureInfoLibInitFromPlist::acceptOneFileDict(const std::string& name) {
    if (name.empty()) return false;
    acceptOneFileDict(engine::readPropertyList(assetPath(name)), name);
    return true;
}

void QXTextureInfoLibInitFromPlist::acceptOneFileDict(const engine::Dictionary* atlas,
                                                      const std::string& name) {
    if (!atlas) return;
    // The name is recorded before the frames are looked at, so an atlas without any still appears
    // in `plistNameVec`.
    lib.plistNameVec.push_back(std::make_shared<std::string>(name));
    const auto* const frames = atlas->get<engine::Dictionary>("frames");
    if (!frames) return;
    for (const auto& [frame, description] : *frames) {
        // Unlike the assignment in `addAtlas`, `try_emplace` keeps the atlas that named the frame
        // first.
        lib.frameNameToTextureListNameDict.try_emplace(frame, lib.plistNameVec.back());
    }
}

}  // namespace vostrel
