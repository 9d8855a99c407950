/*
 * Walks from one run of non-delimiters to the next: ",a,,b" split at "," appends "a" and "b".
 */
#include "util/strings.h"

void strSplit(std::string_view text, std::string_view delimiters,
              std::vector<std::string>& pieces) {
    std::size_t start = text.find_first_not_of(delimiters);
    while (start != text.npos) {
        const std::size_t end = text.find_first_of(delimiters, start);
        pieces.emplace_back(text.substr(start, end - start));
        // After the last piece `end` is npos, and so is this search, which ends the loop.
        start = text.find_first_not_of(delimiters, end);
    }
}
