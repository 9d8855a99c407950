#include "engine/core/geometry.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace engine {
namespace {

/// The two halves of "{first,second}", split at the comma that no inner braces enclose.
std::pair<std::string_view, std::string_view> splitPair(std::string_view text) {
    const auto open = text.find('{');
    const auto close = text.rfind('}');
    if (open == text.npos || close == text.npos || close < open) return {};
    text = text.substr(open + 1, close - open - 1);

    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        depth += (text[i] == '{') - (text[i] == '}');
        if (text[i] == ',' && depth == 0) return {text.substr(0, i), text.substr(i + 1)};
    }
    return {};
}

}  // namespace

RectF unite(const RectF& first, const RectF& second) {
    return RectF::spanning(
        {std::min(first.left(), second.left()), std::min(first.bottom(), second.bottom())},
        {std::max(first.right(), second.right()), std::max(first.top(), second.top())});
}

RectF intersect(const RectF& first, const RectF& second) {
    return RectF::spanning(
        {std::max(first.left(), second.left()), std::max(first.bottom(), second.bottom())},
        {std::min(first.right(), second.right()), std::min(first.top(), second.top())});
}

RectF AffineTransform2D::apply(const RectF& rect) const {
    const PointF p = apply(rect.origin);
    const PointF q = apply(PointF{rect.right(), rect.bottom()});
    const PointF r = apply(PointF{rect.left(), rect.top()});
    const PointF s = apply(PointF{rect.right(), rect.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return RectF::spanning({left, bottom}, {right, top});
}

AffineTransform2D AffineTransform2D::inverted() const {
    const float k = 1 / (a * d - b * c);
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

double numberFromString(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

PointF pointFromString(std::string_view text) {
    const auto [x, y] = splitPair(text);
    return {static_cast<float>(numberFromString(x)), static_cast<float>(numberFromString(y))};
}

SizeF sizeFromString(std::string_view text) {
    const auto [width, height] = pointFromString(text);
    return {width, height};
}

RectF rectFromString(std::string_view text) {
    const auto [origin, size] = splitPair(text);
    return {pointFromString(origin), sizeFromString(size)};
}

}  // namespace engine
