#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "binding/core/type.h"

// The script API as data: what the tables build, and what calls, tests and the reference read.
namespace binding {

class Call;

enum class Kind {
    none,
    number,
    boolean,
    string,
    object,
    takenObject,  ///< Passes from the script to a native owner.
    value,        ///< Copied: from the script's own, or into a new one that the script owns.
    inOutValue,
    rawPointer,
    function,
    target,
    event,
    handler,
};

using Default = std::variant<std::nullptr_t, bool, double, std::string>;

/// An argument or a result.
struct Parameter {
    Kind kind = Kind::none;
    const Type* type = nullptr;  ///< Of objects and values.
    bool acceptsNil = false;
    std::optional<Default> fallback;
};

/// One variant of a function, or one half of a variable.
struct Entry {
    enum class Role { method, classFunction, global };
    /// What the script gets of a reference-counted or newly made result.
    enum class Making { nothing, held, collected };

    std::string name;
    Role role = Role::global;
    const Type* owner = nullptr;
    std::vector<Parameter> parameters;
    Parameter result;
    bool echoes = false;  ///< Every string parameter is answered after the result.
    bool isAccessor = false;
    Making making = Making::nothing;
    const Entry* previous = nullptr;  ///< The variant to fall back to.

    void (*run)(Call&) = nullptr;
    std::shared_ptr<const void> callable;
};

struct Variable {
    Entry getter;
    std::optional<Entry> setter;
};

struct Class {
    const Type* type = nullptr;
    std::deque<Entry> functions;
    std::deque<Variable> variables;
};

struct Constant {
    std::string name;
    double value = 0;
};

}  // namespace binding
