#pragma once

#include <vector>

#include "ui/event/event_dispatcher.h"

namespace vostrel {

/// Remembers the native listeners that its holder has added, so that all can be taken back at once.
class IQXEventMap : public engine::Object {
public:
    /// Mapping the same listener again changes nothing, whatever the priority.
    virtual void mapListener(IQXEventDispatcher* dispatcher, int type, engine::Object* target,
                             EventSelector selector, int priority) = 0;
    /// Leaves alone a listener that was not added through this map.
    virtual void unmapListener(IQXEventDispatcher* dispatcher, int type, engine::Object* target,
                               EventSelector selector) = 0;
    virtual void unmapListeners() = 0;
    virtual const char* getClassName() const = 0;
};

class QXEventMap : public IQXEventMap {
public:
    static constexpr const char* ClassNameReflex = "vostrel::QXEventMap";

    /// Keeps its holder's dispatcher alive, but none of those that it maps listeners on.
    explicit QXEventMap(IQXEventDispatcher* dispatcher = nullptr) : ownDispatcher(dispatcher) {}
    ~QXEventMap() override { QXEventMap::unmapListeners(); }

    void mapListener(IQXEventDispatcher* dispatcher, int type, engine::Object* target,
                     EventSelector selector, int priority) override;
    void unmapListener(IQXEventDispatcher* dispatcher, int type, engine::Object* target,
                       EventSelector selector) override;
    void unmapListeners() override;
    const char* getClassName() const override { return ClassNameReflex; }

private:
    struct EventMapNode {
        engine::Weak<IQXEventDispatcher> dispatcher;
        int type;
        EventListener listener;

        bool operator==(const EventMapNode& other) const {
            return dispatcher.get() == other.dispatcher.get() && type == other.type &&
                   listener == other.listener;
        }
    };

    engine::Ref<IQXEventDispatcher> ownDispatcher;
    std::vector<EventMapNode> records;
};

}  // namespace vostrel
