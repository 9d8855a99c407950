#pragma once

#include "support/scripts.h"
#include "support/stage.h"

namespace bench {

/// The stage of the whole program: a frame of 640 by 960 pixels showing 320 by 480 points. Each
/// call empties its scene for the caller.
support::Stage& stage();

/// Lets a frame of 1/60 s pass on the stage, and waits until the driver has drawn it.
void drawFrame();

/// Makes the clips that the benchmarks of clips time, before the others leave the heap in pieces.
void makeTimedClips();

/// The script host of the whole program, with the tests' conventions loaded.
support::Scripts& scripts();

}  // namespace bench
