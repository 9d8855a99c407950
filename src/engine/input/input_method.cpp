#include "engine/input/input_method.h"

#include "platform/java_side.h"

namespace engine {

InputReceiver::~InputReceiver() {
    detachWithIME();
}

void InputReceiver::attachWithIME() {
    current = this;
    // Also when it is the receiver already: the player may have put the keyboard away.
    platform::java().setKeyboardShown(true);
}

void InputReceiver::detachWithIME() {
    if (current != this) return;
    current = nullptr;
    platform::java().setKeyboardShown(false);
}

}  // namespace engine
