#include "binding/core/entry_builder.h"

#include <cstdlib>

#include "platform/log.h"

namespace binding {
namespace {

/// A slip in a table shows the first time any test opens the API.
void require(bool isMet, const char* rule) {
    if (isMet) return;
    platform::log("binding table: %s", rule);
    std::abort();
}

}  // namespace

void Defaults::applyTo(Entry& entry) const {
    require(values.size() <= entry.parameters.size(), "more defaults than parameters");
    auto parameter = entry.parameters.end() - std::ssize(values);
    for (const Default& value : values) {
        require(!parameter->type || parameter->kind == Kind::object, "a value has no default");
        parameter->fallback = value;
        parameter->acceptsNil = parameter->kind == Kind::object;
        ++parameter;
    }
}

void OrNil::applyTo(Entry& entry) const {
    for (const int position : positions) {
        require(position >= 1 && position <= std::ssize(entry.parameters) &&
                    entry.parameters[position - 1].kind == Kind::object,
                "OrNil names no object parameter");
        entry.parameters[position - 1].acceptsNil = true;
    }
}

Entry detail::makeEntry(std::initializer_list<Parameter (*)()> resultAndParameters,
                        void (*run)(Call&), const void* callable, void (*destroy)(const void*)) {
    Entry entry{.run = run, .callable = {callable, destroy}};
    auto describe = resultAndParameters.begin();
    entry.result = (*describe++)();
    if (entry.result.kind == Kind::inOutValue || entry.result.kind == Kind::takenObject) {
        entry.result.kind = Kind::object;
    }
    for (; describe != resultAndParameters.end(); ++describe) {
        const Parameter parameter = (*describe)();
        if (parameter.kind != Kind::none) {
            entry.parameters.push_back(parameter);
        } else {
            require(describe + 1 == resultAndParameters.end(), "the state comes last");
        }
    }
    return entry;
}

}  // namespace binding
