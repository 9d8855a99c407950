/*
 * Turns a symbol's name into an id and the id into its info, reading the file that holds it on the
 * first request. A miss goes from `getOneSymbolInfo` through the index to `loadOneAnimXmlFile`,
 * whose reader is handed this library to fill. The index has to exist and list the symbol before
 * anything can be loaded by id.
 */
#include "movieclip/library/movie_clip_info_lib.h"

#include "engine/io/file_utils.h"
#include "movieclip/library/asset_files.h"
#include "movieclip/timeline/json_reader.h"
#include "movieclip/timeline/xml_reader.h"
#include "services/app_information.h"

namespace vostrel {
namespace {

constexpr int libNameBase = 360000;
constexpr int instanceNameBase = 370000;

}  // namespace

QXMovieClipInfoLib* QXMovieClipInfoLib::instance() {
    static auto* const shared = new QXMovieClipInfoLib(true);
    return shared;
}

QXMovieClipInfoLib::QXMovieClipInfoLib(bool createDictionaries) {
    if (!createDictionaries) return;
    libNameStringToInt = engine::make<QXStringIntDict>(libNameBase);
    instanceNameStringToInt = engine::make<QXStringIntDict>(instanceNameBase);
}

QXMovieClipSymbolInfo* QXMovieClipInfoLib::getOneSymbolInfo(int id) {
    // The answer of the load is ignored and the map asked again, because a file may be read and
    // still lack this symbol.
    if (!isSymbolInfoExist(id)) checkAndLoadOneSymbol(id);
    const auto found = symbolInfos.find(id);
    return found == symbolInfos.end() ? nullptr : found->second.get();
}

QXMovieClipSymbolInfo* QXMovieClipInfoLib::getOneSymbolInfo(const std::string& name) {
    const auto id = findId(name);
    return id ? getOneSymbolInfo(*id) : nullptr;
}

bool QXMovieClipInfoLib::isSymbolInfoExist(const std::string& name) const {
    const auto id = findId(name);
    return id && isSymbolInfoExist(*id);
}

bool QXMovieClipInfoLib::checkAndLoadOneSymbol(int id) {
    // False until `getSymbolFileInfo` has made the index. A symbol that no list names gives a null
    // file, which the loader turns down.
    return symbolFileInfo && loadOneAnimXmlFile(symbolFileInfo->getFileNameFromSymbol(id));
}

bool QXMovieClipInfoLib::checkAndLoadOneSymbol(const std::string& name) {
    const auto id = findId(name);
    return id && checkAndLoadOneSymbol(*id);
}

bool QXMovieClipInfoLib::loadOneAnimXmlFile(QXResFileNameStr* file) {
    if (!file || !hasDictionaries()) return false;
    const std::string jsonName = file->fileName + ".json";
    const std::string path = optionalAssetPath(jsonName);
    // The resolved path serves only to test for the file, on disk or in the zip; the reader gets
    // the logical name.
    if (QXFileUtils::fileExists(path) == 1 || engine::FileUtils::getIsFileExistsInZip(path)) {
        return QXMovieclipInitFromJson::acceptOneFileDictAutoChoseParser(jsonName, *this);
    }
    AppInformation::getInstance()->log(QX_LOG_ERROR, "getIsFileExistsInZip(%s) false",
                                       path.c_str());
    return QXMovieclipInitFromXml::acceptOneFileDictAutoChoseParser(*file, *this);
}

void QXMovieClipInfoLib::addSymbolInfo(int id, engine::Ref<QXMovieClipSymbolInfo> info) {
    // `emplace` leaves an existing entry alone, so reading a symbol again does not invalidate a
    // pointer handed out earlier.
    symbolInfos.emplace(id, std::move(info));
}

QXMovieClipSymbolFileInfo* QXMovieClipInfoLib::getSymbolFileInfo() {
    if (!symbolFileInfo) {
        // The index shares this dictionary, so the ids it stores are the ones `findId` looks up.
        symbolFileInfo = std::make_unique<QXMovieClipSymbolFileInfo>(libNameStringToInt);
    }
    return symbolFileInfo.get();
}

std::optional<int> QXMovieClipInfoLib::findId(const std::string& name) const {
    int id = 0;
    if (!libNameStringToInt || !libNameStringToInt->getInt(name, id)) return {};
    return id;
}

}  // namespace vostrel
