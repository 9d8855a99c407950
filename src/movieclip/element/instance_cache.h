#pragma once

#include <vector>

#include "movieclip/element/element.h"

namespace vostrel {

struct SymbolInstanceInfo {
    engine::Ref<QXMovieClipElement> element;
    bool needReset = true;  ///< The element gets `doRest` before its next use.
};

/// The elements that a sprite has made so far, by library item and kind. Each frame takes those it
/// needs, oldest first. An instance that is handed out stays in place until the next is added.
class SymbolInstanceCache {
public:
    void setAllSymbolInstanceToUnUsed();
    /// Takes a free instance that can show the info; null when there is none.
    SymbolInstanceInfo* getOneElementFromCache(const QXMovieClipElementInfo& info);
    /// Adds an instance for an info that found none free, and takes it.
    SymbolInstanceInfo* addOneElementToCache(const QXMovieClipElementInfo& info,
                                             QXMovieClipElement* element);

    void forEachUnused(auto visit) {
        for (Group& group : groups) {
            for (auto i = group.usedCount; i < group.instances.size(); ++i) {
                visit(group.instances[i]);
            }
        }
    }

private:
    using Key = std::pair<int, ElementKind>;

    struct Group {
        Key key;
        std::size_t usedCount = 0;  ///< The free instances are those after the used ones.
        std::vector<SymbolInstanceInfo> instances;
    };

    Group& groupFor(const QXMovieClipElementInfo& info);

    std::vector<Group> groups;  ///< Ascending by key.
};

}  // namespace vostrel
