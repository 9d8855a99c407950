#pragma once

#include <algorithm>
#include <map>

#include "movieclip/display/simple_sprite.h"
#include "ui/script/callbacks.h"

namespace vostrel {

/// A sprite that plays its symbol's frames in a loop while it is in the running scene, and calls
/// back at chosen frames. A frame number outside the symbol is ignored.
class QXMovieClip : public QXSimpleSprite {
public:
    using Selector = FuncCallFuncNDelegate::Member;

    using QXSimpleSprite::QXSimpleSprite;
    ~QXMovieClip() override;
    /// Null for a symbol that the library does not have.
    static QXMovieClip* node(const std::string& name) { return create<QXMovieClip>(name); }
    static QXMovieClip* node(int symbolId) { return create<QXMovieClip>(symbolId); }

    /// Shows the first frame, and plays if there are more.
    bool init() override;
    /// Shows a frame without making it the current one.
    void resetToFrame(int frame) override;
    void onEnter() override;

    // These four answer whether the clip plays now.

    bool play();
    bool stop();
    /// A clip that was playing already stays on the frame for two frames' time.
    bool gotoAndPlay(int frame);
    bool gotoAndStop(int frame);

    int getFrameLength() const { return symbolInfo ? symbolInfo->frameCount : 0; }
    int getCurrentFrameIndex() const { return currentFrameIndex; }
    void setCurrentFrameIndex(int frame);
    /// Going to the current frame runs no callback.
    void setCurrentFrameIndexWithCheckCall(int frame);

    /// Frames per second; 0 for the symbol's own rate.
    int getSelfInstanceFrameRate() const { return selfInstanceFrameRate; }
    void setSelfInstanceFrameRate(int rate) { selfInstanceFrameRate = rate; }

    // A frame has one callback at most, which runs with the frame shown. A function id of 0 or a
    // null target only clears. The clip takes over the ids, whether it stores them or not.

    void setLuaCallbackAtFrame(int frame, int targetId, int functionId);
    void setLuaEndCallback(int targetId, int functionId);
    void setPlayCallbackAtFrame(int frame, engine::Object* target, Selector selector);
    void setPlayEndCallback(engine::Object* target, Selector selector);
    bool checkAndClearCallAtFrame(int frame);
    /// If the frame has a callback: goes there, runs it and answers true.
    bool checkAndCallAtFrame(int frame);

    /// Lets time pass for this clip alone.
    void updateFrame(float elapsed);

    /// Has the scheduler advance all clips from now on, ahead of its other updates. Called again,
    /// it starts afresh: a clip that plays at that moment stays on its frame, though it still
    /// counts as playing, until it is stopped and played again.
    static void initMovieClipUpdateFrame();
    static void upateAllFrame(float elapsed);

private:
    class JustForQXMovieclipUpdateFrame;

    bool hasFrame(int frame) const { return frame >= 0 && frame < getFrameLength(); }
    int getLastFrame() const { return std::max(getFrameLength(), 0) - 1; }
    bool wantsTime() const { return isPlaying && getIsRunning(); }
    void skipDueFrames();
    void visitDueFrames();

    int selfInstanceFrameRate = 0;
    int currentFrameIndex = -1;
    float frameTimeAccumulator = 0;  ///< Frames that are due and not yet shown.
    bool isPlaying = false;
    unsigned registry = 0;  ///< The driver's registry that it entered when it last started to play.
    std::optional<std::size_t> driverSlot;
    std::map<int, engine::Ref<FuncCallFuncNDelegate>> playFrameCallbacks;
    std::map<int, engine::Ref<QXLuaFunctionDelegate>> luaFrameCallbacks;
};

}  // namespace vostrel
