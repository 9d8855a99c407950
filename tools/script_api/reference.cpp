#include "reference.h"

#include <sstream>
#include <string>
#include <variant>

#include "binding/core/api.h"

namespace {

using namespace binding;

constexpr const char* preface = R"(# The script API

Every class, function, variable and constant that scripts can reach, as the binding's tables
define them. `build/bin/ulvo-script-api` writes this page from those tables, and a test fails when
the page is out of date. [scripting.md](scripting.md) tells how to use them.

How to read an entry:

- `:name(...)` is a method, called with a colon on an object. `Class:name(...)` is called with a
  colon on the class table. `Class(...)` calls the class table itself.
- An argument is a `number`, a `boolean` or a `string`, which never fail to convert; an object or
  a value of a named type, which must be one of that type or of a type based on it, and not nil
  unless it says "or nil"; a `function`, a `target` (the `self` of a callback; a number means
  none), an `event`, or a `handler` (a function kept until native code lets go of it); or a
  `userdata`. `= v` is the value that an omitted argument takes.
- "taken" marks an object whose ownership passes to native code. "changed in place" marks a value
  that the call may write to.
- After the arrow comes what the call answers: an object, nil when there is none; "a new one that
  the script owns", which the collector destroys; "a new one to `delete`", which the script must
  delete unless it hands it to a native owner; "a copy", which the script owns. "Then the strings"
  means that the final text of each string argument is answered after the result, in order.
- A name that is listed more than once is overloaded: the variants are tried from the last listed
  to the first, and the first that the arguments fit runs.
- Reference-counted objects are tracked: when one dies, its script value is emptied, and calling a
  method on it raises an error.
)";

std::string code(const std::string& text) {
    return "`" + text + "`";
}

std::string number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string defaultText(const Default& fallback) {
    struct {
        std::string operator()(std::nullptr_t) const { return "nil"; }
        std::string operator()(bool value) const { return value ? "true" : "false"; }
        std::string operator()(double value) const { return number(value); }
        std::string operator()(const std::string& value) const { return "\"" + value + "\""; }
    } const visitor;
    return std::visit(visitor, fallback);
}

std::string typeName(const Parameter& parameter) {
    return parameter.type ? parameter.type->name : "?";
}

std::string argumentText(const Parameter& parameter) {
    std::string text = [&]() -> std::string {
        switch (parameter.kind) {
            case Kind::none: return "";
            case Kind::number: return "number";
            case Kind::boolean: return "boolean";
            case Kind::string: return "string";
            case Kind::object: return typeName(parameter) + (parameter.acceptsNil ? " or nil" : "");
            case Kind::takenObject: return typeName(parameter) + ", taken";
            case Kind::value: return typeName(parameter);
            case Kind::inOutValue: return typeName(parameter) + ", changed in place";
            case Kind::rawPointer: return "userdata";
            case Kind::function: return "function";
            case Kind::target: return "target";
            case Kind::event: return "event";
            case Kind::handler: return "handler";
        }
        return "";
    }();
    if (parameter.fallback) text += " = " + defaultText(*parameter.fallback);
    return text;
}

std::string argumentsText(const Entry& entry) {
    std::string text;
    for (const Parameter& parameter : entry.parameters) {
        if (!text.empty()) text += ", ";
        text += argumentText(parameter);
    }
    return text;
}

std::string resultText(const Entry& entry) {
    const Parameter& result = entry.result;
    std::string text = [&]() -> std::string {
        if (!result.type) return argumentText(result);
        const std::string name = code(typeName(result));
        switch (entry.making) {
            case Entry::Making::collected: return name + ", a new one that the script owns";
            case Entry::Making::held: return name + ", a new one to `delete`";
            case Entry::Making::nothing:
                return result.kind == Kind::value ? name + ", a copy" : name;
        }
        return name;
    }();
    if (entry.echoes) text += text.empty() ? "the strings" : ", then the strings";
    return text.empty() ? "" : " → " + text;
}

std::string callText(const Entry& entry) {
    const std::string arguments = "(" + argumentsText(entry) + ")";
    switch (entry.role) {
        case Entry::Role::method: return ":" + entry.name + arguments;
        case Entry::Role::global: return entry.name + arguments;
        case Entry::Role::classFunction:
            if (entry.name == ".call") return entry.owner->name + arguments;
            return entry.owner->name + ":" + entry.name + arguments;
    }
    return "";
}

void writeVariable(std::ostream& out, const Variable& variable) {
    const Entry& getter = variable.getter;
    const std::string name = getter.role == Entry::Role::classFunction
                                 ? getter.owner->name + "." + getter.name
                                 : "." + getter.name;
    out << "- " << code(name) << ": " << resultText(getter).substr(std::string(" → ").size());
    out << (variable.setter ? "" : ", read-only") << "\n";
}

void writeClass(std::ostream& out, const Class& described) {
    const Type& type = *described.type;
    out << "\n### " << type.name << "\n\n";
    std::string traits;
    if (type.base) traits += "Based on " + code(type.base->name) + ". ";
    if (type.fromObject) traits += "Reference-counted. ";
    if (type.hasCollector) traits += "Scripts may own its objects. ";
    if (!traits.empty()) out << traits.substr(0, traits.size() - 1) << "\n\n";
    for (const Entry& entry : described.functions) {
        out << "- " << code(callText(entry)) << resultText(entry) << "\n";
    }
    for (const Variable& variable : described.variables) writeVariable(out, variable);
    if (described.functions.empty() && described.variables.empty()) out << "No entries.\n";
}

void writeHalf(std::ostream& out, const char* title, const char* about, const Api& api) {
    out << "\n## " << title << "\n\n" << about << "\n";
    for (const Class& described : api.getClasses()) writeClass(out, described);

    if (!api.getOpaqueTypes().empty()) {
        out << "\n### Types without a class\n\nScripts can only keep their objects and pass them "
               "back.\n\n";
        for (const Type* type : api.getOpaqueTypes()) out << "- " << code(type->name) << "\n";
    }
    if (!api.getGlobals().empty()) {
        out << "\n### Global functions\n\n";
        for (const Entry& entry : api.getGlobals()) {
            out << "- " << code(callText(entry)) << resultText(entry) << "\n";
        }
    }
    if (!api.getConstants().empty()) {
        out << "\n### Constants\n\n| name | value |\n|---|---|\n";
        for (const auto& [name, value] : api.getConstants()) {
            out << "| " << code(name) << " | " << number(value) << " |\n";
        }
    }
}

}  // namespace

void writeReference(std::ostream& out, const Api& engine, const Api& game) {
    out << preface;
    writeHalf(out, "The engine",
              "The small 2D engine under the framework: values, nodes, sprites, actions and the "
              "director.",
              engine);
    writeHalf(out, "The game",
              "The framework, the services, the network and the bridges to the Java side.", game);
}
