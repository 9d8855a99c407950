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
};

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& path) {
    if (const auto found = cache().find(path); found != cache().end()) return found->second;

    const auto file = FileUtils::getFileData(path);
    auto font = file ? parse(asText(*file), path) : nullptr;
    if (font) return cache()[path] = std::move(font);
    platform::log("bitmap font '%s' %s", path.c_str(), file ? "is malformed" : "cannot be read");
    return nullptr;
}

std::shared_ptr<const BitmapFont> BitmapFont::parse(std::string_view text,
                                                    const std::string& path) {
    auto font = std::make_shared<BitmapFont>();
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        font->readLine(line, path);
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    if (font->lineHeight <= 0 || font->picturePath.empty()) return nullptr;
    return font;
}

void BitmapFont::readLine(std::string_view text, const std::string& path) {
    const Line line{text};
    if (line.is("common")) {
        lineHeight = line.length("lineHeight");
    } else if (line.is("page") && picturePath.empty() && !line.field("file").empty()) {
        picturePath = FileUtils::pathBeside(path, line.field("file"));
    } else if (line.is("char") && line.length("page") == 0) {
        glyphs[line.character("id")] = {
            {{line.length("x"), line.length("y")}, {line.length("width"), line.length("height")}},
            {line.length("xoffset"), line.length("yoffset")},
            line.length("xadvance")};
    } else if (line.is("kerning")) {
        kernings[{line.character("first"), line.character("second")}] = line.length("amount");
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
