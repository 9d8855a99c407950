#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/view.h"
#include "engine/scene/layer.h"

namespace engine {

/// Runs the frame: time for the scheduler, the running scene drawn, the release pool cleared.
class Director {
public:
    /// Scenes are flat, so both projections draw the same picture.
    enum class Projection { twoDimensional = 0, threeDimensional = 1 };
    enum class Orientation { portrait = 0, portraitUpsideDown, landscapeLeft, landscapeRight };

    /// What the application asks of the display. The Java side owns the window, so these are only
    /// kept.
    struct DisplaySettings {
        Projection projection = Projection::threeDimensional;
        Orientation orientation = Orientation::portrait;
        bool isHighResolutionMode = false;
        bool showsFrameRate = false;
    };

    static Director& instance();

    /// Null until the surface exists.
    View* getView() const { return view; }
    void setView(View* value);
    /// In points.
    SizeF getWindowSize() const { return View::instance().getWindowSize(); }
    /// Pixels of content to the point.
    float getContentScaleFactor() const { return contentScale(); }
    void setContentScaleFactor(float factor) { View::instance().setContentScale(factor); }
    /// From view points (y down) to world points (y up).
    PointF convertToGL(PointF point) const { return {point.x, getWindowSize().height - point.y}; }
    double getAnimationInterval() const { return animationInterval; }
    void setAnimationInterval(double seconds);

    /// The scene takes over at the start of the next frame, and the one before it is cleaned up.
    void runScene(Scene* scene) { nextScene = scene; }
    Scene* getRunningScene() const { return runningScene; }

    /// One frame, at a time stamp from a steady clock. No time passes in the first frame, nor in
    /// the first after a pause.
    void mainLoop(std::int64_t nanoseconds);
    /// One frame in which `elapsed` seconds pass.
    void runFrame(float elapsed);
    /// Draws the running scene as it stands.
    void drawScene();

    /// A paused director draws, but no time passes.
    void pause() { isPaused = true; }
    void resume();
    bool getIsPaused() const { return isPaused; }

    /// Sets the GL state that drawing relies on, as a new context needs.
    void setGLDefaultValues();
    /// Drops the fonts, atlases and textures that nothing uses.
    void purgeCachedData();

    DisplaySettings display;

private:
    void switchScene();

    View* view = nullptr;
    Ref<Scene> runningScene;
    Ref<Scene> nextScene;
    std::optional<std::int64_t> lastFrameTime;
    double animationInterval = 1.0 / 60;
    bool isPaused = false;
};

}  // namespace engine
