/*
 * Builds nested dictionaries that describe timelines and turns them into JSON or plist text. The
 * builders nest from the inside out: elements go into a key frame, key frames into a layer, layers
 * into a symbol, and `timeline` puts named symbols under a root. Element, key frame and layer
 * counts are taken from the vectors themselves, so they agree with the contents, while frame
 * counts are the caller's to get right. `loadSymbols` takes the whole path, from symbols through
 * JSON bytes into the shared library.
 */
#include "support/timelines.h"

#include <algorithm>

#include "movieclip/timeline/json_reader.h"
#include "platform/log.h"
#include "support/assets.h"

namespace support::timelines {
namespace {

// Each key is the size before its entry is appended, so two entries become "0" and "1" in the
// order given.
Fields numbered(const std::vector<Fields>& entries) {
    Fields fields;
    for (const auto& entry : entries) fields.emplace_back(std::to_string(fields.size()), entry);
    return fields;
}

// The separator goes before an item once there is text, so neither end gets a stray one. `write`
// may be a writer itself, which is how arrays reuse the overload for strings.
template <class T>
std::string join(const std::vector<T>& items, const char* separator, auto write) {
    std::string text;
    for (const T& item : items) text += (text.empty() ? "" : separator) + write(item);
    return text;
}

// Neither writer escapes anything.

struct JsonWriter {
    // Twelve significant digits without trailing zeros: 20.0 is written as 20, and 0.5 stays 0.5.
    std::string operator()(double number) const { return platform::format("%.12g", number); }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(const Texts& texts) const { return '[' + join(texts, ",", *this) + ']'; }
    std::string operator()(const Fields& fields) const {
        const auto member = [&](const Field& field) {
            // The visit picks the overload for the type held, so a dictionary inside a dictionary
            // recurses.
            return (*this)(field.key) + ':' + std::visit(*this, field.value);
        };
        return '{' + join(fields, ",", member) + '}';
    }
};

struct PlistWriter {
    static std::string tag(const std::string& name, const std::string& content) {
        return '<' + name + '>' + content + "</" + name + '>';
    }
    std::string operator()(double number) const {
        const std::string text = JsonWriter()(number);
        // Numbers are all held as doubles, so the written form decides the type: 20 becomes an
        // integer, 0.5 a real.
        return tag(text.find('.') == text.npos ? "integer" : "real", text);
    }
    std::string operator()(const std::string& text) const { return tag("string", text); }
    std::string operator()(const Texts& texts) const {
        return tag("array", join(texts, "", *this));
    }
    std::string operator()(const Fields& fields) const {
        const auto pair = [&](const Field& field) {
            return tag("key", field.key) + std::visit(*this, field.value);
        };
        return tag("dict", join(fields, "\n", pair));
    }
};

// The name lands under a different key for each kind. A kind not listed adds nothing to the common
// keys.
Fields keysOfKind(int type, const std::string& name) {
    const Fields text = {{"textOriginContext", name}, {"fontName", "Sans"}, {"fontSize", 20}};
    switch (type) {
        case 2: return {{"sourceName", name}};
        case 4:
        case 10: return text;
        // Here the name is the bitmap font, so the text that `text` filled with the name is
        // replaced by a plain "0".
        case 9: return with(text, {{"fnt", name}, {"textOriginContext", "0"}});
        case 11: return {{"particle", name}, {"particleType", 1}};
        default: return {};
    }
}

}  // namespace

// Works on its own copy. A known key is replaced where it stands, a new one goes to the end, and
// of two changes to one key the later wins.
Fields with(Fields fields, const Fields& changes) {
    for (const Field& change : changes) {
        const auto old = std::ranges::find(fields, change.key, &Field::key);
        if (old == fields.end()) {
            fields.push_back(change);
        } else {
            *old = change;
        }
    }
    return fields;
}

Fields without(Fields fields, const std::string& key) {
    std::erase_if(fields, [&](const Field& field) { return field.key == key; });
    return fields;
}

Fields element(int type, const std::string& name, const Fields& changes) {
    const Fields common = {{"type", type},
                           {"libName", name},
                           {"position", "{0,0}"},
                           {"scaleValue", "{1,1}"},
                           {"rotation", 0}};
    // Later layers win: the kind's keys over the common ones, and the caller's over both. A
    // changed position of "{90,0}" thus replaces "{0,0}" and leaves no second key.
    return with(with(common, keysOfKind(type, name)), changes);
}

Fields bitmap(const std::string& frameName, const Fields& changes) {
    return element(2, frameName, changes);
}

Fields keyFrame(int startFrame, const std::vector<Fields>& elements, int motionEndFrame) {
    return {{"startFrame", startFrame},
            {"motionEndFrameIndex", motionEndFrame},
            {"elementNum", elements.size()},
            {"elementDict", numbered(elements)}};
}

Fields layer(int frameCount, const std::vector<Fields>& keyFrames) {
    return {{"frameCount", frameCount},
            {"keyFrameCount", keyFrames.size()},
            {"keyFrameDict", numbered(keyFrames)}};
}

Fields symbol(int frameCount, const std::vector<Fields>& layers, int frameRate) {
    return {{"frameCount", frameCount},
            {"frameRate", frameRate},
            {"layerCount", layers.size()},
            {"layerDict", numbered(layers)}};
}

Fields still(const std::vector<Fields>& elements) {
    return symbol(1, {layer(1, {keyFrame(0, elements)})});
}

Fields timeline(const Fields& symbols, double pix) {
    return {{"fileInfo", {{"pix", pix}}}, {"libItemDict", symbols}};
}

std::string toJson(const Fields& root) {
    return JsonWriter()(root);
}

std::string toPlist(const Fields& root) {
    return PlistWriter::tag("plist", PlistWriter()(root));
}

bool loadSymbols(const Fields& symbols) {
    resolveNamesInPackage();
    vostrel::QXMovieclipInitFromJson reader(*vostrel::QXMovieClipInfoLib::instance());
    return reader.acceptBytes(asBytes(toJson(timeline(symbols))));
}

}  // namespace support::timelines
