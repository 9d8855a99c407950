#include "engine/core/object.h"

#include <deque>
#include <utility>

#include "engine/core/dispatcher_registry.h"
#include "engine/core/release_pool.h"
#include "engine/core/script_engine.h"

namespace engine {
namespace {

/// A longer chain of owners is destroyed in stages, so that it cannot overflow the stack.
constexpr int maxDestructionDepth = 1000;

std::uint32_t lastObjectId = 0;
std::size_t liveCount = 0;
int destructionDepth = 0;

struct Backlog {
    std::vector<Object*> doomed;
    std::deque<std::function<void()>> tasks;
};

Backlog& backlog() {
    static auto* const instance = new Backlog;
    return *instance;
}

void deleteNested(Object* object) {
    ++destructionDepth;
    delete object;
    --destructionDepth;
}

void workOffBacklog() {
    auto& [doomed, tasks] = backlog();
    while (!doomed.empty()) {
        Object* const object = doomed.back();
        doomed.pop_back();
        deleteNested(object);
    }

    // A task may destroy more: what that adds joins this loop instead of starting another.
    static bool isRunningTasks = false;
    if (tasks.empty() || std::exchange(isRunningTasks, true)) return;
    const PoolClearingScope deferring(false);
    while (!tasks.empty()) {
        const auto task = std::move(tasks.front());
        tasks.pop_front();
        task();
    }
    isRunningTasks = false;
}

}  // namespace

Object::Object() : objectId(++lastObjectId) {
    ++liveCount;
}

Object::~Object() {
    if (hasEventDispatcher) {
        hasEventDispatcher = false;
        // Taken out first: the dispatcher's own destruction may change the registry.
        const auto entry = eventDispatcherMap().extract(objectId);
    }
    becomeUnreachable();
    --liveCount;
}

void Object::autorelease() {
    PoolManager::instance().getCurrentPool().add(this);
}

void Object::destroy() {
    becomeUnreachable();
    if (destructionDepth >= maxDestructionDepth) {
        backlog().doomed.push_back(this);
        return;
    }
    deleteNested(this);
    if (destructionDepth == 0) workOffBacklog();
}

std::size_t Object::getLiveCount() {
    return liveCount;
}

std::uint32_t Object::getLastId() {
    return lastObjectId;
}

void Object::releaseLast() {
    if (isPoolClearing()) return destroy();
    retainCount = 1;
    if (!managed) autorelease();
}

void Object::becomeUnreachable() {
    life.reset();
    if (managed) PoolManager::instance().forget(this);
    const std::int32_t handle = std::exchange(scriptHandleId, 0);
    if (handle != 0 && scriptEngine()) scriptEngine()->removeObjectByID(handle);
}

std::weak_ptr<const void> Object::watchLife() {
    if (!life) life = std::make_shared<char>();
    return life;
}

void afterDestruction(std::function<void()> task) {
    if (destructionDepth > 0) {
        backlog().tasks.push_back(std::move(task));
        return;
    }
    const PoolClearingScope deferring(false);
    task();
}

}  // namespace engine
