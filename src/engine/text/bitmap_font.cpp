#include "engine/text/bitmap_font.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/io/file_utils.h"
#include "platform/log.h"

namespace engine {
namespace {

auto& cache() {
    static auto* const fonts = new std::map<std::string, std::shared_ptr<const BitmapFont>>;
    return *fonts;
}

/// One line of the file: a word, then fields such as `x=12` and `file="a b.png"`.
struct Line {
    std::string_view text;

    bool is(std::string_view word) const {
        return text.substr(0, text.find_first_of(" \t")) == word;
    }

    std::string_view field(std::string_view key) const {
        for (auto at = text.find(key, 1); at != text.npos; at = text.find(key, at + 1)) {
            std::string_view rest = text.substr(at + key.size());
            if (!rest.starts_with('=') || (text[at - 1] != ' ' && text[at - 1] != '\t')) continue;
            const bool isQuoted = rest.starts_with("=\"");
            rest.remove_prefix(isQuoted ? 2 : 1);
            return rest.substr(0, rest.find_first_of(isQuoted ? "\"" : " \t\r"));
        }
        return {};
    }

    float length(std::string_view key) const {
        return saturate<short>(numberFromString(field(key)));
    }
    char32_t character(std::string_view key) const {
        return saturate<std::uint32_t>(numberFromString(field(key)));
    }
    int integer(std::string_view key) const { return saturate<int>(numberFromString(field(key))); }

    /// Whether a colour channel holds the glyphs, their outlines or both, rather than a constant.
    bool carriesGlyphs(std::string_view channel) const {
        const std::string_view value = field(channel);
        return value == "0" || value == "1" || value == "2";
    }
};

/// What the log says of a description that the font tool saved in its binary or its XML form,
/// which hold the fields of the text form; empty for the text form.
std::string refusalOf(std::string_view file) {
    std::string form;
    if (file.starts_with("BMF") && file.size() > 3) {
        form =
            "the binary form (version " + std::to_string(static_cast<std::uint8_t>(file[3])) + ")";
    } else {
        if (file.starts_with("\xEF\xBB\xBF")) file.remove_prefix(3);
        file.remove_prefix(std::min(file.find_first_not_of(" \t\r\n"), file.size()));
        if (file.starts_with("<?xml") || file.starts_with("<font")) form = "the XML form";
    }
    return form.empty() ? form : "is in " + form + ", which is not supported";
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& path) {
    if (const auto found = cache().find(path); found != cache().end()) return found->second;

    const auto file = FileUtils::getFileData(path);
    std::string failure = file ? refusalOf(asText(*file)) : "cannot be read";
    if (failure.empty()) {
        if (auto font = parse(asText(*file), path)) return cache()[path] = std::move(font);
        failure = "is malformed";
    }
    platform::log("bitmap font '%s' %s", path.c_str(), failure.c_str());
    return nullptr;
}

std::shared_ptr<const BitmapFont> BitmapFont::parse(std::string_view text,
                                                    const std::string& path) {
    auto font = std::make_shared<BitmapFont>();
    PagesById pagesById;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        font->readLine(line, path, pagesById);
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    font->resolvePages(pagesById);
    if (font->lineHeight <= 0 || font->pages.empty()) return nullptr;
    return font;
}

void BitmapFont::readLine(std::string_view text, const std::string& path, PagesById& pagesById) {
    const Line line{text};
    if (line.is("common")) {
        lineHeight = line.length("lineHeight");
        // A page saved without alpha keeps in its grey either the colour channels or, as an 8-bit
        // page does, the alpha channel.
        isGreyCoverage = line.carriesGlyphs("alphaChnl") ||
                         (line.carriesGlyphs("redChnl") && line.carriesGlyphs("greenChnl") &&
                          line.carriesGlyphs("blueChnl"));
    } else if (line.is("page") && !line.field("file").empty()) {
        pagesById.emplace(line.integer("id"), FileUtils::pathBeside(path, line.field("file")));
    } else if (line.is("char")) {
        glyphs[line.character("id")] = {
            {{line.length("x"), line.length("y")}, {line.length("width"), line.length("height")}},
            {line.length("xoffset"), line.length("yoffset")},
            line.length("xadvance"),
            line.integer("page")};  // The page's id until the pages are known.
    } else if (line.is("kerning")) {
        kernings[{line.character("first"), line.character("second")}] = line.length("amount");
    }
}

/// Puts the pages in the order of their ids, and drops the glyphs of a page that the file lacks.
void BitmapFont::resolvePages(PagesById& pagesById) {
    std::map<int, int> indexOfId;
    for (auto& [id, picture] : pagesById) {
        indexOfId[id] = static_cast<int>(pages.size());
        pages.push_back(std::move(picture));
    }
    for (auto entry = glyphs.begin(); entry != glyphs.end();) {
        const auto found = indexOfId.find(entry->second.page);
        if (found == indexOfId.end()) {
            entry = glyphs.erase(entry);
        } else {
            entry->second.page = found->second;
            ++entry;
        }
    }
}

void BitmapFont::purgeCachedData() {
    cache().clear();
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const {
    const auto found = glyphs.find(character);
    return found == glyphs.end() ? nullptr : &found->second;
}

float BitmapFont::getKerning(char32_t first, char32_t second) const {
    const auto found = kernings.find({first, second});
    return found == kernings.end() ? 0 : found->second;
}

}  // namespace engine
