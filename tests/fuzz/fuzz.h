#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/color.h"
#include "platform/bytes.h"
#include "support/stage.h"

// Each fuzz target defines this entry. libFuzzer calls it, or replay.cpp with stored inputs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

/// Resolves names in the package and keeps the log files in the scratch folder, for targets that
/// need no stage. Once is enough; more calls do nothing.
void resolveNames();

/// A small running scene on the real renderer, with the package resolving names, made on first use
/// and kept for the whole run.
support::Stage& stage();

/// Puts a picture of one colour into the package, once for each name.
void addPicture(const std::string& name, int width, int height, engine::ColorRGBA8 color);

/// Lets a few frames pass, then takes everything off the scene and lets the release pool empty,
/// so that one input leaves nothing behind for the next.
void playAndClear(int frames = 3);

/// The input cut at its first line that holds only "----", for targets that take two files.
std::pair<std::string_view, std::string_view> split(std::string_view input);

}  // namespace fuzz
