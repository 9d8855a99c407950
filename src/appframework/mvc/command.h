#pragma once

#include "appframework/injection/object_getter.h"
#include "appframework/mvc/command_map.h"
#include "appframework/mvc/mediator_map.h"

namespace vostrel {

/// One reaction to one event. A command owns itself until it is disposed of.
class QXCommand : public IQXHaveObjectGetter, public QXHaveEventDispatcher {
public:
    void sysInject() override;
    virtual void autoInit(QXEvent* trigger) { setEvent(trigger); }
    /// Injects, executes and, unless `autoDispose` was cleared, disposes.
    virtual void autoExecute();
    virtual void execute() {}
    /// Gives up the command's own reference. If that is the last, it is destroyed at once.
    virtual void dispose();

    void setEvent(QXEvent* trigger) { event = trigger; }

protected:
    // Null where the injector has none.
    engine::Ref<IQXMediatorMap> mediatorMap;
    engine::Ref<IQXCommandMap> commandMap;
    engine::Ref<IQXInjector> injector;

    engine::Ref<QXEvent> event;
    bool autoDispose = true;
};

}  // namespace vostrel
