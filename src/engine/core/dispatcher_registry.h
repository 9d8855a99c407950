#pragma once

#include <cstdint>
#include <map>

#include "engine/core/ref.h"

namespace engine {

/// The event dispatcher made for an object, by the object's id. The event framework adds the
/// entries and sets `hasEventDispatcher`; the object's destructor removes them, which is how a
/// dispatcher learns that its owner has died.
inline std::map<std::uint32_t, Ref<Object>>& eventDispatcherMap() {
    static auto* const map = new std::map<std::uint32_t, Ref<Object>>;
    return *map;
}

}  // namespace engine
