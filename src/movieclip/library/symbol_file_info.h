#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/collections.h"
#include "ui/string_int_dict.h"

namespace vostrel {

/// The record of one animation file.
struct QXResFileNameStr : engine::Object {
    explicit QXResFileNameStr(std::string fileName) : fileName(std::move(fileName)) {}

    const std::string fileName;
    /// Set once the file was read as a property list, which is then never read again.
    bool isLoaded = false;
};

/// Tells which file holds a symbol. It is filled from lists: property lists that map a file's key
/// to the arrays "libItems", its symbols, and "globalItems", those it needs from other files.
class QXMovieClipSymbolFileInfo {
public:
    /// Without a dictionary the index stays empty.
    explicit QXMovieClipSymbolFileInfo(QXStringIntDict* libNames) : libNameStringToInt(libNames) {}

    // Each of these adds a list and answers true, readable or not. A symbol belongs to the last
    // file that names it.
    bool acceptOneFileDictAutoChoseParse(const std::string& name) {
        return acceptOneFileKtDict(name);
    }
    bool acceptOneFileKtDict(const std::string& name);
    bool acceptOneFileDict(const std::string& name);
    bool acceptOneFileDict(const engine::Dictionary* list);

    void clearInfo() { symbolToFile.clear(); }

    /// Null for a symbol that no list names.
    QXResFileNameStr* getFileNameFromSymbol(int id) const;
    /// Appends the symbol's file, then that of each symbol which this file needs. Always false.
    bool getFileNamesFromSymbolWithGlobalSymbol(int id,
                                                std::vector<QXResFileNameStr*>& files) const;

private:
    void addFile(const std::string& key, const std::vector<std::string>& libItems,
                 const std::vector<std::string>& globalItems);

    std::unordered_map<int, engine::Ref<QXResFileNameStr>> symbolToFile;
    /// By the file's whole name; the last symbol listed comes first.
    std::map<std::string, std::vector<int>> fileToGlobalSymbols;
    engine::Ref<QXStringIntDict> libNameStringToInt;
};

}  // namespace vostrel
