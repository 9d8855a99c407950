#pragma once

#include <functional>
#include <utility>

#include "ui/event/dispatcher_center.h"

/// A native listener that runs a function of the test's.
class Listener : public engine::Object {
public:
    explicit Listener(std::function<void(QXEvent&)> reaction) : reaction(std::move(reaction)) {}

    void hear(QXEvent* event) { reaction(*event); }

private:
    std::function<void(QXEvent&)> reaction;
};

/// Adds a listener that lives as long as the test.
inline Listener* listen(IQXEventDispatcher* dispatcher, int type,
                        std::function<void(QXEvent&)> reaction, int priority = 0) {
    static auto& listeners = *new std::vector<engine::Ref<Listener>>;
    Listener* const listener = listeners.emplace_back(engine::make<Listener>(std::move(reaction)));
    dispatcher->addEventListener(type, listener, &Listener::hear, priority);
    return listener;
}

inline QXBaseEventDispatcher* dispatcherOf(engine::Object* object) {
    return QXObjectEventDispathcerCenter::instance()->createOrGetEventDispatcherByNode(object);
}
