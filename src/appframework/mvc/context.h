#pragma once

#include "appframework/mvc/command_map.h"
#include "appframework/mvc/mediator_map.h"

namespace vostrel {

class QXContextBase : public engine::Object, public QXHaveEventDispatcher {};

/// Where an application wires its injector and its maps together, in `startup`.
class QXContext : public QXContextBase {
public:
    virtual void startup() {}

protected:
    engine::Ref<IQXCommandMap> commandMap;
    engine::Ref<IQXMediatorMap> mediatorMap;
};

}  // namespace vostrel
