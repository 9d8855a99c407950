/*
 * Keeps a sprite's elements for reuse, grouped by library item and kind. A frame first marks all
 * as unused, then takes instances from the front of each group, and adds one where a group runs
 * out.
 */
#include "movieclip/element/instance_cache.h"

#include <algorithm>

namespace vostrel {

void SymbolInstanceCache::setAllSymbolInstanceToUnUsed() {
    for (Group& group : groups) group.usedCount = 0;
}

SymbolInstanceInfo* SymbolInstanceCache::getOneElementFromCache(
    const QXMovieClipElementInfo& info) {
    Group& group = groupFor(info);
    return group.usedCount < group.instances.size() ? &group.instances[group.usedCount++] : nullptr;
}

SymbolInstanceInfo* SymbolInstanceCache::addOneElementToCache(const QXMovieClipElementInfo& info,
                                                              QXMovieClipElement* element) {
    Group& group = groupFor(info);
    group.instances.push_back({element});
    // Right only when none was free: with 2 of 2 in use, the third makes it 3.
    group.usedCount = group.instances.size();
    return &group.instances.back();
}

SymbolInstanceCache::Group& SymbolInstanceCache::groupFor(const QXMovieClipElementInfo& info) {
    // A graphic is a movie clip by another code, so one node serves both.
    const bool isGraphic = info.type == ElementKind::Graphic;
    const Key key{info.libId, isGraphic ? ElementKind::MovieClip : info.type};
    const auto found = std::ranges::lower_bound(groups, key, {}, &Group::key);
    if (found != groups.end() && found->key == key) return *found;
    // Inserting at the found place keeps the order that the search relies on. Groups may move, but
    // their instances stay where they are.
    return *groups.insert(found, Group{.key = key});
}

}  // namespace vostrel
