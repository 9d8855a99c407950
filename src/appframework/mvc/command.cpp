/*
 * Runs a command through injection, its work and its disposal, in that order.
 */
#include "appframework/mvc/command.h"

namespace vostrel {

void QXCommand::sysInject() {
    mediatorMap = fetch<IQXMediatorMap>("IQXMediatorMap");
    commandMap = fetch<IQXCommandMap>("IQXCommandMap");
    dispatcher = fetch<IQXEventDispatcher>("IQXEventDispatcher");
    injector = fetch<IQXInjector>("IQXInjector");
}

void QXCommand::autoExecute() {
    userInject();
    execute();
    // Comes last, since dispose may destroy this object and no member may be touched afterwards.
    if (autoDispose) dispose();
}

void QXCommand::dispose() {
    if (getRetainCount() == 1) return destroy();
    release();
}

}  // namespace vostrel
