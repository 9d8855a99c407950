/*
 * Makes textures again from their records by calling the `Texture` methods that fill them. A
 * `ReloadingScope` is up meanwhile, so those methods do not alter the record being read.
 */
#include "engine/texture/reload_record.h"

#include <utility>

#include "engine/texture/texture.h"

namespace engine {
namespace {

using Record = ReloadableTextureRecord;

class ReloadingScope {
public:
    // Keeps the earlier value, because a file's reload nests inside `reloadAllTextures` and must
    // not lower the flag for the records after it.
    ReloadingScope() : before(std::exchange(Record::isReloading, true)) {}
    ~ReloadingScope() { Record::isReloading = before; }

private:
    bool before;
};

void reload(const Record& record) {
    Texture& texture = *record.texture;
    switch (record.kind) {
        case Record::Kind::none: break;
        case Record::Kind::imageFile: Record::reloadAFileTexture(record); break;
        // The record holds bytes alone; size and format come from the texture.
        case Record::Kind::rawData: texture.upload(*record.data); break;
        case Record::Kind::text:
            texture.initWithString(record.text, record.dimensions, record.alignment,
                                   record.fontName, record.fontSize);
            break;
        case Record::Kind::textQX:
            texture.initWithStringQX(record.text, record.dimensions, record.textAlignCode,
                                     record.fontName, record.fontSize);
            break;
    }
}

}  // namespace

std::list<Record>& Record::reloadableTextures() {
    // Never destroyed, so a texture that outlives other statics can still erase its record.
    static auto* const records = new std::list<Record>;
    return *records;
}

void Record::reloadAllTextures() {
    const ReloadingScope reloading;
    for (const Record& record : reloadableTextures()) reload(record);
}

bool Record::reloadAFileTexture(const Record& record) {
    const ReloadingScope reloading;
    // `initWithFile` packs into the default format, so the recorded one must be the default during
    // the call.
    const DefaultPixelFormatScope format(record.pixelFormat);
    return record.texture->initWithFile(record.fileName, record.greyIsCoverage);
}

}  // namespace engine
