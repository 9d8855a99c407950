#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// Holds the objects that a list has at this moment, for a walk whose calls may change the list.
/// Snapshots share one stack, so that taking one allocates nothing; keep each in a local variable.
template <class T>
class HeldSnapshot {
public:
    explicit HeldSnapshot(const auto& objects) : start(stack().size()), count(objects.size()) {
        stack().insert(stack().end(), objects.begin(), objects.end());
    }
    HeldSnapshot(const HeldSnapshot&) = delete;
    HeldSnapshot& operator=(const HeldSnapshot&) = delete;
    ~HeldSnapshot() {
        // One at a time: a release may destroy something whose destructor takes a snapshot.
        while (stack().size() > start) {
            const Ref<T> last = std::move(stack().back());
            stack().pop_back();
        }
    }

    std::size_t size() const { return count; }
    T* operator[](std::size_t index) const { return stack()[start + index]; }

private:
    static std::vector<Ref<T>>& stack() {
        static auto* const objects = new std::vector<Ref<T>>;
        return *objects;
    }

    std::size_t start;
    std::size_t count;
};

}  // namespace engine
