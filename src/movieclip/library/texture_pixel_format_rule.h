#pragma once

#include <map>
#include <string>

#include "engine/texture/pixel_format.h"
#include "platform/bytes.h"

namespace vostrel {

/// Chooses each texture's pixel format from a quality setting and the rules of a file.
class QXTexturePixelFormatRule {
public:
    static QXTexturePixelFormatRule* instance();

    /// Reads a rule file and sets the content scale by it. Only positions count in the root: its
    /// first member lists rules like {"name": "RGB565"}, and its last is "1" for high definition.
    /// A file that is unreadable or no JSON changes nothing.
    void acceptOneFileJSON(const std::string& path);
    /// The same from memory.
    void acceptBytes(ByteView json);
    /// Forgets the rules, and nothing else.
    void clearInfo() { pixelFormatRules.clear(); }

    /// Always true. A rule is found by the name without its folders and ".png".
    bool getTexturePixelFormatRuleByTextureName(const std::string& textureName,
                                                engine::TexturePixelFormat& format) const;

    bool getIsUseHDResource() const { return isUseHDResource; }
    /// What the sizes of text and rectangle elements are multiplied by.
    float getQualityFactor() const { return isUseHDResource ? 1.0f : 0.5f; }

    const std::string& getTextureQualitySetting() const { return textureQualitySetting; }
    /// "high", "normal" and "low" reload each file texture whose format changes. Any other name
    /// reloads nothing, and counts as "low" for textures to come.
    void setTextureQualitySetting(const std::string& name);
    /// Tells under which name the rules know the texture loaded from `path`. The first name stays.
    void setTextureRealPath(const std::string& path, const std::string& pictureName) {
        textureRealPaths.try_emplace(path, pictureName);
    }

private:
    engine::TexturePixelFormat getDefaultFormat() const;
    /// A texture whose reload fails stays as it was.
    void reloadFileTextures() const;

    std::string textureQualitySetting = "high";
    bool isUseHDResource = true;
    std::map<std::string, engine::TexturePixelFormat> pixelFormatRules;
    std::map<std::string, std::string> textureRealPaths;
};

}  // namespace vostrel
