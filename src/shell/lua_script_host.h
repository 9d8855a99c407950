#pragma once

#include <string>

#include "engine/core/script_engine.h"

/// Owns the interpreter, and is the only way from native code into the scripts. Every failure ends
/// in `log_lua_error_message`.
class LuaScriptHost : public engine::ScriptEngine {
public:
    /// A host with the libraries, the script API and the game's loader, with a pending release.
    static LuaScriptHost* engine();
    ~LuaScriptHost() override;
    /// Starts over with a new interpreter. Not from inside a script.
    bool init();

    lua_State* getLuaState() override { return state; }
    void addSearchPath(const char* folder) override;
    /// Makes it the second searcher of `require`, after the one for preloaded modules.
    void addLuaLoader(Loader loader) override;

    void removeObjectByID(int scriptHandleId) override;
    void removeLuaHandler(int handler) override;
    void unRegisterQXFunction(int functionId) override;
    void unRegisterQXFunctionTarget(int targetId) override;
    void unRegisterLuaEvent(int eventId) override;

    /// These two leave the chunk's results on the stack.
    int executeString(const char* chunk) override;
    int executeScriptFile(const char* path) override;
    int executeGlobalFunction(const char* name) override;
    int executeGlobalFunctionWithString(const char* name, const char* text) override;

    int pushIntegerToLuaStack(int value) override;
    int pushFloatToLuaStack(float value) override;
    int pushBooleanToLuaStack(int value) override;
    int pushStringToLuaStack(const char* text) override;
    int pushObjectToLuaStack(engine::Object* object, const char* typeName) override;
    int pushLuaValueToLuaStack(const engine::LuaValue& value) override;
    int pushLuaTableDictToLuaStack(const engine::LuaValue::Dict& dict) override;
    int pushLuaTableArrayToLuaStack(const engine::LuaValue::List& list) override;
    /// Pushes nothing, and answers false, unless the handler holds a function.
    bool pushFunctionByHandler(int handler);
    /// Does nothing under a running script, whose call the stack then belongs to.
    void cleanLuaStack() override;

    int executeFunctionByHandler(int handler, int argumentCount) override;
    int executeFunctionWithIntegerData(int handler, int value) override;
    int executeFunctionWithFloatData(int handler, float value) override;
    int executeFunctionWithBooleanData(int handler, bool value) override;
    int executeFunctionWithObject(int handler, engine::Object* object,
                                  const char* typeName) override;
    int executeTouchEvent(int handler, int eventType, engine::Touch* touch) override;
    int executeTouchesEvent(int handler, int eventType, engine::TouchSet* touches) override;
    int executeSchedule(int handler, float elapsed) override;

    int executeQXFunctionWithQXEvent(int targetId, int functionId, engine::Object* event,
                                     const char* typeName) override;
    int executeQXFunctionWithLuaEvent(int targetId, int functionId, int eventId) override;
    bool executeQXNumToStrFunction(int targetId, int functionId, float number,
                                   std::string& text) override;
    bool executeQXLuaActionFunc(int targetId, int functionId) override;
    bool executeQXLuaActionFuncWithString(int targetId, int functionId, const char* text) override;
    bool executeQXMovieclipCallback(int targetId, int functionId, engine::Node* clip) override;
    bool executeQXAccelerationCallback(int targetId, int functionId,
                                       engine::Object* acceleration) override;
    bool executeNodeCallback(int targetId, int functionId, engine::Node* node,
                             float value) override;
    bool executeQXScrollerElementCallback(int targetId, int functionId, int index,
                                          engine::Node* scroller) override;

    bool executeGetRealFullPathByKeyName(const char* key, std::string& path) override;
    bool executeLuaFuncsApplicationEnterBackground() override;

    /// The error sink: an alert, and a report to the server or to the scripts' `QXLogLuaError`, as
    /// `AppInformation` says. `line` is a fixed code for the place of the call.
    void log_lua_error_message(const char* functionName, int line, const std::string& message);

private:
    void close();
    void releaseLater(const char* operation, int (*release)(lua_State*, int), int id);

    lua_State* state = nullptr;
};
