#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ui/event/listener.h"

/// Hands events to those who listen to their type: lower priorities first, and equal ones in the
/// order they were added. Adding a listener that is there already changes nothing.
class IQXEventDispatcher : public engine::Object {
public:
    /// Calls the listeners that the type has at this moment, even one that is removed before its
    /// turn. Answers whether there were any.
    virtual bool dispatchEvent(QXEvent* event) = 0;
    virtual bool hasEventListener(int type) const = 0;

    /// The target is not held.
    virtual void addEventListener(int type, engine::Object* target, EventSelector selector,
                                  int priority) = 0;
    virtual void removeEventListener(int type, engine::Object* target, EventSelector selector) = 0;
    /// For those who must take a listener back after its target has died.
    virtual void removeListener(int type, const EventListener& listener) = 0;

    // Both take over the pair of ids that they are given.
    virtual void addEventListenerScript(int type, int luaTarget, int luaHandler, int priority) = 0;
    virtual void removeEventListenerScript(int type, int luaTarget, int luaHandler) = 0;
};

/// The dispatcher of an owner, which events name as their target. Once the owner has died it
/// ignores everything.
class QXBaseEventDispatcher : public IQXEventDispatcher {
public:
    /// Without an owner, the dispatcher is its own.
    explicit QXBaseEventDispatcher(engine::Object* owner = nullptr);
    static QXBaseEventDispatcher* getNewOne();
    /// The one dispatcher that the whole application shares.
    static QXBaseEventDispatcher* instance();
    static QXBaseEventDispatcher* eventContextDispatcher() { return instance(); }
    /// The shared one, or null while nothing has asked for it.
    static QXBaseEventDispatcher* instanceIfMade();

    engine::Object* getOwner() const { return owner; }
    /// Another object counts as living while `QXObjectEventDispathcerCenter` has a dispatcher for
    /// it.
    bool isDelegateTargetDead() const;

    bool dispatchEvent(QXEvent* event) override;
    bool hasEventListener(int type) const override;
    void addEventListener(int type, engine::Object* target, EventSelector selector,
                          int priority) override;
    void removeEventListener(int type, engine::Object* target, EventSelector selector) override;
    void removeListener(int type, const EventListener& listener) override;
    void addEventListenerScript(int type, int luaTarget, int luaHandler, int priority) override;
    void removeEventListenerScript(int type, int luaTarget, int luaHandler) override;

private:
    /// Shared between its list and the dispatches that have yet to finish with it. The last of them
    /// to let go releases the script ids.
    struct EventListenerNode;
    using ListenerList = std::vector<std::shared_ptr<const EventListenerNode>>;

    bool add(int type, const EventListener& listener, int priority);

    std::map<int, ListenerList> listeners;
    engine::Weak<engine::Object> owner;
    std::uint32_t ownerId;
};

/// For classes that send events through a dispatcher, which they set themselves.
class QXHaveEventDispatcher {
public:
    virtual ~QXHaveEventDispatcher() = default;

    bool dispatch(QXEvent* event) {
        return event && isHeard(event->eventType) && dispatcher->dispatchEvent(event);
    }
    /// Sends `QXEvent::gerQXEvent(type, payload...)`, which is only made if somebody listens.
    template <class... Payload>
    bool dispatch(int type, Payload&&... payload) {
        return isHeard(type) && dispatcher->dispatchEvent(
                                    QXEvent::gerQXEvent(type, std::forward<Payload>(payload)...));
    }

    engine::Ref<IQXEventDispatcher> dispatcher;

private:
    bool isHeard(int type) const { return dispatcher && dispatcher->hasEventListener(type); }
};
