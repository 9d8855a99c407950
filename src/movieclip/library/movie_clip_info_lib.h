#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "movieclip/library/symbol_file_info.h"
#include "movieclip/timeline/symbol_info.h"

namespace vostrel {

/// The symbol library: symbol infos by the id of their name, loaded a file at a time on demand.
/// One that lacks a name dictionary loads nothing.
class QXMovieClipInfoLib {
public:
    static QXMovieClipInfoLib* instance();

    explicit QXMovieClipInfoLib(bool createDictionaries = false);
    QXMovieClipInfoLib(QXStringIntDict* libNames, QXStringIntDict* instanceNames)
        : libNameStringToInt(libNames), instanceNameStringToInt(instanceNames) {}

    /// Loads the symbol's file if need be; null when the symbol cannot be had. To keep the info
    /// beyond the frame, hold it: `clearInfo` may come at any time.
    QXMovieClipSymbolInfo* getOneSymbolInfo(int id);
    QXMovieClipSymbolInfo* getOneSymbolInfo(const std::string& name);
    /// Whether the symbol is loaded already.
    bool isSymbolInfoExist(int id) const { return symbolInfos.contains(id); }
    bool isSymbolInfoExist(const std::string& name) const;

    /// Reads the file that the index names for the symbol.
    bool checkAndLoadOneSymbol(int id);
    bool checkAndLoadOneSymbol(const std::string& name);
    /// Reads the file's JSON form, its name with ".json", or else the property list.
    bool loadOneAnimXmlFile(QXResFileNameStr* file);
    /// For the readers. The first info of a symbol stays.
    void addSymbolInfo(int id, engine::Ref<QXMovieClipSymbolInfo> info);
    /// Lets go of the symbols. Their ids and the index stay.
    void clearInfo() { symbolInfos.clear(); }

    /// The index, made on first use.
    QXMovieClipSymbolFileInfo* getSymbolFileInfo();
    QXStringIntDict* getLibNameStringToInt() const { return libNameStringToInt; }
    QXStringIntDict* getInstanceNameStringToInt() const { return instanceNameStringToInt; }
    bool hasDictionaries() const { return libNameStringToInt && instanceNameStringToInt; }

    /// These go before and after each key of a symbol-file list to make the file's name.
    static inline std::string animFileUrlPreStr;
    static inline std::string animFileExtensionStr;
    /// The "pix" of the file being read, which its positions are divided by; 0 between files.
    static inline float processingPointPixRate = 0;

private:
    std::optional<int> findId(const std::string& name) const;

    engine::Ref<QXStringIntDict> libNameStringToInt;
    engine::Ref<QXStringIntDict> instanceNameStringToInt;
    std::unordered_map<int, engine::Ref<QXMovieClipSymbolInfo>> symbolInfos;
    std::unique_ptr<QXMovieClipSymbolFileInfo> symbolFileInfo;
};

}  // namespace vostrel
