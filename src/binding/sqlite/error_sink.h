#pragma once

#include <string>

namespace binding::sqlite {

/// Where the failure of a hook or a handler goes, since the statement that ran it goes on. The
/// operation is the name of the method that set it.
using ErrorSink = void (*)(void* context, const char* operation, const std::string& message);
void setErrorSink(ErrorSink sink, void* context);

}  // namespace binding::sqlite
