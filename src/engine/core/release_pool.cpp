/*
 * Defers releases to the end of a frame. Objects wait in the top pool of a stack until it is
 * cleared, and a flag shared by all pools is raised meanwhile, so that last references destroy at
 * once. Popping a pool hands its leftovers to the one below.
 */
#include "engine/core/release_pool.h"

#include <utility>

namespace engine {
namespace {

bool clearing = false;

}  // namespace

bool isPoolClearing() {
    return clearing;
}

PoolClearingScope::PoolClearingScope(bool isClearing)
    : before(std::exchange(clearing, isClearing)) {}

PoolClearingScope::~PoolClearingScope() {
    clearing = before;
}

void ReleasePool::add(Object* object) {
    object->managed = true;
    objects.push_back(object);
}

void ReleasePool::forget(Object* object) {
    std::erase(objects, object);
    object->managed = false;
}

void ReleasePool::clear() {
    if (objects.empty()) return;
    // The list is swapped out first, because destructors run by the loop below may add to this
    // pool, which would invalidate the iteration. Leftovers thus collect in the former spare
    // buffer.
    std::vector<Object*> taken = std::exchange(objects, std::exchange(spare, {}));
    for (Object* object : taken) object->managed = false;

    clearing = true;
    for (Object* object : taken) object->release();
    clearing = false;

    taken.clear();
    spare = std::move(taken);
}

void ReleasePool::moveInto(ReleasePool& other) {
    other.objects.insert(other.objects.end(), objects.begin(), objects.end());
    objects.clear();
}

PoolManager& PoolManager::instance() {
    static auto* const manager = new PoolManager;
    return *manager;
}

void PoolManager::pop() {
    getCurrentPool().clear();
    if (pools.size() < 2) return;
    // Destructors may have added to the pool while it was being cleared.
    getCurrentPool().moveInto(pools[pools.size() - 2]);
    pools.pop_back();
}

void PoolManager::finalize() {
    for (ReleasePool& pool : pools) pool.clear();
}

void PoolManager::forget(Object* object) {
    for (ReleasePool& pool : pools) pool.forget(object);
}

}  // namespace engine
