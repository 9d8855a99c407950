#pragma once

#include <string_view>

#include "platform/java_side.h"

namespace engine {

/// Tells the player something, without waiting for an answer.
inline void showMessageBox(std::string_view text, std::string_view title) {
    platform::java().showMessageBox(title, text);
}

}  // namespace engine
