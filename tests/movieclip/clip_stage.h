#pragma once

#include <functional>

#include "movieclip/library/texture_info_lib.h"
#include "movieclip/movie_clip_factory.h"
#include "support/assets.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/stage.h"
#include "support/timelines.h"

namespace support {

/// A stage with the factory running, and the 16-point pictures "red", "green" and "blue" in an
/// atlas that is not loaded yet.
class ClipStage : public testing::Test {
protected:
    ClipStage() {
        addAtlas("colors", {{"red", red}, {"green", green}, {"blue", blue}});
        listAtlas("colors.plist", {"red", "green", "blue"});
        vostrel::QXMovieClipFactory::init();
    }

    static void listAtlas(const std::string& name, const timelines::Texts& frames) {
        addAsset("textures.plist", timelines::toPlist({{name, {{"frames", frames}}}}));
        vostrel::QXTextureInfoLib::instance()->acceptOneFileKtDict("textures.plist");
    }

    /// A playing clip of the symbol, in the scene.
    vostrel::QXMovieClip* show(const std::string& name, engine::PointF position = {}) {
        return stage.add(vostrel::QXMovieClip::node(name), position);
    }

    /// Makes `action` the frame's native callback.
    static void onFrame(vostrel::QXMovieClip* clip, int frame, std::function<void()> action) {
        struct Target : engine::Object {
            void call(engine::Node*) { action(); }
            std::function<void()> action;
        };
        const auto target = engine::make<Target>();
        target->action = std::move(action);
        clip->setPlayCallbackAtFrame(frame, target, &Target::call);
    }

    static timelines::Fields named(const std::string& instanceName) {
        return {{"instanceName", instanceName}};
    }

    Stage stage;
};

}  // namespace support
