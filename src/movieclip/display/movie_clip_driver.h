#pragma once

#include <vector>

#include "movieclip/display/movie_clip.h"

namespace vostrel {

/// The one update that advances all clips. It knows only those that play in the running scene, so
/// a frame costs nothing for the others.
class QXMovieClip::JustForQXMovieclipUpdateFrame : public engine::Object {
public:
    /// The longest time that a clip is handed at once.
    static constexpr float minInnerTime = 1.0F / 60;

    static JustForQXMovieclipUpdateFrame& instance();

    /// Joins the scheduler. Asking again changes nothing.
    void start();
    void update(float elapsed) override;

    /// The clip is advanced from the next pass on, until it stops or leaves the scene.
    void enlist(QXMovieClip& clip);
    /// For a clip that is being destroyed.
    void forget(const QXMovieClip& clip);

private:
    void dropIdleClips();

    /// Each clip knows its slot. A slot is emptied at any time, but removed only between passes.
    std::vector<QXMovieClip*> clips;
};

}  // namespace vostrel
