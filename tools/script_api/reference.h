#pragma once

#include <ostream>

namespace binding {
class Api;
}

/// Writes the reference of the whole script API in Markdown: both halves, class by class in the
/// order of registration, every variant of an overloaded name in the order that it was defined.
void writeReference(std::ostream& out, const binding::Api& engine, const binding::Api& game);
