/*
 * Keeps what was typed in `inputText`, apart from the text on show, and passes each edit through
 * `setString`, which displays the input or, when that is empty, the placeholder.
 */
#include "engine/text/text_field.h"

#include <algorithm>
#include <functional>

#include "engine/text/utf8.h"

namespace engine {

void TextField::setString(const char* text) {
    inputText = text ? text : "";
    showText(inputText.empty() ? placeHolder : inputText);
}

int TextField::getCharCount() const {
    return static_cast<int>(std::ranges::count_if(inputText, std::not_fn(isContinuationByte)));
}

void TextField::setPlaceHolder(const char* text) {
    placeHolder = text ? text : "";
    if (inputText.empty()) showText(placeHolder);
}

void TextField::insertText(std::string_view text) {
    // Without a line feed `find` gives npos, and `substr` then takes the whole text.
    const std::string_view line = text.substr(0, text.find('\n'));
    if (!line.empty()) setString((inputText + std::string(line)).c_str());
    if (line.size() < text.size()) detachWithIME();
}

void TextField::deleteBackward() {
    if (inputText.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a two-byte "é" goes whole.
    std::size_t last = inputText.size() - 1;
    while (last > 0 && isContinuationByte(inputText[last])) --last;

    const std::string kept = inputText.substr(0, last);
    if (delegate && delegate->vetoesDeletion(*this, inputText.substr(last))) return;
    setString(kept.c_str());
}

}  // namespace engine
