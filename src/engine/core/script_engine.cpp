#include "engine/core/script_engine.h"

#include <utility>

namespace engine {
namespace {

// Not a `Ref`: no script may run while the process is tearing its statics down.
ScriptEngine* installed = nullptr;

}  // namespace

ScriptEngine* scriptEngine() {
    return installed;
}

void setScriptEngine(ScriptEngine* engine) {
    if (engine) engine->retain();
    if (ScriptEngine* const old = std::exchange(installed, engine)) old->release();
}

}  // namespace engine
