/*
 * Reads atlas lists into frames held by name, and drops them when nothing else holds them. Both
 * ways of loading from a file settle which picture goes with the list and then pass through
 * `addSpriteFrames`. That checks every entry and loads the texture before it stores a frame, so an
 * atlas refused there leaves the map as it was. Whether a frame is in use is judged by retain
 * counts, in which the map itself is one holder.
 */
#include "engine/sprite/sprite_frame_cache.h"

#include <algorithm>

#include "engine/core/release_pool.h"
#include "engine/io/file_utils.h"
#include "engine/io/property_list.h"
#include "engine/texture/texture_cache.h"
#include "platform/log.h"

namespace engine {
namespace {

std::string withPngExtension(const std::string& path) {
    // A dot counts only if no slash follows it: "ui/a.plist" gives "ui/a.png", but "v1.2/a" gives
    // "v1.2/a.png".
    const auto last = path.find_last_of("./");
    return path.substr(0, last != path.npos && path[last] == '.' ? last : path.npos) + ".png";
}

// `addSpriteFrames` casts each entry to a dictionary without a check of its own, and relies on
// this one.
bool isWellFormed(const Dictionary* entries) {
    return entries && std::ranges::all_of(*entries, [](const auto& entry) {
               const auto* description = dynamic_cast<const Dictionary*>(entry.second.get());
               return description && description->get<String>("frame");
           });
}

Ref<SpriteFrame> readFrame(const Dictionary& description, Texture* texture) {
    auto frame = make<SpriteFrame>();
    frame->texture = texture;
    frame->region = rectFromString(description.getText("frame"));
    frame->isRotated = description.getNumber("rotated") != 0;
    frame->offset = pointFromString(description.getText("offset"));
    const auto sourceSize = description.getText("sourceSize");
    // Without a source size the picture counts as untrimmed, so the region is all of it.
    frame->sourceSize = sourceSize.empty() ? frame->region.size : sizeFromString(sourceSize);
    return frame;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static auto* const cache = new SpriteFrameCache;
    return *cache;
}

std::string SpriteFrameCache::getPicturePath(const Dictionary& list, const std::string& listPath) {
    const auto* metadata = list.get<Dictionary>("metadata");
    const auto named = metadata ? getNamedPicturePath(*metadata, listPath) : std::nullopt;
    return named ? *named : withPngExtension(listPath);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& listPath) {
    const auto list = readPropertyList(listPath);
    return list && addSpriteFrames(*list, listPath, getPicturePath(*list, listPath));
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& listPath,
                                               const std::string& pictureName) {
    const auto list = readPropertyList(listPath);
    return list &&
           addSpriteFrames(*list, listPath, FileUtils::getAssetFileFullPath(pictureName, "asset"));
}

bool SpriteFrameCache::addSpriteFrames(const Dictionary& list, const std::string& listPath,
                                       const std::string& picturePath) {
    const auto* entries = list.get<Dictionary>("frames");
    if (!isWellFormed(entries)) {
        platform::log("atlas '%s' is malformed", listPath.c_str());
        return false;
    }
    Texture* const texture = TextureCache::instance().addImage(picturePath);
    if (!texture) return false;

    platform::log("atlas of %d x %d pixels: %s", texture->getPixelsWide(), texture->getPixelsHigh(),
                  listPath.c_str());
    for (const auto& [name, description] : *entries) {
        if (frames.contains(name)) continue;
        frames.emplace(name, readFrame(static_cast<const Dictionary&>(*description), texture));
    }
    return true;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    removeUnheld(frames);
}

void SpriteFrameCache::removeUnusedSpriteFramesWithSameTexture() {
    std::map<const Texture*, std::uint32_t> unusedFrames;
    // Nothing is erased until all the counts are in, since dropping a frame also lowers the count
    // of its texture.
    for (const auto& [name, frame] : frames) {
        if (frame->getRetainCount() == 1) ++unusedFrames[frame->texture];
    }
    // The one more holder is the texture cache.
    std::erase_if(unusedFrames, [](const auto& entry) {
        // Say a texture has 4 frames, all unused: its count is 5 with the texture cache, which is
        // not above 4 + 1, so the atlas goes. A sprite that shows the texture directly makes it 6,
        // and the atlas stays. If one frame is in use, only 3 are unused, and 5 is above 3 + 1, so
        // it stays too.
        return entry.first->getRetainCount() > entry.second + 1;
    });

    const PoolClearingScope clearing;
    std::erase_if(frames,
                  [&](const auto& entry) { return unusedFrames.contains(entry.second->texture); });
}

}  // namespace engine
