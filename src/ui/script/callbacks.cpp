#include "ui/script/callbacks.h"

void releaseScriptPair(int targetId, int functionId) {
    engine::ScriptEngine* const scripts = engine::scriptEngine();
    if (!scripts) return;
    scripts->unRegisterQXFunctionTarget(targetId);
    if (functionId > 0) scripts->unRegisterQXFunction(functionId);
}
