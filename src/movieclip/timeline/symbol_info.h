#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "movieclip/timeline/element_info.h"

namespace vostrel {

struct QXMovieClipKeyFrameInfo : QXBaseInfo {
    int startFrame = 0;
    /// The elements tween towards the key frame in force at this frame; -1 for no tween.
    int motionEndFrameIndex = -1;
    std::vector<std::unique_ptr<QXMovieClipElementInfo>> elements;
};

class QXMovieClipLayerInfo : public QXBaseInfo {
public:
    using KeyFrames = std::vector<std::unique_ptr<QXMovieClipKeyFrameInfo>>;

    void addKeyFrame(std::unique_ptr<QXMovieClipKeyFrameInfo> keyFrame);
    const KeyFrames& getKeyFrames() const { return keyFrames; }

    /// The last key frame that starts at or before `frame`. Null when there is none, and from
    /// `frameCount` on.
    const QXMovieClipKeyFrameInfo* getKeyFrameInfoByFrameIndex(int frame) const;

    int frameCount = 0;

private:
    struct Start {
        int frame;
        const QXMovieClipKeyFrameInfo* keyFrame;
    };

    KeyFrames keyFrames;
    /// Ascending, whatever the file's order: a key frame that a later one hides is left out.
    std::vector<Start> starts;
};

/// A symbol of the library. Whoever shows it holds it, and with it every info below.
struct QXMovieClipSymbolInfo : engine::Object, QXBaseInfo {
    int frameCount = 0;
    int frameRate = 0;
    std::vector<std::unique_ptr<QXMovieClipLayerInfo>> layers;  ///< The first is drawn on top.
};

}  // namespace vostrel
