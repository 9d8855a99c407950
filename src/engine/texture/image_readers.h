#pragma once

#include <string>

#include "engine/texture/image.h"

namespace engine {

// Each fills `image` with straight RGBA, or says why it cannot in `failure`.

bool readPng(ByteView file, Image& image, std::string& failure);
bool readJpeg(ByteView file, Image& image, std::string& failure);

/// Sizes the pixels for a picture that the file claims, unless it is not worth the memory.
bool allocatePixels(Image& image, unsigned width, unsigned height, std::string& failure);

}  // namespace engine
