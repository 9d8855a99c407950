/*
 * Reads property lists by handing `TimelineWalk` one of two adapters: `XmlDict` over the XML that
 * `KT_Dictionary` loads, or `EngineDict` over the engine's dictionaries. The static methods build
 * a reader for the call and take the `XmlDict` way. A walk adds a file's symbols only at its end.
 * While it runs it keeps its point rate in a static of the library, so two reads must not overlap.
 */
#include "movieclip/timeline/xml_reader.h"

#include "engine/io/property_list.h"
#include "movieclip/library/asset_files.h"
#include "movieclip/timeline/kt_dictionary.h"
#include "movieclip/timeline/timeline_walk.h"
#include "platform/log.h"

namespace vostrel {
namespace {

/// A key whose value is of the wrong kind reads as zero or empty.
struct XmlDict {
    static constexpr bool isStrict = false;

    std::optional<int> getInteger(std::string_view key) const {
        // `PlistDict` answers 0 for a missing key, so absence is told apart here. Otherwise a
        // missing alpha would read 0 instead of 100, and a missing `motionEndFrameIndex` 0 instead
        // of -1.
        if (!dict.findKey(key)) return {};
        return dict.getInteger(key);
    }
    // Never empty: a missing `pix` reads 0, which the walk replaces by 1.
    std::optional<float> getFloat(std::string_view key) const { return dict.getFloat(key); }
    std::optional<std::string_view> getText(std::string_view key) const {
        return dict.getString(key);
    }
    std::optional<XmlDict> getChild(std::string_view key) const {
        return wrap(dict.getSubDict(key));
    }

    void forEachChild(auto visit) const {
        for (const auto& [key, subDict] : dict.getEntries()) visit(key, wrap(subDict));
    }
    void forEachFound(auto visit) const {
        // A key may come twice here; `numbered` keeps the first, as `getSubDict` would.
        for (const auto& [key, subDict] : dict.getSubDicts()) visit(key, wrap(subDict));
    }

    static engine::RectF toRect(std::string_view text) {
        engine::RectF rect;
        KT_Dictionary::rectFromString(text, rect);
        return rect;
    }

    /// Existing content was made to look right with its colours unread.
    void readColor(QXMovieClipElementInfo&) const {}

    static std::optional<XmlDict> wrap(const std::optional<PlistDict>& dict) {
        if (!dict) return {};
        return XmlDict{*dict};
    }

    PlistDict dict{};
};

/// Every value is a text, whatever kind the file gave it.
struct EngineDict {
    static constexpr bool isStrict = false;

    std::optional<int> getInteger(std::string_view key) const {
        if (!dict->get(key)) return {};
        // An alpha of "62.9" becomes 62 here, and 0.62 in the element.
        return integerFromString(dict->getText(key));
    }
    std::optional<float> getFloat(std::string_view key) const {
        // Nothing for a missing key, unlike `XmlDict`: `readColorPercents` tells by a missing
        // `color_r` to leave the colour alone.
        if (!dict->get(key)) return {};
        return static_cast<float>(dict->getNumber(key));
    }
    std::optional<std::string_view> getText(std::string_view key) const {
        return dict->getText(key);
    }
    std::optional<EngineDict> getChild(std::string_view key) const {
        const auto* const child = dict->get<engine::Dictionary>(key);
        if (!child) return {};
        return EngineDict{child};
    }

    void forEachChild(auto visit) const {
        // `numbered` falls back to a default `EngineDict` when the count is positive but the list
        // is missing.
        if (!dict) return;
        for (const auto& [key, value] : *dict) visit(key, getChild(key));
    }
    void forEachFound(auto visit) const { forEachChild(visit); }

    static engine::RectF toRect(std::string_view text) { return engine::rectFromString(text); }

    void readColor(QXMovieClipElementInfo& info) const {
        if (!readColorPercents(*this, info)) return;
        platform::log("info with colorMultiplier: %p", static_cast<void*>(&info));
    }

    const engine::Dictionary* dict = nullptr;  ///< Null only for a missing list of entries.
};

bool acceptRoot(const KT_Dictionary& file, QXMovieClipInfoLib& lib) {
    return TimelineWalk<XmlDict>(lib).processFile({file.getCurrent()});
}

}  // namespace

bool QXMovieclipInitFromXml::acceptOneFileDictAutoChoseParser(QXResFileNameStr& file,
                                                              QXMovieClipInfoLib& lib) {
    // Only a successful read sets the mark, so a record that failed is read again on the next
    // call.
    if (!file.isLoaded && !file.fileName.empty()) {
        file.isLoaded = QXMovieclipInitFromXml(lib).acceptOneFileKtDict(file.fileName);
    }
    return file.isLoaded;
}

bool QXMovieclipInitFromXml::acceptOneFileDictAutoChoseParser(const std::string& name,
                                                              QXMovieClipInfoLib& lib) {
    if (name.empty()) return false;
    QXMovieclipInitFromXml(lib).acceptOneFileKtDict(name);
    return true;
}

bool QXMovieclipInitFromXml::initInfoLibByListFile(const std::string& listName,
                                                   QXMovieClipInfoLib& lib) {
    // When two listed files define the same symbol, the earlier one wins, because the walk skips
    // names that the library has.
    for (const auto& name : readNameList(listName)) acceptOneFileDictAutoChoseParser(name, lib);
    return true;
}

bool QXMovieclipInitFromXml::acceptOneFileKtDict(const std::string& name) {
    KT_Dictionary file;
    return file.loadRootSubDictFromFile(assetPath(name)) && acceptRoot(file, lib);
}

bool QXMovieclipInitFromXml::acceptBytes(ByteView xml) {
    KT_Dictionary file;
    return file.loadRootSubDictFromBytes(xml) && acceptRoot(file, lib);
}

bool QXMovieclipInitFromXml::acceptOneFileDict(const std::string& name) {
    return acceptOneFileDict(engine::readPropertyList(assetPath(name)));
}

bool QXMovieclipInitFromXml::acceptOneFileDict(const engine::Dictionary* root) {
    // A null root has to stop here, since `getChild` uses the pointer unchecked.
    return root && TimelineWalk<EngineDict>(lib).processFile({root});
}

}  // namespace vostrel
