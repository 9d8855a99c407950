#include "engine/core/collections.h"

#include <algorithm>

#include "engine/core/geometry.h"

namespace engine {

Array* Array::copy() const {
    Array* const twin = create();
    twin->objects = objects;
    return twin;
}

int Array::indexOf(const Object* object) const {
    const auto found = std::ranges::find(objects, object, &Ref<Object>::get);
    return found == objects.end() ? -1 : static_cast<int>(found - objects.begin());
}

void Array::insert(Object* object, int index) {
    // An array inside itself would hold itself for ever, and nothing could mean one.
    if (object && object != this)
        objects.emplace(objects.begin() + std::clamp(index, 0, getCount()), object);
}

void Array::removeAt(int index) {
    if (hasIndex(index)) objects.erase(objects.begin() + index);
}

void Array::swap(int first, int second) {
    if (hasIndex(first) && hasIndex(second)) std::swap(objects[first], objects[second]);
}

std::string_view Dictionary::getText(std::string_view key) const {
    const auto* value = get<String>(key);
    return value ? value->text : std::string_view();
}

double Dictionary::getNumber(std::string_view key, double fallback) const {
    const auto* value = get<String>(key);
    return value ? numberFromString(value->text) : fallback;
}

}  // namespace engine
