#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/object.h"

struct lua_State;

namespace engine {

class Node;
class Touch;
class TouchSet;

/// A value to hand to a script.
struct LuaValue {
    using Dict = std::map<std::string, LuaValue>;
    using List = std::vector<LuaValue>;

    std::variant<std::monostate, int, float, bool, std::string, Dict, List> value;
};

/// How native code calls scripts, without seeing the interpreter. No operation lets a script error
/// through: it is reported, and the operation answers its failure value.
///
/// A script function is held in one of two ways. A *handler* is a reference in the interpreter's
/// registry. A *pair* is a target id and a function id that the scripts' own registries issued.
class ScriptEngine : public Object {
public:
    using Loader = int (*)(lua_State*);

    virtual lua_State* getLuaState() = 0;
    virtual void addSearchPath(const char* folder) = 0;
    virtual void addLuaLoader(Loader loader) = 0;

    // Letting go. Destructors call these.

    virtual void removeObjectByID(int scriptHandleId) = 0;
    virtual void removeLuaHandler(int handler) = 0;
    virtual void unRegisterQXFunction(int functionId) = 0;
    virtual void unRegisterQXFunctionTarget(int targetId) = 0;
    virtual void unRegisterLuaEvent(int eventId) = 0;

    // Chunks, which answer 0 for success, and globals, which answer their result.

    virtual int executeString(const char* chunk) = 0;
    virtual int executeScriptFile(const char* path) = 0;
    virtual int executeGlobalFunction(const char* name) = 0;
    virtual int executeGlobalFunctionWithString(const char* name, const char* text) = 0;

    // Arguments for `executeFunctionByHandler`. Each answers the height of the stack.

    virtual int pushIntegerToLuaStack(int value) = 0;
    virtual int pushFloatToLuaStack(float value) = 0;
    virtual int pushBooleanToLuaStack(int value) = 0;
    virtual int pushStringToLuaStack(const char* text) = 0;
    virtual int pushObjectToLuaStack(Object* object, const char* typeName) = 0;
    virtual int pushLuaValueToLuaStack(const LuaValue& value) = 0;
    virtual int pushLuaTableDictToLuaStack(const LuaValue::Dict& dict) = 0;
    virtual int pushLuaTableArrayToLuaStack(const LuaValue::List& list) = 0;
    virtual void cleanLuaStack() = 0;

    // Handlers.

    virtual int executeFunctionByHandler(int handler, int argumentCount) = 0;
    virtual int executeFunctionWithIntegerData(int handler, int value) = 0;
    virtual int executeFunctionWithFloatData(int handler, float value) = 0;
    virtual int executeFunctionWithBooleanData(int handler, bool value) = 0;
    virtual int executeFunctionWithObject(int handler, Object* object, const char* typeName) = 0;
    virtual int executeTouchEvent(int handler, int eventType, Touch* touch) = 0;
    virtual int executeTouchesEvent(int handler, int eventType, TouchSet* touches) = 0;
    virtual int executeSchedule(int handler, float elapsed) = 0;

    // Pairs. Classes of the floors above travel as their engine base.

    virtual int executeQXFunctionWithQXEvent(int targetId, int functionId, Object* event,
                                             const char* typeName) = 0;
    virtual int executeQXFunctionWithLuaEvent(int targetId, int functionId, int eventId) = 0;
    virtual bool executeQXNumToStrFunction(int targetId, int functionId, float number,
                                           std::string& text) = 0;
    virtual bool executeQXLuaActionFunc(int targetId, int functionId) = 0;
    virtual bool executeQXLuaActionFuncWithString(int targetId, int functionId,
                                                  const char* text) = 0;
    virtual bool executeQXMovieclipCallback(int targetId, int functionId, Node* clip) = 0;
    virtual bool executeQXAccelerationCallback(int targetId, int functionId,
                                               Object* acceleration) = 0;
    virtual bool executeNodeCallback(int targetId, int functionId, Node* node, float value) = 0;
    virtual bool executeQXScrollerElementCallback(int targetId, int functionId, int index,
                                                  Node* scroller) = 0;

    // Hooks that the scripts define as globals.

    virtual bool executeGetRealFullPathByKeyName(const char* key, std::string& path) = 0;
    virtual bool executeLuaFuncsApplicationEnterBackground() = 0;
};

/// Null until the launch has made one.
ScriptEngine* scriptEngine();
/// Installs the script engine and keeps it alive.
void setScriptEngine(ScriptEngine* engine);

}  // namespace engine
