/*
 * Lets the timeline walk read JSON through a small dictionary type, `JsonDict`. Control narrows
 * from file to bytes to root value, and each stage returns false without starting the next when
 * its input is missing or malformed. The dictionaries own nothing: they point into the `JsonFile`
 * that `acceptBytes` holds.
 */
#include "movieclip/timeline/json_reader.h"

#include "engine/io/file_utils.h"
#include "movieclip/library/asset_files.h"
#include "movieclip/timeline/timeline_walk.h"

namespace vostrel {
namespace {

/// Any value will do as a dictionary: one that is no object reads as empty. A key whose value has
/// the wrong form counts as absent.
struct JsonDict {
    static constexpr bool isStrict = true;

    // Goes through double because a float cannot hold every 32-bit int: 16777217 would become
    // 16777216.
    std::optional<int> getInteger(std::string_view key) const {
        const JsonValue* const member = json_object_getValueByName(value, key);
        if (!member || !member->IsNumber()) return {};
        return engine::saturate(member->GetDouble());
    }

    std::optional<float> getFloat(std::string_view key) const {
        const JsonValue* const member = json_object_getValueByName(value, key);
        if (!member || !member->IsNumber()) return {};
        return member->GetFloat();
    }

    // The view points into the text of the `JsonFile` and is valid only as long as that lives.
    std::optional<std::string_view> getText(std::string_view key) const {
        const JsonValue* const member = json_object_getValueByName(value, key);
        if (!member || !member->IsString()) return {};
        return textOf(*member);
    }

    // An empty result means that the key is absent. For a member such as "a": 5 the caller gets a
    // dictionary in which every lookup fails.
    std::optional<JsonDict> getChild(std::string_view key) const {
        const JsonValue* const member = json_object_getValueByName(value, key);
        if (!member) return {};
        return JsonDict{member};
    }

    // Visits members in file order, repeated names included.
    void forEachChild(auto visit) const {
        if (!value || !value->IsObject()) return;
        for (const auto& member : value->GetObject()) {
            visit(textOf(member.name), JsonDict{&member.value});
        }
    }
    /// A lookup finds the first member of a name, and this passes that first.
    void forEachFound(auto visit) const { forEachChild(visit); }

    static engine::RectF toRect(std::string_view text) { return engine::rectFromString(text); }
    void readColor(QXMovieClipElementInfo& info) const { readColorPercents(*this, info); }

    const JsonValue* value = nullptr;
};

}  // namespace

bool QXMovieclipInitFromJson::acceptOneFile(const std::string& name) {
    const auto json = engine::FileUtils::getFileData(assetPath(name));
    return json && acceptBytes(*json);
}

bool QXMovieclipInitFromJson::acceptBytes(ByteView json) {
    // This local is destroyed on return, so whatever is kept from the walk has to be a copy.
    const JsonFile file(json);
    return file.getRoot() && acceptOneJson(*file.getRoot());
}

// A root that is no object is not refused here; it enters the walk as an empty dictionary.
bool QXMovieclipInitFromJson::acceptOneJson(const JsonValue& root) {
    return TimelineWalk<JsonDict>(lib).processFile({&root});
}

}  // namespace vostrel
