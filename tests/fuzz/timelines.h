#pragma once

// What the two timeline fuzz targets share: once a file has loaded, every symbol it brought is made
// into a clip and played, as a script would after loading the libraries.

namespace fuzz {

/// The symbol library of the process, empty, with the clip factory running.
void startTimelines();
/// Plays the symbols that are loaded, a few frames, then lets go of them all.
void playLoadedSymbols();

}  // namespace fuzz
