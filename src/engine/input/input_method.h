#pragma once

#include <string_view>

namespace engine {

/// Something that the player can type into.
class InputReceiver {
public:
    virtual ~InputReceiver();

    /// Makes this the receiver, in place of any other, and shows the keyboard.
    void attachWithIME();
    /// Hides the keyboard, if this is the receiver.
    void detachWithIME();

    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;

    /// Where the Java side's key input goes; null when nothing is attached.
    static InputReceiver* attached() { return current; }

private:
    static inline InputReceiver* current = nullptr;
};

}  // namespace engine
