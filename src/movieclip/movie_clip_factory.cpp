/*
 * Creates clips, sprites, buttons, bitmaps and particles by name, and loads or clears the
 * libraries behind them. A bitmap's frame is sought in the sprite frame cache first; on a miss the
 * texture library names the atlas, which is loaded in the format its rule asks for. `loadInfoLib`
 * fills the libraries and then has `init` hook these functions into the element classes, so it
 * belongs before any display object is made.
 */
#include "movieclip/movie_clip_factory.h"

#include "engine/io/property_list.h"
#include "engine/sprite/sprite_frame_cache.h"
#include "movieclip/element/graphic_elements.h"
#include "movieclip/library/movie_clip_info_lib.h"
#include "movieclip/library/texture_info_lib.h"
#include "movieclip/library/texture_pixel_format_rule.h"
#include "services/app_information.h"
#include "util/file_utils.h"

namespace vostrel {
namespace {

constexpr const char* standByPicture = "static/WhenCannotFindShowThis.png";
constexpr int quadParticleType = 1;

/// The name by which the pixel-format rules know an atlas's picture.
std::string pictureNameOf(std::string atlasName) {
    constexpr std::string_view extension = ".plist";
    const auto found = std::min(atlasName.find(extension), atlasName.size());
    // "ui/menu.plist" becomes "ui/menu.png". A name without the extension gets ".png" at its end,
    // since the position is then the name's size.
    return atlasName.replace(found, extension.size(), ".png");
}

void loadAtlas(const std::string& atlasName) {
    QXTexturePixelFormatRule& rules = *QXTexturePixelFormatRule::instance();
    const std::string pictureName = pictureNameOf(atlasName);
    const std::string listPath = AppInformation::getInstance()->getRealFileName(atlasName, "asset");
    rules.setTextureRealPath(listPath, pictureName);

    const auto list = engine::readPropertyList(listPath);
    if (!list) return;
    // A change of quality knows the texture by this path.
    const std::string picturePath = engine::SpriteFrameCache::getPicturePath(*list, listPath);
    // Image textures are matched to rules by their file path, so the path of the picture is
    // registered as well as that of the list.
    rules.setTextureRealPath(picturePath, pictureName);

    auto format = engine::TexturePixelFormat::RGBA8888;
    rules.getTexturePixelFormatRuleByTextureName(pictureName, format);
    // A named object, so that it lives to the end of the function and the format is in force while
    // the frames and their texture are added.
    const engine::DefaultPixelFormatScope inThatFormat(format);
    engine::SpriteFrameCache::instance().addSpriteFrames(*list, listPath, picturePath);
}

engine::SpriteFrame* findOrLoadFrame(const std::string& frameName) {
    const auto& frames = engine::SpriteFrameCache::instance();
    if (auto* const frame = frames.getSpriteFrameByName(frameName)) return frame;

    std::string atlasName;
    if (QXTextureInfoLib::instance()->getTextureListNameByFrameName(frameName, atlasName)) {
        loadAtlas(atlasName);
    }
    // Asked again rather than assumed: the result is null if no atlas is known for the frame, its
    // list could not be read, or it lacks the frame.
    return frames.getSpriteFrameByName(frameName);
}

}  // namespace

void QXMovieClipFactory::init() {
    // Sprites take the library's own dictionary, so instance names have the same ids in both.
    QXSimpleSprite::instanceNameStringToInt =
        QXMovieClipInfoLib::instance()->getInstanceNameStringToInt();
    QXMovieClip::initMovieClipUpdateFrame();
    QXMovieClipBitmapElement::createBitmapFunc = getBimapDisplayByName;
    QXMovieClipParticleElement::createParticleFunc = getParticleByName;
    // The hook passes a C string and wants a plain node, so a lambda adapts the call. Its `name`
    // must not be null, because it becomes a `std::string`.
    QXBaseNode::createBitmapByName = [](const char* name) -> engine::Node* {
        return getBimapDisplayByName(name);
    };
}

QXMovieClip* QXMovieClipFactory::getMovieClipByName(const std::string& name) {
    return QXMovieClip::node(name);
}

QXSimpleSprite* QXMovieClipFactory::getSimpleSpriteByName(const std::string& name) {
    return QXSimpleSprite::node(name);
}

QXBaseButton* QXMovieClipFactory::getButtonByName(const std::string& name) {
    return QXSimpleSprite::create<QXBaseButton>(name);
}

engine::Sprite* QXMovieClipFactory::getBimapDisplayByName(const std::string& frameName) {
    engine::SpriteFrame* const frame = findOrLoadFrame(frameName);
    // An unknown frame gives the stand-by picture instead of null.
    return frame ? engine::Sprite::createWithFrame(frame) : engine::Sprite::create(standByPicture);
}

engine::ParticleSystem* QXMovieClipFactory::getParticleByName(const std::string& name,
                                                              int particleType) {
    using Kind = engine::ParticleSystem::Kind;
    // Type 1 makes quads, and any other number point sprites. The name "fire" leads to
    // "asset/particle/fire.plist".
    return engine::ParticleSystem::create(
        particleType == quadParticleType ? Kind::quads : Kind::pointSprites,
        QXFileUtils::getActualFullPathFromRelativePath("asset/particle/" + name + ".plist"));
}

bool QXMovieClipFactory::checkExistByName(const char* name) {
    int id = 0;
    // Tells whether the name is known, not whether it is loaded: a symbol counts once its name is
    // in the dictionary. A null name is answered with false before either library is asked.
    return name && (QXMovieClipInfoLib::instance()->getLibNameStringToInt()->getInt(name, id) ||
                    QXTextureInfoLib::instance()->haveFrame(name));
}

void LoadInfoLib::loadInfoLib(const std::string& symbolFileList, const std::string& textureList,
                              const std::string& pixelFormatRules) {
    // `getSymbolFileInfo` also makes the index, without which the library could load no symbol.
    QXMovieClipInfoLib::instance()->getSymbolFileInfo()->acceptOneFileDictAutoChoseParse(
        symbolFileList);
    QXTextureInfoLib::instance()->acceptOneFileDictAutoChoseParse(textureList);
    QXTexturePixelFormatRule::instance()->acceptOneFileJSON(pixelFormatRules);
    QXMovieClipFactory::init();
}

// Drops the index, symbols, frames and format rules. The name dictionaries stay, so ids remain
// valid over a reload, as do the quality setting and the hooks set by `init`.
void LoadInfoLib::clearInfoLib() {
    QXMovieClipInfoLib::instance()->getSymbolFileInfo()->clearInfo();
    QXMovieClipInfoLib::instance()->clearInfo();
    QXTextureInfoLib::instance()->clearInfo();
    QXTexturePixelFormatRule::instance()->clearInfo();
}

}  // namespace vostrel
