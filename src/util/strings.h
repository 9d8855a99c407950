#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Appends the runs of `text` that hold none of the delimiter characters. No piece is empty.
void strSplit(std::string_view text, std::string_view delimiters, std::vector<std::string>& pieces);

/// What C makes of the text.
inline std::string_view untilFirstZero(std::string_view text) {
    return text.substr(0, text.find('\0'));
}
