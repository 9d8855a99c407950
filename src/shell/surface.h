#pragma once

struct DesignSize {
    int width = 0;
    int height = 0;

    bool operator==(const DesignSize&) const = default;
};

/// The window in points for a surface in pixels: 320 wide on a phone's shape, and wider on a
/// surface that is squatter than 2:3.
DesignSize designSizeFor(int width, int height);

/// The Java side has made a GL context. The first launches the game; any later one replaces a lost
/// one, and gets the textures back.
void surfaceCreated(int width, int height);
