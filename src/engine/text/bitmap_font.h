#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// The description of a bitmap font, from a ".fnt" file in text form. Lengths are in pixels.
class BitmapFont {
public:
    struct Glyph {
        RectF region;   ///< In the picture, from its top-left corner.
        PointF offset;  ///< From the pen at the top of the line, y down.
        float advance = 0;
        int page = 0;  ///< Its index in `pages`.
    };

    /// Reads each file once. Null, with a log line, for one that is unreadable or malformed.
    static std::shared_ptr<const BitmapFont> load(const std::string& path);
    /// Null unless the text gives a line height and a page. Pictures lie beside `path`.
    static std::shared_ptr<const BitmapFont> parse(std::string_view text, const std::string& path);
    static void purgeCachedData();

    /// Null for a character that the font lacks.
    const Glyph* findGlyph(char32_t character) const;
    float getKerning(char32_t first, char32_t second) const;

    float lineHeight = 0;
    /// The pictures of the pages, in the order of their ids.
    std::vector<std::string> pages;
    /// Whether the glyphs are in the grey of a page whose picture has no alpha.
    bool isGreyCoverage = false;

private:
    using PagesById = std::map<int, std::string>;

    void readLine(std::string_view line, const std::string& path, PagesById& pagesById);
    void resolvePages(PagesById& pagesById);

    std::unordered_map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

}  // namespace engine
