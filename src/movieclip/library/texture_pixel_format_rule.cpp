/*
 * Picks a pixel format for each texture from the quality setting and a table of rules by picture
 * name. The table comes from a JSON file, which also sets the HD flag and with it the director's
 * content scale. When the quality changes, the textures already loaded from image files are walked
 * and those with a new format reloaded; `textureRealPaths` leads from a texture's path back to the
 * name that the rules know.
 */
#include "movieclip/library/texture_pixel_format_rule.h"

#include "engine/io/file_utils.h"
#include "engine/scene/director.h"
#include "engine/texture/reload_record.h"
#include "movieclip/library/asset_files.h"
#include "movieclip/timeline/json_file.h"
#include "services/app_information.h"

namespace vostrel {
namespace {

using engine::TexturePixelFormat;
using enum TexturePixelFormat;

// Empty for an unknown name or a value that is no string, so that such a rule is dropped. Names
// must match exactly, capitals included.
std::optional<TexturePixelFormat> formatNamed(const JsonValue& value) {
    constexpr std::pair<std::string_view, TexturePixelFormat> formats[] = {{"RGBA8888", RGBA8888},
                                                                           {"RGB888", RGB888},
                                                                           {"RGB565", RGB565},
                                                                           {"A8", A8},
                                                                           {"I8", I8},
                                                                           {"AI88", AI88},
                                                                           {"RGBA4444", RGBA4444},
                                                                           {"RGBA5551", RGB5A1},
                                                                           {"PVRTC4", PVRTC4},
                                                                           {"PVRTC2", PVRTC2}};
    for (const auto& [name, format] : formats) {
        if (value.IsString() && textOf(value) == name) return format;
    }
    return {};
}

/// The items of an array, or the values of an object's members.
std::vector<const JsonValue*> valuesIn(const JsonValue& container) {
    std::vector<const JsonValue*> values;
    if (container.IsArray()) {
        for (const auto& item : container.GetArray()) values.push_back(&item);
    } else if (container.IsObject()) {
        for (const auto& member : container.GetObject()) values.push_back(&member.value);
    }
    return values;
}

std::string ruleKeyOf(const std::string& textureName) {
    constexpr std::string_view extension = ".png";
    // "asset/ui/menu.png" becomes "menu". Without a slash `rfind` gives `npos`, and adding 1 wraps
    // to 0, so the whole name is kept.
    std::string key = textureName.substr(textureName.rfind('/') + 1);
    if (const auto at = key.find(extension); at != key.npos) key.erase(at, extension.size());
    return key;
}

}  // namespace

QXTexturePixelFormatRule* QXTexturePixelFormatRule::instance() {
    static auto* const shared = new QXTexturePixelFormatRule;
    return shared;
}

void QXTexturePixelFormatRule::acceptOneFileJSON(const std::string& path) {
    // A missing rule file is an accepted case, hence the lookup that shows no message box.
    if (const auto json = engine::FileUtils::getFileData(optionalAssetPath(path))) {
        acceptBytes(*json);
    }
}

void QXTexturePixelFormatRule::acceptBytes(ByteView json) {
    const JsonFile file(json);
    if (!file.getRoot()) return;

    // For {"a": [{"menu": "RGB565"}], "b": "0"} the first value adds the rule for "menu", and the
    // last turns HD off, which makes the content scale 1.
    if (const auto members = valuesIn(*file.getRoot()); !members.empty()) {
        for (const JsonValue* rule : valuesIn(*members.front())) {
            if (!rule->IsObject() || rule->ObjectEmpty()) continue;
            // Only the first member of each rule object is read.
            const auto& [name, value] = *rule->MemberBegin();
            if (const auto format = formatNamed(value))
                pixelFormatRules[name.GetString()] = *format;
        }
        // A last value that is no string leaves the flag as it was.
        if (members.back()->IsString()) isUseHDResource = textOf(*members.back()) == "1";
    }
    engine::Director::instance().setContentScaleFactor(isUseHDResource ? 2 : 1);
}

bool QXTexturePixelFormatRule::getTexturePixelFormatRuleByTextureName(
    const std::string& textureName, TexturePixelFormat& format) const {
    const auto rule = pixelFormatRules.find(ruleKeyOf(textureName));
    // "high" overrides the rules. At "normal" and below a rule wins over the default, so a picture
    // ruled RGB565 has that format at both "normal" and "low".
    const bool isRuled = rule != pixelFormatRules.end() && textureQualitySetting != "high";
    format = isRuled ? rule->second : getDefaultFormat();
    return true;
}

TexturePixelFormat QXTexturePixelFormatRule::getDefaultFormat() const {
    const bool isFull = textureQualitySetting == "high" || textureQualitySetting == "normal";
    return isFull ? RGBA8888 : RGBA4444;
}

void QXTexturePixelFormatRule::setTextureQualitySetting(const std::string& name) {
    if (name == textureQualitySetting) return;
    // Must be set before the reload, which works out the new formats from this member.
    textureQualitySetting = name;
    AppInformation::fileDebugLog("QXTexturePixelFormatRule::setTextureQualitySetting %s",
                                 name.c_str());
    if (name == "high" || name == "normal" || name == "low") reloadFileTextures();
}

void QXTexturePixelFormatRule::reloadFileTextures() const {
    using Record = engine::ReloadableTextureRecord;
    for (Record& record : Record::reloadableTextures()) {
        if (record.kind != Record::Kind::imageFile) continue;
        // A texture whose path was never registered cannot be matched to a rule and gets the
        // default of the new quality.
        TexturePixelFormat format = getDefaultFormat();
        if (const auto name = textureRealPaths.find(record.fileName);
            name != textureRealPaths.end()) {
            getTexturePixelFormatRuleByTextureName(name->second, format);
        }
        // From "normal" to "low", a ruled texture keeps its format and is skipped here, while an
        // unruled one goes from RGBA8888 to RGBA4444 and is reloaded.
        if (format == record.pixelFormat) continue;

        // The reload is given nothing but the record, so the new format has to be in it
        // beforehand. On failure the old one is put back, so that the record still matches the
        // texture and a later change tries again.
        const TexturePixelFormat before = std::exchange(record.pixelFormat, format);
        if (!Record::reloadAFileTexture(record)) record.pixelFormat = before;
    }
}

}  // namespace vostrel
