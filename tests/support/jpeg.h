#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// After <cstdio>, which it needs.
#include <jpeglib.h>

#include "engine/core/color.h"

namespace support {

/// A square JPEG of one colour, given in the components of `given` and stored in `stored`.
std::string jpeg(unsigned side, J_COLOR_SPACE given, J_COLOR_SPACE stored,
                 const std::vector<JSAMPLE>& color, bool hasAdobeMarker = true);

/// A square JPEG in YCbCr under a JFIF header, whose RGB pixels `paint` gives, y down.
std::string jpeg(unsigned side, const std::function<engine::ColorRGB8(int, int)>& paint);

}  // namespace support
