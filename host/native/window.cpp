/*
 * Opens an SDL window with a GLES 1.1 context and turns SDL's events into lines of text. open()
 * must succeed before makeContext(), and that before present(). nextInput() takes events from
 * SDL's queue and passes each to describe(), which drops those without a meaning for the game.
 */
#include "window.h"

#include <utility>

namespace {

// A press at (120, 80) becomes "down 0 120 80".
std::string touchLine(const std::string& phase, int x, int y) {
    return phase + " 0 " + std::to_string(x) + ' ' + std::to_string(y);
}

/// Without a display, SDL settles for a driver that shows nothing.
bool isOnScreen() {
    // Needs a successful SDL_Init: before it the driver's name is null, from which no string can
    // be made.
    const std::string driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

}  // namespace

bool Window::open(int width, int height, bool isHeadless) {
    // SDL reads the driver hint in SDL_Init, so it has to be set first. The override priority lets
    // it win over an SDL_VIDEODRIVER in the environment.
    if (isHeadless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");   // Signals are the JVM's.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");  // The library asks EGL for extensions.
    // The click that brings the window to the front also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    if (!isHeadless && !isOnScreen()) {
        SDL_SetError("there is no display (try --headless)");
        return false;
    }

    // The attributes must be set before the window is created, as SDL chooses its pixel format by
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window = SDL_CreateWindow("Ulvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL);
    SDL_StartTextInput();
    return window != nullptr;
}

bool Window::makeContext(bool waitsForDisplay) {
    // Textures and other objects of the old context are lost with it and must be loaded again.
    if (context) SDL_GL_DeleteContext(context);
    context = SDL_GL_CreateContext(window);
    // The interval belongs to the current context, so it is set after each creation. With 1,
    // present() waits for the display's refresh.
    if (context) SDL_GL_SetSwapInterval(waitsForDisplay ? 1 : 0);
    return context != nullptr;
}

SDL_Rect Window::getBounds() const {
    SDL_Rect bounds{};
    SDL_GetWindowPosition(window, &bounds.x, &bounds.y);
    SDL_GetWindowSize(window, &bounds.w, &bounds.h);
    return bounds;
}

std::optional<std::string> Window::nextInput() {
    // Goes on past events that give no line, so an empty answer means an empty queue.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto line = describe(event)) return line;
    }
    return {};
}

std::optional<std::string> Window::describe(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return {};
            return touchLine(event.button.state == SDL_PRESSED ? "down" : "up", event.button.x,
                             event.button.y);
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is held, as a finger that does not touch
            // reports nothing.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return {};
            return touchLine("move", event.motion.x, event.motion.y);
        case SDL_TEXTINPUT: return std::string("type ") + event.text.text;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) return "backspace";
            // Return and backspace bring no SDL_TEXTINPUT event, so their lines are made from the
            // key.
            if (event.key.keysym.sym == SDLK_RETURN) return "type \n";
            return {};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return setMinimised(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) return setMinimised(false);
            return {};
        case SDL_QUIT: return "quit";
        default: return {};
    }
}

std::optional<std::string> Window::setMinimised(bool value) {
    // Only a change gives a line. SDL also reports "restored" after a maximised window shrinks,
    // which must not give a "resume" without a "pause".
    if (std::exchange(isMinimised, value) == value) return {};
    return isMinimised ? "pause" : "resume";
}
