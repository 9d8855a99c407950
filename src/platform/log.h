#pragma once

#include <cstdarg>
#include <string>

namespace platform {

/// Writes one line to the platform log, which is standard error. Safe on any thread.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// `printf` into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* format, std::va_list arguments);

}  // namespace platform
