#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// A list that may be changed while it is being walked, by the very calls that the walk makes.
/// An entry removed during a walk is passed over, and one added joins when the walk has ended.
/// Entries stay where they are until then, so a walk may hold a reference to the current one.
template <class Entry>
class WalkedList {
public:
    /// Lower priorities come first, and equal ones in the order they were added.
    void add(Entry entry, int priority = 0) {
        arrivals.push_back({std::move(entry), priority});
        settle();
    }

    Entry* find(auto matches) {
        for (auto* list : {&slots, &arrivals}) {
            for (Slot& slot : *list) {
                if (!slot.isRemoved && matches(slot.entry)) return &slot.entry;
            }
        }
        return nullptr;
    }

    void removeIf(auto matches) {
        for (auto* list : {&slots, &arrivals}) {
            for (Slot& slot : *list) {
                if (!slot.isRemoved && matches(slot.entry)) slot.isRemoved = hasRemovals = true;
            }
        }
        settle();
    }

    void forEach(auto visit) {
        ++walkDepth;
        for (Slot& slot : slots) {
            if (!slot.isRemoved) visit(slot.entry);
        }
        --walkDepth;
        settle();
    }

private:
    struct Slot {
        Entry entry;
        int priority = 0;
        bool isRemoved = false;
    };

    void settle() {
        if (walkDepth > 0) return;
        for (Slot& slot : arrivals) {
            const auto place = std::ranges::upper_bound(slots, slot.priority, {}, &Slot::priority);
            slots.insert(place, std::move(slot));
        }
        arrivals.clear();
        if (hasRemovals) std::erase_if(slots, [](const Slot& slot) { return slot.isRemoved; });
        hasRemovals = false;
    }

    std::vector<Slot> slots;
    std::vector<Slot> arrivals;
    int walkDepth = 0;
    bool hasRemovals = false;
};

}  // namespace engine
