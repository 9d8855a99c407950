// A file of pixel-format rules, then a texture looked up under each quality.

#include "engine/texture/pixel_format.h"
#include "fuzz.h"
#include "movieclip/library/texture_pixel_format_rule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::resolveNames();
    using namespace vostrel;
    QXTexturePixelFormatRule& rules = *QXTexturePixelFormatRule::instance();
    rules.clearInfo();
    rules.acceptBytes({data, size});
    engine::TexturePixelFormat format{};
    for (const char* quality : {"high", "normal", "low"}) {
        rules.setTextureQualitySetting(quality);
        rules.getTexturePixelFormatRuleByTextureName("asset/atlas/colors.png", format);
    }
    return 0;
}
