/*
 * Parses the brace notation for points and rectangles, and defines the order of sorted keys. A
 * rectangle is cut into two halves, each read as a point; a point is stripped of white space and
 * split at its comma. The key order rests on the digits pulled out of the whole text. Nothing here
 * touches the dictionary's state.
 */
#include <strings.h>

#include <algorithm>
#include <cctype>

#include "movieclip/timeline/kt_dictionary.h"

namespace vostrel {
namespace {

constexpr auto none = std::string_view::npos;

// Joins digits from anywhere in the text: "a1b20" gives "120".
std::string digitsOf(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return digits;
}

}  // namespace

std::string KT_Dictionary::cleanStringWhiteSpace(std::string_view text) {
    std::string cleaned(text);
    // The parameter is unsigned because `std::isspace` is undefined for negative values, which
    // bytes of UTF-8 text can be.
    std::erase_if(cleaned, [](unsigned char c) { return std::isspace(c); });
    return cleaned;
}

void KT_Dictionary::split(std::string_view text, std::string_view separator,
                          std::vector<std::string>& out) {
    // An empty separator is found at 0 each time and would loop forever; the second test makes it
    // yield the whole text as one piece.
    for (auto end = text.find(separator); end != none && !separator.empty();
         end = text.find(separator)) {
        out.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    out.emplace_back(text);
}

bool KT_Dictionary::splitWithForm(std::string_view text, std::vector<std::string>& out) {
    const auto open = text.find('{');
    const auto close = text.find('}');
    // A missing opening brace is `npos`, the largest value, so the second comparison catches it
    // too.
    if (close == none || close < open) return false;
    const auto inner = text.substr(open + 1, close - open - 1);
    if (inner.empty() || inner.find('{') != none) return false;

    // `out` may already hold pieces, so only its growth counts. Pieces stay appended on failure as
    // well: "{1,2,3}" adds three and gives false.
    const auto first = out.size();
    split(inner, ",", out);
    return out.size() == first + 2 && !out[first].empty() && !out.back().empty();
}

bool KT_Dictionary::vec2FromString(std::string_view text, engine::PointF& point) {
    std::vector<std::string> pieces;
    if (!splitWithForm(cleanStringWhiteSpace(text), pieces)) return false;
    point = {static_cast<float>(engine::numberFromString(pieces[0])),
             static_cast<float>(engine::numberFromString(pieces[1]))};
    return true;
}

bool KT_Dictionary::rectFromString(std::string_view text, engine::RectF& rect) {
    const auto open = text.find('{');
    auto close = text.find('}');
    // The third closing brace is the outer one: in "{{1,2},{3,4}}" it stands at index 12, which
    // leaves "{1,2},{3,4}" as `inner`.
    for (int seen = 1; seen < 3 && close != none; ++seen) close = text.find('}', close + 1);
    if (close == none || close < open) return false;

    const auto inner = text.substr(open + 1, close - open - 1);
    // Searching from the first closing brace skips the comma inside the origin.
    const auto comma = inner.find(',', inner.find('}'));
    engine::PointF origin, size;
    if (comma == none || !vec2FromString(inner.substr(0, comma), origin) ||
        !vec2FromString(inner.substr(comma + 1), size)) {
        return false;
    }
    rect = {origin, {size.x, size.y}};
    return true;
}

int ndigits(std::string_view text) {
    return static_cast<int>(digitsOf(text).size());
}

int alphaNumericallyLessThan(std::string_view a, std::string_view b) {
    const std::string digitsA = digitsOf(a);
    const std::string digitsB = digitsOf(b);
    // Also decides between texts without digits. Those that differ only in case give 0.
    if (digitsA == digitsB) return strcasecmp(std::string(a).c_str(), std::string(b).c_str());
    if (digitsA.empty() || digitsB.empty()) return digitsA.empty() ? 1 : -1;

    // The digits differ here, so at most one side has run out. A prefix sorts first, "1" before
    // "12"; otherwise the first unequal digit decides, which puts "item10" before "item9".
    const auto [restA, restB] = std::ranges::mismatch(digitsA, digitsB);
    if (restA == digitsA.end()) return -1;
    return restB == digitsB.end() ? 1 : *restA - *restB;
}

}  // namespace vostrel
