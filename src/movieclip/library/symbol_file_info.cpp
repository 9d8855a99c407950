/*
 * Builds an index from symbol ids to animation files out of lists in either of two formats, both
 * of which end in `addFile`. Names become ids through the shared dictionary. A second map keeps,
 * for each file, the symbols it needs from elsewhere, and `getFileNamesFromSymbolWithGlobalSymbol`
 * follows it one level deep.
 */
#include "movieclip/library/symbol_file_info.h"

#include "engine/io/property_list.h"
#include "movieclip/library/asset_files.h"
#include "movieclip/library/movie_clip_info_lib.h"
#include "movieclip/timeline/kt_dictionary.h"

namespace vostrel {

bool QXMovieClipSymbolFileInfo::acceptOneFileKtDict(const std::string& name) {
    KT_Dictionary list;
    list.loadRootSubDictFromFile(assetPath(name));
    for (const auto& [key, file] : list.getCurrent().getEntries()) {
        if (!file) continue;
        addFile(std::string(key), file->getStringArray("libItems"),
                file->getStringArray("globalItems"));
    }
    return true;
}

bool QXMovieClipSymbolFileInfo::acceptOneFileDict(const std::string& name) {
    return acceptOneFileDict(engine::readPropertyList(assetPath(name)));
}

bool QXMovieClipSymbolFileInfo::acceptOneFileDict(const engine::Dictionary* list) {
    if (!list) return true;
    for (const auto& [key, value] : *list) {
        const auto* const file = list->get<engine::Dictionary>(key);
        if (!file) continue;
        addFile(key, getStringArray(*file, "libItems"), getStringArray(*file, "globalItems"));
    }
    return true;
}

void QXMovieClipSymbolFileInfo::addFile(const std::string& key,
                                        const std::vector<std::string>& libItems,
                                        const std::vector<std::string>& globalItems) {
    if (!libNameStringToInt) return;
    // From the last name to the first: scripts can see the order in the ids.
    const auto intern = [&](const std::vector<std::string>& names) {
        // For the names a, b the result is the ids of b, a, and b is interned first.
        std::vector<int> ids;
        for (auto name = names.rbegin(); name != names.rend(); ++name) {
            ids.push_back(libNameStringToInt->intern(*name));
        }
        return ids;
    };

    // All symbols of the file share this one record, so its `isLoaded` holds for each of them.
    const auto file = engine::make<QXResFileNameStr>(QXMovieClipInfoLib::animFileUrlPreStr + key +
                                                     QXMovieClipInfoLib::animFileExtensionStr);
    for (const int id : intern(libItems)) symbolToFile[id] = file;
    // Stored even when `globalItems` is empty: the lookup by file name in
    // `getFileNamesFromSymbolWithGlobalSymbol` relies on an entry for each indexed file.
    // `clearInfo` keeps that true by dropping only `symbolToFile`.
    fileToGlobalSymbols[file->fileName] = intern(globalItems);
}

QXResFileNameStr* QXMovieClipSymbolFileInfo::getFileNameFromSymbol(int id) const {
    const auto found = symbolToFile.find(id);
    return found == symbolToFile.end() ? nullptr : found->second.get();
}

bool QXMovieClipSymbolFileInfo::getFileNamesFromSymbolWithGlobalSymbol(
    int id, std::vector<QXResFileNameStr*>& files) const {
    QXResFileNameStr* const file = getFileNameFromSymbol(id);
    if (!file) return false;
    files.push_back(file);
    const auto& needed = fileToGlobalSymbols.find(file->fileName)->second;
    // The ids were stored backwards, so walking them in reverse restores the order of the list.
    // Symbols without a file are passed over, and a file that holds several needed symbols is
    // appended once for each.
    for (auto symbol = needed.rbegin(); symbol != needed.rend(); ++symbol) {
        if (auto* const other = getFileNameFromSymbol(*symbol)) files.push_back(other);
    }
    // The answer is the same whether or not files were found, so callers have to look at `files`.
    return false;
}

}  // namespace vostrel
