/*
 * Keeps one stage and one script host for all benchmarks, each made on first use and never
 * destroyed, so their state carries over.
 */
#include "shared.h"

#include "engine/render/gl.h"

namespace bench {

support::Stage& stage() {
    static auto* const stage = new support::Stage(320, 480, 2);
    stage->scene->removeAllChildren(true);
    support::runFrames();
    return *stage;
}

void drawFrame() {
    support::runFrames();
    glFinish();
}

support::Scripts& scripts() {
    static auto* const scripts = new support::Scripts;
    return *scripts;
}

}  // namespace bench
