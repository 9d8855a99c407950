#pragma once

#include <SDL.h>

#include <optional>
#include <string>

/// The surface that the game draws on, and its input. It lasts as long as the process. After a
/// failure, `SDL_GetError` says why.
class Window {
public:
    /// A headless window is an off-screen EGL surface, and needs no display.
    bool open(int width, int height, bool isHeadless);
    /// Destroys the GLES 1.1 context, if there is one, and makes a new one current.
    bool makeContext(bool waitsForDisplay);
    void present() { SDL_GL_SwapWindow(window); }
    SDL_Rect getBounds() const;

    /// The next thing that the player did, as a line of a play file, or "quit".
    std::optional<std::string> nextInput();

private:
    std::optional<std::string> describe(const SDL_Event& event);
    std::optional<std::string> setMinimised(bool value);

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool isMinimised = false;
};
