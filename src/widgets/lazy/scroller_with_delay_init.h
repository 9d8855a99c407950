#pragma once

#include <optional>

#include "ui/script/callbacks.h"
#include "widgets/layout/layout_with_delay_init.h"
#include "widgets/lazy/edge_index.h"

namespace vostrel {

/// The main list: a slot layout behind a clip, scrolled by its own physics, that asks its owner for
/// the node of a slot only when the slot comes near the view.
///
/// The *scroll distance* is the content's offset: it falls as a horizontal list goes forward, and
/// rises as a vertical one does. Each change sends `EVT_SCROLLER_MOVE`.
///
/// Listeners and callbacks may insert, remove, resize and scroll.
class QXScrollerWithDelayInit : public QXLayoutWithDelayInit {
public:
    enum ScrollState {
        SCROLL_STATE_IDLE = 100,
        SCROLL_STATE_MOVE_BY_SPEED,
        SCROLL_STATE_RETURN_FROM_BOUND,
        SCROLL_STATE_SPRINT,
        SCROLL_STATE_RETURN_TO_FIXED_INDEX,
    };

    /// How many drag steps are taken to make a second.
    static inline float fixedTimeInnerFactor = 60;
    // What a scroller starts with. A change reaches only those made afterwards.
    static inline float defaultDirectionTanTouchMove = 10000;
    static inline float maxSpeedDefault = 480;
    static inline float defaultFavFactorForFixedIndexMove = 0.5F;
    static inline float defaultLeastDistanceForTriggerTouchMove = 10;
    static inline float dampingDefault = 480;
    static inline float defaultReturnDuration = 0.6F;
    static inline float defaultLeastStartSpeedForSprintMove = 120;
    static inline float defaultSprintDuration = 0.2F;

    // Setting up: scroller_with_delay_init.cpp.

    static QXScrollerWithDelayInit* node(int type, float maxSize, float hGap, float vGap,
                                         float defaultWidth, float defaultHeight, int wrapMode = 1,
                                         int count = 0, bool touchEnable = false);
    using QXLayoutWithDelayInit::init;
    virtual bool init(int type, float maxSize, float hGap, float vGap, float defaultWidth,
                      float defaultHeight, int wrapMode, int count, bool touchEnable);
    /// Sets the clip, unless `rect` is all zeros, and fits the speeds to it.
    virtual bool setVisibleRect(const engine::RectF& rect, int x, int y, int bufferSize);

    /// What a finger hits where there is no slot.
    engine::Node* getPBgNodeForTouchHit() const { return bgNodeForTouchHit; }
    void setPBgNodeForTouchHit(engine::Node* node) { bgNodeForTouchHit = node; }
    /// Where the content lies at distance 0, from the next move on.
    float getOffsetX() const { return offsetX; }
    void setOffsetX(float value) { offsetX = value; }
    float getOffsetY() const { return offsetY; }
    void setOffsetY(float value) { offsetY = value; }

    // Where the slots are: geometry.cpp. `recompute` measures first, if anything has changed.

    /// The distance that brings a slot to the start. Without such a slot, the present distance.
    float getScrollDistanceFromIndex(int index);
    /// The nearest distance within the bounds, which `allowPass` widens by the overscroll.
    float getScrollDistanceNearestAndCanPassBoundCheck(float distance, bool recompute,
                                                       bool allowPass);
    /// The slot to rest on, or -1 without slots. With a `fav` of ±0.5 the nearer one wins; closer
    /// to 0, a positive one favours the earlier slot and a negative one the later.
    int getNextIndexWithFavFavAndAtFixedIndex(float distance, float fav);
    /// The slots wholly in view; the end is one past the last.
    int getLogicVisibleElementStartIndex(bool recompute);
    int getLogicVisibleElementEndIndex(bool recompute);

    // The render window, outside which nodes are hidden, and the requests: window.cpp.

    /// Requests the first empty slot near the view, and only that one, then moves the window.
    void checkAndRequestElements(bool recompute);
    using QXLayoutWithDelayInit::refresh;
    /// With `requestElements`, runs the check and settles on the nearest page.
    virtual void refresh(bool requestElements);
    /// Without this callback, `EVT_SCROLLER_DELAY_INIT_REQUIRE_ELEMENT` asks for a slot.
    void setLuaRequestElementCallback(int target, int handler);
    void setLuaElementInVisibleNotifyCallback(int target, int handler);
    virtual bool changeElementVisibleStatus(int index, engine::Node* element, bool visible);

    int getRenderStartIndex() const override { return renderWindow.first; }
    int getRenderEndIndex() const override { return renderWindow.last + 1; }
    void setNeedVisibleStartIndex(int index);
    void setNeedVisibleEndIndex(int index);
    void resetNeedVisibleStatus();
    /// How many more slots the window takes in at each end.
    int getBuffElementSize() const { return buffElementSize; }
    void setBuffElementSize(int value) { buffElementSize = value; }

    // Going somewhere: position.cpp.

    float getScrollDistance() const { return scrollDistance; }
    bool setScrollDistance(float distance);
    /// Jumps back within the bounds. False if the content is within them.
    bool checkArriveBoundAndLockScrollDistance(bool recompute, bool allowPass);
    int getScrollIndex() const { return scrollIndex; }
    /// Moves nothing. A new slot is told by `EVT_SCROLLER_DELAY_INIT_SCROLL_INDEX_CHANGE`.
    void setScrollIndex(int index);
    bool setToScrollIndex(int index, bool animated, bool recompute);
    /// Jumps to the slot to rest on.
    bool checkoutAtFixedIndex(float fav, bool unused = false);
    /// Sprints unless the slot is in view, leaving `offset` slots before it; -1 makes it the last.
    bool makeElementVisibleAtIndex(int index, int offset, bool recompute);
    bool getIsMustStopAtFxiedIndex() const { return isMustStopAtFxiedIndex; }
    /// Makes pages of the slots.
    void setIsMustStopAtFxiedIndex(bool value);

    // Moving by itself: motion.cpp. Each starter answers whether it started anything.

    ScrollState getScrollState() const { return scrollState; }
    bool checkAndStartMoveBySpeedWithDamping(float unused, bool clampSpeed);
    bool checkAndStartReturnFromBoundWhenNeed();
    bool checkAndStartReturnFromFixedIndex(float fav, bool unused = false);
    bool checkAndStartSprintByFixedIndex(int index, bool unused = false);
    bool checkAndStartSprintToScrollDistance(float distance, bool unused = false);
    void update(float elapsed) override;

    float getAllowMaxMoveSpeed() const { return allowMaxMoveSpeed; }
    void setAllowMaxMoveSpeed(float value) { allowMaxMoveSpeed = value; }
    float getBasicFavFactor() const { return basicFavFactor; }
    void setBasicFavFactor(float value) { basicFavFactor = value; }

    // The finger: touch.cpp.

    bool getIsScrollerTouchEnable() const { return isScrollerTouchEnable; }
    void setIsScrollerTouchEnable(bool value);
    void touchDown(QXEvent* event);
    void doSetTouchMoveBegin(QXEvent* event) { touchDown(event); }
    void touchMove(QXEvent* event);
    void touchUp(QXEvent* event);
    void touchRollIn(QXEvent* event);
    void touchRollOut(QXEvent* event) { touchUp(event); }

    float getLeastDistanceForStartMove() const { return leastDistanceForStartMove; }
    void setLeastDistanceForStartMove(float value) { leastDistanceForStartMove = value; }
    /// Whether a finger that slides in from outside takes hold of the list.
    bool getIsUseTouchMoveAsDown() const { return isUseTouchMoveAsDown; }
    void setIsUseTouchMoveAsDown(bool value) { isUseTouchMoveAsDown = value; }
    /// Whether a step counts only while its slant, across over along, is within the two limits.
    bool getIsEnableDirectionCheck() const { return isEnableDirectionCheck; }
    void setIsEnableDirectionCheck(bool value) { isEnableDirectionCheck = value; }
    float getAllowMinDirectionTanTouchMove() const { return allowMinDirectionTanTouchMove; }
    void setAllowMinDirectionTanTouchMove(float value) { allowMinDirectionTanTouchMove = value; }
    float getAllowMaxDirectionTanTouchMove() const { return allowMaxDirectionTanTouchMove; }
    void setAllowMaxDirectionTanTouchMove(float value) { allowMaxDirectionTanTouchMove = value; }
    /// Only kept for scripts.
    bool getIsAllowIgnoreScrollCheckWhenDrag() const { return isAllowIgnoreScrollCheckWhenDrag; }
    void setIsAllowIgnoreScrollCheckWhenDrag(bool on) { isAllowIgnoreScrollCheckWhenDrag = on; }

protected:
    int scrollIndex = -1;
    bool isMustStopAtFxiedIndex = false;

    // For a kind of scroller to tune.
    bool isAutoSpeedBySize = true;  ///< The next two, in lengths of the view, set the speeds.
    float maxSpeedSizeFactor = 3;
    float dampingSizeFactor = 1;
    float boundStartPadding = 0;
    float boundEndPadding = 0;
    float passBoundDistance = 80;  ///< How far a coast may overshoot.

private:
    /// Both ends belong to it.
    struct SlotRange {
        int first = 0;
        int last = 0;

        bool contains(int index) const { return index >= first && index <= last; }
        bool operator==(const SlotRange&) const = default;
    };

    static constexpr float nearestSlot = -0.5F;  ///< As a `fav`.

    void onMeasured() override;
    void completePositions(bool recompute = false);
    std::optional<engine::RectF> getViewOfSlots() const;
    float getSlotTravel(int index) const;
    std::optional<int> findSlotByDefaultSize(float travel) const;

    SlotRange getBufferedSlots();
    void requestFirstMissing(SlotRange slots);
    void callScript(QXLuaFunctionDelegate* callback, int index);
    void moveRenderWindow(SlotRange goal);
    void stepRenderWindow(SlotRange goal);

    void jumpToSlot(int index);

    void setScrollState(ScrollState state);
    bool startReturn(ScrollState state, float target);
    void startSprint(int index, float target);
    void finishSprint();
    void updateMoveByStartSpeedWithDamping(float elapsed);
    void updateReturingFromBound(float elapsed);
    void updateReturingFromFixedIndex(float elapsed) { updateReturingFromBound(elapsed); }
    void updateSprintingRun(float elapsed);

    bool isAllowedDirection(engine::PointF step) const;
    void settleOnPage(bool wasDragging);

    float scrollDistance = 0;
    float offsetX = 0;
    float offsetY = 0;
    engine::Ref<engine::Node> bgNodeForTouchHit;
    EdgeIndex slotStarts;
    EdgeIndex slotEnds;

    SlotRange renderWindow;
    std::optional<SlotRange> windowGoal;  ///< While the window is on its way.
    int slotBeingRequested = -1;
    int buffElementSize = 0;
    float lastRequestDistance = -2147483648.0F;  ///< Far off, so that the first move checks.
    engine::Ref<QXLuaFunctionDelegate> requestElementCallback;
    engine::Ref<QXLuaFunctionDelegate> elementInvisibleNotifyCallback;

    ScrollState scrollState = SCROLL_STATE_IDLE;
    float speed = 0;  ///< Of the scroll distance, per second.
    float damping = dampingDefault;
    float allowMaxMoveSpeed = maxSpeedDefault;
    float stateTimeLeft = 0;
    float returnStartDistance = 0;
    float returnTargetDistance = 0;
    float returnDuration = defaultReturnDuration;
    float basicFavFactor = defaultFavFactorForFixedIndexMove;
    float leastStartSpeedForSprintMove = defaultLeastStartSpeedForSprintMove;
    int sprintTargetIndex = -1;
    float sprintTargetDistance = 0;
    float sprintDuration = defaultSprintDuration;

    bool isScrollerTouchEnable = false;
    bool isTouching = false;
    bool isDragging = false;
    bool isUseTouchMoveAsDown = false;
    bool isEnableDirectionCheck = false;
    bool isAllowIgnoreScrollCheckWhenDrag = true;
    float leastDistanceForStartMove = defaultLeastDistanceForTriggerTouchMove;
    float pendingDragDistance = 0;
    float allowMinDirectionTanTouchMove = -defaultDirectionTanTouchMove;
    float allowMaxDirectionTanTouchMove = defaultDirectionTanTouchMove;
};

}  // namespace vostrel
