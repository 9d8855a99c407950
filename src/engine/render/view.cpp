/*
 * Keeps the relation between design points and frame pixels: `setFrameSize` starts at one to one,
 * and `createForQX` then fits a design into that frame.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <cmath>

namespace engine {

View& View::instance() {
    static View view;
    return view;
}

void View::setFrameSize(int width, int height) {
    designSize = frameSize = {static_cast<float>(width), static_cast<float>(height)};
    viewport = {{}, frameSize};
    scale = 1;
    topOffset = 0;
}

float View::createForQX(int width, int height) {
    // Leaves the view unchanged and avoids dividing by zero.
    if (width == 0 || height == 0) return 1;
    designSize = {static_cast<float>(width), static_cast<float>(height)};
    // The smaller ratio makes both sides fit. A 320 by 480 design in a 1080 by 1920 frame gets
    // scale 3.375, a viewport of 1080 by 1620 and a `topOffset` of 300.
    scale = std::min(frameSize.width / designSize.width, frameSize.height / designSize.height);
    viewport = {{}, {std::trunc(scale * designSize.width), std::trunc(scale * designSize.height)}};
    topOffset = frameSize.height - viewport.size.height;
    return scale;
}

}  // namespace engine
