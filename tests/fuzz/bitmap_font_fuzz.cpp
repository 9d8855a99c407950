// A bitmap font's description, then "----" and a text that a label shows in it. Its pages may be
// "font.png", "page.png" and "grey.png", which has no alpha.

#include "engine/text/bitmap_font_label.h"
#include "engine/texture/texture_cache.h"
#include "fuzz.h"
#include "support/assets.h"
#include "support/pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    fuzz::stage();
    fuzz::addPicture("font.png", 64, 64, support::white);
    fuzz::addPicture("page.png", 32, 32, support::red);
    static const bool hasGreyPage = [] {
        const auto grey = [](int x, int) {
            const auto value = static_cast<std::uint8_t>(x * 4);
            return engine::ColorRGBA8{value, value, value, 255};
        };
        support::addAsset("grey.png", support::png({.channels = 1}, 64, 64, grey));
        return true;
    }();
    (void)hasGreyPage;

    const auto [description, text] = fuzz::split(asText({data, size}));
    const auto font = BitmapFont::parse(description, "font.fnt");
    if (font) {
        // The label finds its font by name, so the description that parsed also goes into the
        // package.
        support::addAsset("font.fnt", description);
        auto* label = autoreleased<BitmapFontLabel>();
        // The label takes a terminated string and text is only a view. A zero byte in it ends what
        // is shown.
        const std::string shown(text);
        if (label->initWithString(shown.c_str(), "font.fnt", 40)) {
            fuzz::stage().add(label, {32, 32});
            // Changes the width, the breaking and the text of a label that is already laid out.
            label->setWidth(0);
            label->setLineBreakWithoutSpace(true);
            label->setString((shown + shown).c_str());
        }
    }
    fuzz::playAndClear(1);
    // Each input's font has the same name, so one left in the cache would stand in for the next
    // input's.
    BitmapFont::purgeCachedData();
    return 0;
}
