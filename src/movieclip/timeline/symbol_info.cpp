/*
 * Indexes a layer's key frames by start as they are added, so that a lookup by frame is a binary
 * search.
 */
#include "movieclip/timeline/symbol_info.h"

#include <algorithm>

namespace vostrel {

// Starts of 0, 5 and 10 followed by another 5 leave 0 and the new 5.
void QXMovieClipLayerInfo::addKeyFrame(std::unique_ptr<QXMovieClipKeyFrameInfo> keyFrame) {
    while (!starts.empty() && starts.back().frame >= keyFrame->startFrame) starts.pop_back();
    starts.push_back({keyFrame->startFrame, keyFrame.get()});
    keyFrames.push_back(std::move(keyFrame));
}

const QXMovieClipKeyFrameInfo* QXMovieClipLayerInfo::getKeyFrameInfoByFrameIndex(int frame) const {
    if (frame >= frameCount) return nullptr;
    const auto next = std::ranges::upper_bound(starts, frame, {}, &Start::frame);
    return next == starts.begin() ? nullptr : std::prev(next)->keyFrame;
}

}  // namespace vostrel
