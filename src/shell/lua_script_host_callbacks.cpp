// Functions held as pairs of ids, and the other globals that the scripts define for us.
#include "engine/scene/node.h"
#include "shell/lua_script_host.h"
#include "shell/script_call.h"

namespace {

using Errors = ScriptCall::Errors;
using Typed = ScriptCall::Typed;

/// Reports a result that is no number.
bool expectNumber(ScriptCall& call, int code) {
    // A string that reads as a number, such as "12", passes too, because `lua_isnumber` accepts
    // what converts to one. For nil or a boolean the report carries an empty message, as there is
    // no text to take.
    if (call.isResultNumber()) return true;
    call.reportResult(code);
    return false;
}

// Leaves `text` untouched when the result is neither a string nor a number, so the caller's
// earlier content survives a failure.
bool takeText(const ScriptCall& call, std::string& text) {
    auto result = call.resultAsText();
    if (result) text = std::move(*result);
    return result.has_value();
}

// `failure` marks a push or a call that did not succeed, `badResult` a call that returned
// something other than a number.
struct Codes {
    int failure;
    int badResult;
};

// Each step runs only if the one before it succeeded, so a call is reported at most once, under
// one of its two codes. If the scripts do not define the global, nil is pushed in its place and
// `invoke` fails with the interpreter's own message. The number itself is dropped: a script that
// returns 0 still gives true.
bool callCommon(LuaScriptHost& host, const char* operation, Codes codes, const auto&... arguments) {
    ScriptCall call(host, operation, codes.failure);
    return call.pushGlobal("commonFuncCallForTolua", arguments...) && call.invoke(1) &&
           expectNumber(call, codes.badResult);
}

}  // namespace

int LuaScriptHost::executeQXFunctionWithQXEvent(int targetId, int functionId, engine::Object* event,
                                                const char* typeName) {
    ScriptCall call(*this, "executeQXFunctionWithQXEvent", 604);
    const bool hasRun = call.pushGlobal("dispatchQXLuaFunctionQxEvent", targetId, functionId,
                                        Typed{event, typeName}) &&
                        call.invoke(1, Errors::withTraceback);
    // The result is read before `call` is destroyed, which cuts the stack back. A failed call and
    // a result that is no number both come out as 0, just like a real 0 from the script.
    return hasRun && expectNumber(call, 613) ? call.resultAsInt() : 0;
}

int LuaScriptHost::executeQXFunctionWithLuaEvent(int targetId, int functionId, int eventId) {
    ScriptCall call(*this, "executeQXFunctionWithLuaEvent", 642);
    const bool hasRun =
        call.pushGlobal("dispatchQXLuaFunctionLuaEvent", targetId, functionId, eventId) &&
        call.invoke(1, Errors::withTraceback);
    // A result of another type is not reported here and simply reads as 0. After a failed call the
    // stack holds no result, so nothing may be read from it.
    return hasRun ? call.resultAsInt() : 0;
}

bool LuaScriptHost::executeQXNumToStrFunction(int targetId, int functionId, float number,
                                              std::string& text) {
    ScriptCall call(*this, "executeQXNumToStrFunction", 693);
    // The float is widened to a double on its way in. A result without text gives false with no
    // report.
    return call.pushGlobal("qxNumToStrConvertFunc", targetId, functionId, number) &&
           call.invoke(1) && takeText(call, text);
}

bool LuaScriptHost::executeGetRealFullPathByKeyName(const char* key, std::string& path) {
    ScriptCall call(*this, "executeGetRealFullPathByKeyName", 721);
    if (!call.pushGlobal("qxGetRealFullPathByKeyName", key) || !call.invoke(1)) return false;
    if (takeText(call, path)) return true;
    // Nil is the script's normal way to say that it knows no path, so it only gives false. Any
    // other type left here, such as a table or a boolean, is reported.
    if (call.resultType() != LUA_TNIL) call.reportResult(740);
    return false;
}

bool LuaScriptHost::executeQXLuaActionFunc(int targetId, int functionId) {
    // 759 stands for a failed call, 767 for a result that is no number; the wrappers below pair
    // their codes in the same order.
    return callCommon(*this, "executeQXLuaActionFunc", {759, 767}, targetId, functionId);
}

bool LuaScriptHost::executeQXLuaActionFuncWithString(int targetId, int functionId,
                                                     const char* text) {
    return callCommon(*this, "executeQXLuaActionFuncWithString", {792, 800}, targetId, functionId,
                      text);
}

bool LuaScriptHost::executeQXMovieclipCallback(int targetId, int functionId, engine::Node* clip) {
    return callCommon(*this, "executeQXMovieclipCallback", {825, 833}, targetId, functionId,
                      Typed{clip, "QXMovieClip"});
}

bool LuaScriptHost::executeQXAccelerationCallback(int targetId, int functionId,
                                                  engine::Object* acceleration) {
    return callCommon(*this, "executeQXAccelerationCallback", {857, 865}, targetId, functionId,
                      Typed{acceleration, "QXAcceleration"});
}

bool LuaScriptHost::executeNodeCallback(int targetId, int functionId, engine::Node* node,
                                        float value) {
    // The script receives its arguments in the order written here, so the node comes third and the
    // value last.
    return callCommon(*this, "executeNodeCallback", {891, 899}, targetId, functionId,
                      Typed{node, "Node"}, value);
}

bool LuaScriptHost::executeQXScrollerElementCallback(int targetId, int functionId, int index,
                                                     engine::Node* scroller) {
    return callCommon(*this, "executeQXScrollerElementCallback", {927, 935}, targetId, functionId,
                      index, Typed{scroller, "QXScrollerWithDelayInit"});
}

bool LuaScriptHost::executeLuaFuncsApplicationEnterBackground() {
    ScriptCall call(*this, "executeLuaFuncsApplicationEnterBackground", 952);
    // No results are asked for, so whatever the script returns is discarded, and true means only
    // that it ran without an error.
    return call.pushGlobal("calledWhenApplicationDidEnterBackground") && call.invoke(0);
}
