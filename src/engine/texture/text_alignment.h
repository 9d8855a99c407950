#pragma once

namespace engine {

/// Where text lies along one axis of its box. Used vertically, `left` is the top.
enum class LabelAlignment { left = 0, center = 1, right = 2 };

/// Where the Java side's renderer puts text in its box.
enum class BitmapTextAlign {
    topLeft = 0x11,
    topRight = 0x12,
    top = 0x13,
    bottomLeft = 0x21,
    bottomRight = 0x22,
    bottom = 0x23,
    left = 0x31,
    right = 0x32,
    center = 0x33,
};

}  // namespace engine
