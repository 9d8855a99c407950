/*
 * Runs `LuaScriptHost` against a live interpreter: a test defines Lua globals or handlers, calls
 * an operation of the host, and reads back both what the script saw and which errors were
 * reported. `scripts` owns the host and collects the reports, and `takeErrors` hands them over and
 * empties the list, so each check sees only what came since the last one. The Lua stack is shared
 * by all steps of a test and has to be empty again at its end.
 */
#include "shell/lua_script_host.h"

#include <gmock/gmock.h>

#include <functional>
#include <lua.hpp>

#include "binding/core/glue.h"
#include "engine/input/touch.h"
#include "engine/scene/node.h"
#include "services/app_information.h"
#include "shell/lua_diagnostics.h"
#include "support/allocations.h"
#include "support/files.h"
#include "support/scripts.h"
#include "support/stage.h"

namespace {

using engine::LuaValue;
using support::ScriptError;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ScriptHost : public testing::Test {
protected:
    // The body runs while `scripts` is still alive, so the interpreter can be asked here. A test
    // that leaves results on the stack on purpose has to call `cleanLuaStack` first.
    ~ScriptHost() override { EXPECT_EQ(lua_gettop(host.getLuaState()), 0); }

    // Evaluates the text as an expression, so that "print" runs as "return print" and leaves the
    // function on top of the stack. The id is issued for that value at index -1, which stays there
    // and has to be popped.
    int handlerOf(const std::string& function) {
        host.executeString(("return " + function).c_str());
        const int handler = binding::issueId(host.getLuaState(), binding::Kind::handler, -1).id;
        lua_pop(host.getLuaState(), 1);
        return handler;
    }

    /// An operation that calls a script global, with the pair (1, 2) where it takes one.
    struct Operation {
        const char* name;
        const char* global;
        // The number reported when the global raises an error.
        int failureCode;
        int resultCode;  ///< For a table as the result; 0 when that is not reported.
        // What the script sees, joined by spaces: objects by their type name, a null object as
        // "nil".
        const char* arguments;
        std::function<int()> run;
    };

    // The last six rows call the same global, so a test has to define it anew before it runs each
    // row. The operations capture the fixture by reference, and two of them write their result to
    // `text`.
    std::vector<Operation> operations() {
        const char* const common = "commonFuncCallForTolua";
        return {
            {"executeGlobalFunction", "f", 308, 0, "",
             [&] { return host.executeGlobalFunction("f"); }},
            {"executeGlobalFunctionWithString", "f", 266, 0, "a",
             [&] { return host.executeGlobalFunctionWithString("f", "a"); }},
            {"executeQXFunctionWithQXEvent", "dispatchQXLuaFunctionQxEvent", 604, 613, "1 2 Node",
             [&] { return host.executeQXFunctionWithQXEvent(1, 2, node, "Node"); }},
            {"executeQXFunctionWithLuaEvent", "dispatchQXLuaFunctionLuaEvent", 642, 0, "1 2 3",
             [&] { return host.executeQXFunctionWithLuaEvent(1, 2, 3); }},
            {"executeQXNumToStrFunction", "qxNumToStrConvertFunc", 693, 0, "1 2 0.5",
             [&] { return host.executeQXNumToStrFunction(1, 2, 0.5, text); }},
            {"executeGetRealFullPathByKeyName", "qxGetRealFullPathByKeyName", 721, 740, "key",
             [&] { return host.executeGetRealFullPathByKeyName("key", text); }},
            {"executeQXLuaActionFunc", common, 759, 767, "1 2",
             [&] { return host.executeQXLuaActionFunc(1, 2); }},
            {"executeQXLuaActionFuncWithString", common, 792, 800, "1 2 a",
             [&] { return host.executeQXLuaActionFuncWithString(1, 2, "a"); }},
            {"executeQXMovieclipCallback", common, 825, 833, "1 2 nil",
             [&] { return host.executeQXMovieclipCallback(1, 2, nullptr); }},
            {"executeQXAccelerationCallback", common, 857, 865, "1 2 nil",
             [&] { return host.executeQXAccelerationCallback(1, 2, nullptr); }},
            {"executeNodeCallback", common, 891, 899, "1 2 Node 0.5",
             [&] { return host.executeNodeCallback(1, 2, node, 0.5); }},
            {"executeQXScrollerElementCallback", common, 927, 935, "1 2 3 nil",
             [&] { return host.executeQXScrollerElementCallback(1, 2, 3, nullptr); }},
        };
    }

    // The body reads its arguments from `...`, and a new definition replaces the earlier one of
    // that global.
    void define(const Operation& operation, const std::string& body) {
        scripts.run(std::string("function ") + operation.global + "(...) " + body + " end");
    }

    // The order of these members matters: `host` refers into `scripts`, and `node`, declared
    // later, gives up its reference before the interpreter goes.
    support::Scripts scripts;
    LuaScriptHost& host = scripts.host;
    engine::Ref<engine::Node> node = engine::make<engine::Node>();
    std::string text;
};

TEST_F(ScriptHost, EachOperationPassesItsArgumentsToItsGlobal) {
    for (const Operation& operation : operations()) {
        SCOPED_TRACE(operation.name);
        // `select('#', ...)` counts trailing nils too, which the length of a table would not do
        // reliably. Without it the "nil" of "1 2 nil" could be lost.
        define(operation, R"(
            seen = {}
            for index = 1, select('#', ...) do
                local value = select(index, ...)
                seen[index] = type(value) == 'userdata' and tolua.type(value) or tostring(value)
            end
            return 1.9)");
        // The result 1.9 is cut to 1, not rounded to 2.
        EXPECT_EQ(operation.run(), 1);
        EXPECT_EQ(scripts.run("return table.concat(seen, ' ')"), operation.arguments);
    }
    // An operation that answers with text keeps the fraction. Both of them write here, so this is
    // the value from the later one.
    EXPECT_EQ(text, "1.9");
}

TEST_F(ScriptHost, EachOperationReportsUnderItsOwnNameAndCodes) {
    for (const Operation& operation : operations()) {
        SCOPED_TRACE(operation.name);
        // Level 0 keeps Lua from putting a position before the message.
        define(operation, "error('boom', 0)");
        EXPECT_EQ(operation.run(), 0);
        EXPECT_THAT(
            scripts.takeErrors(),
            ElementsAre(FieldsAre(operation.name, operation.failureCode, HasSubstr("boom"))));

        // A table is no usable result, so the answer is 0. Only operations with a `resultCode`
        // report it, with an empty message; for the others the expected list stays empty, which
        // checks their silence.
        define(operation, "return {}");
        EXPECT_EQ(operation.run(), 0);
        std::vector<ScriptError> expected;
        if (operation.resultCode) expected.push_back({operation.name, operation.resultCode, ""});
        EXPECT_EQ(scripts.takeErrors(), expected);
    }
}

TEST_F(ScriptHost, AMissingFunctionIsAnErrorOnlyForTheCallbacks) {
    // The function exists but returns nothing, which gives false without a report.
    scripts.run("function qxGetRealFullPathByKeyName() end");
    EXPECT_FALSE(host.executeGetRealFullPathByKeyName("key", text));
    EXPECT_EQ(host.executeGlobalFunction("missing"), 0);
    // "cjson" is a global table, and a global that is no function counts as missing.
    EXPECT_EQ(host.executeGlobalFunctionWithString("cjson", "a"), 0);
    EXPECT_THAT(scripts.takeErrors(), IsEmpty());

    scripts.run("calledWhenApplicationDidEnterBackground = nil");  // The sample defines it.
    EXPECT_FALSE(host.executeLuaFuncsApplicationEnterBackground());
    EXPECT_THAT(scripts.takeErrors(), ElementsAre(FieldsAre(_, 952, HasSubstr("a nil value"))));
}

TEST_F(ScriptHost, ChunksLeaveTheirResultsOrAReport) {
    // Success is 0 and failure 1. The results 1, 2 and 3 of the good chunks stay on the stack,
    // where the dump below finds them, while the failing chunks add nothing.
    EXPECT_EQ(host.executeString("return 1, 2"), 0);
    EXPECT_EQ(host.executeScriptFile(support::writeScratchFile("a.lua", "return 3").c_str()), 0);
    EXPECT_EQ(host.executeString("return +"), 1);
    // An error value that is a table has no text, so its report has an empty message.
    EXPECT_EQ(host.executeString("error({})"), 1);
    EXPECT_EQ(host.executeScriptFile("/missing.lua"), 1);
    EXPECT_THAT(scripts.takeErrors(),
                ElementsAre(FieldsAre("executeString", 221, HasSubstr("unexpected symbol")),
                            FieldsAre("executeString", 221, ""),
                            FieldsAre("executeScriptFile", 236, HasSubstr("cannot open"))));

    testing::internal::CaptureStdout();
    host.pushStringToLuaStack("a");
    // Any number but 0 is pushed as true.
    host.pushBooleanToLuaStack(2);
    stackDump(host.getLuaState());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "1 2 3 `a' true\n");
    host.cleanLuaStack();
}

TEST_F(ScriptHost, ASigningChunkLeavesNoResultsBehind) {
    AppInformation& app = *AppInformation::getInstance();
    app.setValue("_render_script",
                 "AppInformation:getInstance():setValue('signature', 'signed') return 1, 2");
    // This value lies below whatever the chunk returns. Afterwards it must be the only one left: a
    // height of 3 would mean that the chunk's 1 and 2 had stayed.
    host.pushIntegerToLuaStack(7);
    EXPECT_EQ(app.getSignature("payload", "key"), "signed");
    EXPECT_EQ(lua_gettop(host.getLuaState()), 1);
    host.cleanLuaStack();
}

TEST_F(ScriptHost, ATracebackHasALineForEachLevel) {
    const auto path = support::writeScratchFile(
        "deep/down.lua", "local function inner() error('boom', 0) end\nfunction f() inner() end");
    host.executeScriptFile(path.c_str());
    host.executeGlobalFunctionWithString("f", "");
    EXPECT_THAT(scripts.takeErrors(), ElementsAre(FieldsAre(_, _,
                                                            "boom\n====================\n\n"
                                                            "[C][nil][-1][nil]@[C]\n"
                                                            "[C][global][-1][error]@[C]\n"
                                                            "[Lua][upvalue][1][inner]@down.lua\n"
                                                            "[Lua][nil][2][nil]@down.lua\n")));

    // The string "a" has a length, so the first call starts over with an empty table, which then
    // counts the rounds. The error comes in round 1,000,001, all of them tail calls. A line for
    // every round would make a report of many megabytes, so its length has to be limited.
    scripts.run(
        "function f(n) if #n > 0 then return f({}) end n.n = (n.n or 0) + 1 "
        "if n.n > 1e6 then error('late') end return f(n) end");
    host.executeGlobalFunctionWithString("f", "a");
    EXPECT_LT(scripts.takeErrors().at(0).message.size(), 100'000U);
}

TEST_F(ScriptHost, AHandlerAnswersANumberAndTakesItsArgumentsOffTheStack) {
    // Numeric strings are converted, fractions are cut towards zero, and whatever gives no number,
    // NaN included, becomes 0.
    const std::pair<const char*, int> results[] = {{"true", 1},  {"'12'", 12}, {"'twelve'", 0},
                                                   {"-2.9", -2}, {"0/0", 0},   {"nil", 0}};
    for (const auto& [result, expected] : results) {
        const int handler = handlerOf(std::string("function() return ") + result + " end");
        EXPECT_EQ(host.executeFunctionWithIntegerData(handler, 1), expected) << result;
    }

    const int handler = handlerOf("function(a, b) return a - b end");
    // The first round gives 5 - 1.5 = 3.5, cut to 3, and releases the handler. The second calls
    // the released id and gets 0, but its two arguments must still be taken off, so that only the
    // 99 is left.
    for (const int expected : {3, 0}) {
        host.pushIntegerToLuaStack(99);
        host.pushIntegerToLuaStack(5);
        host.pushFloatToLuaStack(1.5);
        EXPECT_EQ(host.executeFunctionByHandler(handler, 2), expected);
        EXPECT_EQ(lua_gettop(host.getLuaState()), 1);
        host.cleanLuaStack();
        host.removeLuaHandler(handler);
    }
    // Released twice, it must still be issued only once.
    host.removeLuaHandler(0);
    EXPECT_NE(handlerOf("print"), handlerOf("error"));

    // Five arguments are announced while the stack is empty. The call must still go through, so
    // that the handler's own error is what gets reported.
    host.executeFunctionByHandler(handlerOf("function() error('boom') end"), 5);
    EXPECT_THAT(scripts.takeErrors(),
                ElementsAre(FieldsAre("executeFunctionByHandler", 342, HasSubstr("[global]"))));
}

// The Java side keeps a dialog button's id, and scripts a timer's, after the function has gone.
TEST_F(ScriptHost, AReleasedHandlerIdNeverComesBackForAnotherFunction) {
    const int released = handlerOf("function() return 1 end");
    host.removeLuaHandler(released);
    const int later[] = {handlerOf("function() return 2 end"), handlerOf("print")};
    EXPECT_THAT(later, testing::Each(testing::Gt(released)));
    // The functions issued first and second would answer 1 and 2, so 0 shows that neither was
    // called.
    EXPECT_EQ(host.executeFunctionWithIntegerData(released, 0), 0);
}

TEST_F(ScriptHost, ValuesAndTouchesArriveAsTables) {
    const support::Stage stage;
    const int handler = handlerOf("function(...) seen = cjson.encode({...}) end");
    // The entry "b" has no value. It arrives as nil, which a Lua table does not store, and so is
    // absent from the JSON.
    host.pushLuaValueToLuaStack({LuaValue::Dict{
        {"a", {LuaValue::List{{1}, {2.5F}, {true}, {std::string("x")}}}}, {"b", {}}}});
    host.executeFunctionByHandler(handler, 1);
    EXPECT_EQ(scripts.run("return seen"), R"([{"a":[1,2.5,true,"x"]}])");

    const auto set = engine::make<engine::TouchSet>();
    for (const float x : {1, 2})
        set->touches.push_back(engine::make<engine::Touch>(engine::PointF{x, 30}));
    // The y of 30 arrives as 70, measured from the opposite edge. One touch is passed as plain
    // numbers, while a set becomes one flat table of x and y in turn.
    host.executeTouchEvent(handler, 4, set->touches[0]);
    EXPECT_EQ(scripts.run("return seen"), "[4,1,70]");
    host.executeTouchesEvent(handler, 4, set);
    EXPECT_EQ(scripts.run("return seen"), "[4,[1,70,2,70]]");
}

TEST_F(ScriptHost, AnObjectIsNeverPushedAsWhatItIsNot) {
    // The node is no "Sprite", so the script gets it as the base type "Object". Under the wrong
    // name it could call methods that the object does not have.
    scripts.setGlobal("object", node, "Sprite");
    EXPECT_EQ(scripts.run("return tolua.type(object)"), "Object");
}

TEST_F(ScriptHost, TheIdsThatMeanNoneAreNotReleased) {
    // Each function notes its letter and the id it was given. The last one returns nothing, which
    // causes the report expected at the end.
    scripts.run(R"(seen = ''
        function unRegisterQXLuaFunction(id) seen = seen .. ' f' .. id return 0 end
        function unRegisterQXLuaFunctionTarget(id) seen = seen .. ' t' .. id return 0 end
        function unRegisterQXLuaEvent(id) seen = seen .. ' e' .. id end)");
    // For a function both 0 and 1000 mean none. For a target only 1000 does, so "t0" gets through,
    // and an event is released even under 1000.
    for (const int id : {0, 1000}) {
        host.unRegisterQXFunction(id);
        host.unRegisterQXFunctionTarget(id);
    }
    host.unRegisterQXFunction(5);
    host.unRegisterLuaEvent(1000);
    EXPECT_EQ(scripts.run("return seen"), " t0 f5 e1000");
    EXPECT_THAT(scripts.takeErrors(), ElementsAre(FieldsAre("unRegisterLuaEvent", _,
                                                            "function `f' must return a number")));
}

TEST_F(ScriptHost, TheSinkAlertsAndOutlivesItsHook) {
    AppInformation::getInstance()->enable_lua_error_alert = true;
    // The hook fails itself. Were its error reported through the hook again, `calls` would go
    // beyond 1 and might never stop; the message box shows only the first error.
    scripts.run("calls = 0 function QXLogLuaError() calls = calls + 1 error('again') end");
    host.executeString("error('boom', 0)");
    EXPECT_EQ(scripts.run("return calls"), "1");
    EXPECT_THAT(support::FakeJavaSide::instance().callsOf("messageBox"),
                ElementsAre(ElementsAre("executeString", "boom")));
}

TEST_F(ScriptHost, NoErrorEscapesFromAFinaliserOrAStrictGlobalTable) {
    // Even reading a missing global now raises an error. Outside a protected call that would end
    // the process, so the lookup has to be protected as well as the call.
    scripts.run("setmetatable(_G, {__index = function(_, name) error(name, 0) end})");
    EXPECT_EQ(host.executeGlobalFunction("missing"), 0);
    EXPECT_THAT(scripts.takeErrors(), ElementsAre(FieldsAre(_, 308, "missing")));

    // The userdata is garbage as soon as `f` returns, and its finaliser raises an error whenever
    // the collector gets to it.
    scripts.run(
        "function f() getmetatable(newproxy(true)).__gc = function() error('gc', 0) end end");
    host.executeGlobalFunction("f");
    // Lua shares equal strings, so the count makes each one new. Together they come to about 2 MB
    // of garbage, enough to set off the collector during a push, when no script is running.
    for (int count = 0; count < 20'000; ++count) {
        host.pushStringToLuaStack((std::string(100, 'x') + std::to_string(count)).c_str());
        host.cleanLuaStack();
    }
    EXPECT_THAT(scripts.takeErrors(), ElementsAre(FieldsAre(_, _, "gc")));
}

TEST_F(ScriptHost, ALoaderGoesSecondAndTheModulesAreThere) {
    // A copy is needed because the loader is inserted into the same table.
    scripts.run("before = {unpack(package.loaders)}");
    // A null loader adds nothing: the length grows from 5 to 6 by the second call alone. The old
    // second loader moves to place 3 and the old fifth to 6.
    host.addLuaLoader(nullptr);
    host.addLuaLoader([](lua_State*) { return 0; });
    EXPECT_EQ(
        scripts.run("local now = package.loaders "
                    "return #now, now[1] == before[1], now[3] == before[2], now[6] == before[5]"),
        "6,true,true,true");
    EXPECT_EQ(scripts.run("return require 'cjson' == cjson, require 'sqlite3' == sqlite3"),
              "true,true");
}

TEST_F(ScriptHost, StartingOverKeepsNoValueOfTheOldInterpreter) {
    scripts.setGlobal("node", node, "Node");
    ASSERT_TRUE(host.init());
    scripts.setGlobal("again", node, "Node");
    // The count of 1 is the fixture's own reference, so the old interpreter has kept none.
    EXPECT_EQ(scripts.run("return node, again:getRetainCount()"), "nil,1");
}

TEST_F(ScriptHost, ACallbackAllocatesNothingNatively) {
    // The node is handed to Lua before the measurement, so that its first push does not count.
    scripts.setGlobal("node", node, "Node");
    scripts.run("function commonFuncCallForTolua(_, _, n, v) n:setRotation(v) return 0 end");
    EXPECT_EQ(support::allocationsDuring([&] { host.executeNodeCallback(1, 2, node, 30); }), 0U);
    // Proves that the callback ran; a call that did nothing would allocate nothing either.
    EXPECT_EQ(node->getRotation(), 30);
}

}  // namespace
