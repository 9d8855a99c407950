#pragma once

#include <vector>

#include "movieclip/display/movie_clip.h"

namespace vostrel {

/// The one update that advances all clips. Its registry is the clips that started to play while it
/// drove; of those it walks only the ones that play in the running scene, so a frame costs nothing
/// for the others.
class QXMovieClip::JustForQXMovieclipUpdateFrame : public engine::Object {
public:
    /// The longest time that a clip is handed at once.
    static constexpr float minInnerTime = 1.0F / 60;

    JustForQXMovieclipUpdateFrame();

    /// The driver now, made on first use and scheduled only by `restart`.
    static JustForQXMovieclipUpdateFrame& instance();
    /// Schedules a new driver with an empty registry in place of the one before, which stops at
    /// once, even in the middle of its own pass.
    static void restart();

    void update(float elapsed) override;

    /// Takes the clip into the registry, for it has just started to play.
    void enter(QXMovieClip& clip) const { clip.registry = registry; }
    /// A clip of the registry is advanced from the next pass on, until it stops or leaves the
    /// scene. Any other clip is not.
    void enlist(QXMovieClip& clip);
    /// For a clip that is being destroyed.
    void forget(const QXMovieClip& clip);

private:
    static engine::Ref<JustForQXMovieclipUpdateFrame>& current();

    void retire();
    void dropIdleClips();

    /// Numbers the registries from 1, so that a clip tells this one from those before it.
    const unsigned registry;
    bool isRetired = false;
    /// Each clip knows its slot. A slot is emptied at any time, but removed only between passes.
    std::vector<QXMovieClip*> clips;
};

}  // namespace vostrel
