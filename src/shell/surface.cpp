/*
 * Turns a new surface into a view and launches the game on it, or reloads the textures if the
 * director already has a view. `surfaceCreated` creates the view from the size that
 * `designSizeFor` works out, and the scale it gets back converts the frame into points for
 * `AppInformation`. The view is handed to the director before the launch.
 */
#include "shell/surface.h"

#include "engine/core/numbers.h"
#include "engine/scene/director.h"
#include "services/app_information.h"
#include "shell/launch_delegate.h"
#include "shell/texture_reloader.h"

using engine::saturate;

// Layouts depend on the exact results, so each step keeps its precision.
DesignSize designSizeFor(int width, int height) {
    // Also keeps a width of 0 out of the division below.
    if (width < 1 || height < 1) return {};
    const auto pixelsWide = static_cast<float>(width);
    const auto pixelsHigh = static_cast<float>(height);
    const auto scale = static_cast<float>(width / 320.0);
    const auto shape = static_cast<float>(static_cast<double>(height) / width);
    // 640 by 960 has a scale of 2 and a shape of exactly 1.5, which gives 320 by 480.
    if (shape >= 1.5F) return {320, saturate(pixelsHigh / scale)};

    // 640 by 800 gives (800 - 160) / 400 = 1.6, and so 400 by 500.
    const auto squatScale = static_cast<float>((height - 80.0 * scale) / 400);
    // From 4:1 on the formula leaves no room at all, and the least height stands in for it.
    const float usable = squatScale > 0 ? squatScale : pixelsHigh / 480;
    // At 1280 by 240 the formula is negative, so 240 / 480 = 0.5 is used, which gives 2560 by 480.
    return {saturate(pixelsWide / usable), saturate(pixelsHigh / usable)};
}

void surfaceCreated(int width, int height) {
    engine::Director& director = engine::Director::instance();
    if (director.getView()) return QXTextureReloader::run();

    engine::View& view = engine::View::instance();
    view.setFrameSize(width, height);
    const DesignSize design = designSizeFor(width, height);
    const float scale = view.createForQX(design.width, design.height);
    const engine::SizeF frame = view.getFrameSize() / scale;
    AppInformation::getInstance()->setOriginScreenWidthAndHeight(frame.width, frame.height, scale,
                                                                 scale);
    director.setView(&view);

    static auto* const delegate = new LaunchDelegate;
    delegate->run();
}
