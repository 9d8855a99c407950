#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// While this is true, releasing an object's last reference destroys it at once.
bool isPoolClearing();

/// Sets `isPoolClearing()` for a scope.
class PoolClearingScope {
public:
    explicit PoolClearingScope(bool isClearing = true);
    PoolClearingScope(const PoolClearingScope&) = delete;
    PoolClearingScope& operator=(const PoolClearingScope&) = delete;
    ~PoolClearingScope();

private:
    bool before;
};

/// Destroys, at once, the objects of a cache (a map of `Ref`s) that nothing else holds.
void removeUnheld(auto& cache) {
    const PoolClearingScope clearing;
    std::erase_if(cache, [](const auto& entry) { return entry.second->getRetainCount() == 1; });
}

/// References that are to be released later.
class ReleasePool {
public:
    void add(Object* object);
    /// Drops a dying object without releasing it.
    void forget(Object* object);
    /// Releases what the pool holds now, oldest first. What joins meanwhile waits for the next
    /// clear.
    void clear();
    void moveInto(ReleasePool& other);

private:
    std::vector<Object*> objects;
    std::vector<Object*> spare;  ///< Keeps its capacity between clears.
};

/// The stack of pools. The director clears the current one after every frame.
class PoolManager {
public:
    static PoolManager& instance();

    ReleasePool& getCurrentPool() { return pools.back(); }
    void push() { pools.emplace_back(); }
    /// Clears the current pool, and drops it unless it is the only one.
    void pop();
    /// Clears every pool, first to last.
    void finalize();
    void forget(Object* object);

private:
    std::deque<ReleasePool> pools{1};
};

}  // namespace engine
