#pragma once

#include <cstdio>
#include <string>
#include <vector>

// After <cstdio>, which it needs.
#include <jpeglib.h>

namespace support {

/// A square JPEG of one colour, given in the components of `given` and stored in `stored`.
std::string jpeg(unsigned side, J_COLOR_SPACE given, J_COLOR_SPACE stored,
                 const std::vector<JSAMPLE>& color, bool hasAdobeMarker = true);

}  // namespace support
