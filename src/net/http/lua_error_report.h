#pragma once

#include <string>

/// Tells the error tracker of a failed script call, and waits for nothing. GL thread only.
void postLuaErrorReport(const std::string& functionName, const std::string& message);
