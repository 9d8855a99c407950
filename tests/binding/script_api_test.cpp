/*
 * Checks the tables that describe the script API, without running a script. One test pins the
 * totals of the game's half, and the other walks both halves to see that the types they refer to
 * have names.
 */
#include "binding/script_api.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "binding/core/api.h"

namespace {

using namespace binding;

// The totals are exact, so adding or removing a binding means changing the number here too.
TEST(ScriptApi, TheGamesHalfIsComplete) {
    std::size_t functions = 0, calls = 0, variables = 0, collectors = 0;
    for (const Class& described : gameApi().getClasses()) {
        functions += described.functions.size();
        calls += std::ranges::count(described.functions, ".call", &Entry::name);
        variables += described.variables.size();
        // The flag adds 1 for a class with a collector and 0 for one without.
        collectors += described.type->hasCollector;
    }
    EXPECT_EQ(gameApi().getClasses().size(), 62U);
    EXPECT_EQ(functions, 612U);
    EXPECT_EQ(calls, 35U);
    EXPECT_EQ(variables, 100U);
    EXPECT_EQ(collectors, 24U);
    EXPECT_EQ(gameApi().getConstants().size(), 26U);
    EXPECT_EQ(gameApi().getGlobals().size(), 5U);
}

void expectNamedTypes(const Entry& entry) {
    std::vector<Parameter> parameters = entry.parameters;
    // The result is described by a Parameter as well, so it joins a copy of the list and gets the
    // same check.
    parameters.push_back(entry.result);
    for (const Parameter& parameter : parameters) {
        if (parameter.type) {
            EXPECT_NE(parameter.type->name, "") << entry.name;
        }
    }
}

TEST(ScriptApi, EveryTypeThatAnEntryUsesHasAName) {
    for (const Api* api : {&engineApi(), &gameApi()}) {
        for (const Entry& entry : api->getGlobals()) expectNamedTypes(entry);
        // This unpacking names every member of Class, so a new member there must be added here.
        for (const auto& [type, functions, variables] : api->getClasses()) {
            SCOPED_TRACE(type->name);
            EXPECT_NE(type->getRoot().name, "");
            for (const Entry& entry : functions) expectNamedTypes(entry);
            for (const Variable& variable : variables) expectNamedTypes(variable.getter);
        }
    }
}

}  // namespace
