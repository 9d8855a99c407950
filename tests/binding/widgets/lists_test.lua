local function xy(point) return { point.x, point.y } end

local function box(width, height)
    local node = Node:create()
    node:setContentSize(SizeF(width, height))
    return node
end

local function arrayOf(count, make)
    local array = Array:create()
    for _ = 1, count do array:add(make(50, 50)) end
    return array
end

local function listen(sender, name, listener)
    QXObjectEventDispathcerCenter:instance():createOrGetEventDispatcherByNode(sender)
        :addEventListenerScript(InitStaticInt:getEventTypeFromStr(name), 0, listener, 0)
end

--- A column of slots 50 high, four of them in view.
local function column(count, isFilled)
    local list = QXVerSingleColScroller:node(0, count)
    list:setVisibleRect(RectF(0, 0, 320, 200), 0, 0, 0)
    list:setDefaultElementWidth(320)
    list:setDefaultElementHeight(50)
    for slot = 0, isFilled and count - 1 or -1 do list:insertElement(box(320, 50), slot) end
    Test.scene:addChild(list)
    return list
end

local function shownSlots(list)
    local slots = {}
    for slot = 0, list:getElementCount() - 1 do
        local node = list:getActualElement(slot)
        if node and node:getIsVisible() then slots[#slots + 1] = slot end
    end
    return slots
end

function Case.LayoutsAppendAndWaitForARefreshByDefault()
    local flow, last = QXLayoutBase:node(2, 100, 5, 5), box(50, 50)
    flow:insertElementArr(arrayOf(2, box))
    flow:insertElement(last)
    Expect.equal(flow:getChildrenCount(), 0)
    flow:refresh()
    Expect.equal(xy(last:getPosition()), { 0, -105 })
    Expect.equal(QXLayoutBase:node(1, 300, 5, 5, 2, nil):getElementCount(), 0)

    local slots = QXLayoutWithDelayInit:node(1, 300, 5, 5, 40, 40, 1, 9)
    QXLayoutBase.insertElement(slots, last, 3)
    Expect.equal(slots:getElementMaxCount(), 4)
    Expect.equal({ slots:removeElement(last, false, true), slots:getElementCount() }, { true, 3 })
    Expect.error("insertElement", slots.insertElement, slots, nil, 0)
end

function Case.EveryFormOfTheGridScrollerWorks()
    local clip = RectF(0, 0, 100, 100)
    for _, make in ipairs({ QXScroller.new, QXScroller.new_local, QXScroller.node }) do
        local items = arrayOf(5, box)
        local short = make(QXScroller, nil, clip)
        local full = make(QXScroller, items, clip, false, 2, 1, 50, 50, 3, 4, SizeF(70, 80))
        Expect.equal({ short:getContentSize().width, full:getContentSize().width }, { 100, 70 })

        full:removeItem(nil)
        full:removeItem(0)
        full:removeItem(items:getAt(0))
        full:addItem(box(1, 1))
        Expect.equal(xy(items:getAt(3):getPosition()), { 3, -96 })

        Test.scene:addChild(full)
        full:touchMove(QXEvent:gerQXEvent(1))
        full:moveWithAction(60, EaseExponentialOut:create(MoveTo:create(9, PointF(0, 0))))
        Test.frames(31)
        Expect.equal(xy(full:getContainerPosition()), { 0, 60 })
    end
    Expect.equal(QXScroller():getInertia(), 15)
end

function Case.TheLazyScrollersDefaults()
    Expect.equal(QXScrollerWithDelayInit.defaultReturnDuration, 0.60000002384185791)
    QXScrollerWithDelayInit.maxSpeedDefault = 77
    local list = QXScrollerWithDelayInit:node(2, 0, 0, 0, 320, 50, 1, 100)
    Expect.equal({ list:getAllowMaxMoveSpeed(), list:getIsScrollerTouchEnable() }, { 77, false })

    list = column(100)
    local requested = {}
    listen(list, "EVT_SCROLLER_DELAY_INIT_REQUIRE_ELEMENT", function(event)
        requested[#requested + 1] = event.intData
    end)
    list:refresh(false)
    list:refresh()
    Expect.equal(requested, { 0 })

    list:makeElementVisibleAtIndex(20)
    Test.frames(13)
    Expect.equal({ list:getScrollDistance(), list:setScrollDistance(0) }, { 850, true })
end

function Case.CallbacksFillAndEmptySlotsAndTheirIdsAreReleased()
    local list, owner, dropped = column(100), {}, {}
    listen(list, "EVT_SCROLLER_DELAY_INIT_REQUIRE_ELEMENT", error)
    list:setLuaRequestElementCallback(owner, function(self, slot, scroller)
        assert(self == owner and scroller == list)
        list:insertElement(box(320, 50), slot)
        list:checkAndRequestElements(true)
    end)
    list:setLuaElementInVisibleNotifyCallback(0, function(slot)
        dropped[#dropped + 1] = slot
        list:removeElementByIndex(slot, false, false)
    end)
    list:refresh()
    list:setToScrollIndex(4, false, false)
    Expect.equal({ dropped, shownSlots(list) }, { { 0, 1, 2 }, { 3, 4, 5, 6, 7, 8 } })

    list:setLuaRequestElementCallback(owner, nil)
    Test.frames()
    Expect.liveIds(2, 0)
    list:removeFromParent(true)
    Test.frames()
    Expect.liveIds(0, 0)
end

function Case.ANotifyCallbackMayDoAnything()
    local reactions = {
        { function(list) list:refresh() end, { 9, 10, 11, 12, 13, 14 } },
        { function(list) list:setToScrollIndex(2, false, false) end, { 1, 2, 3, 4, 5, 6 } },
        { function(list) list:setElementMaxCount(12) end, { 9, 10, 11 } },
        { function(list) list:removeAllExistElement(true) end, {} },
    }
    for _, reaction in ipairs(reactions) do
        -- Long enough that a call nested for each hidden node would overflow the stack.
        local list = column(500, true)
        list:setLuaElementInVisibleNotifyCallback(0, function() reaction[1](list) end)
        list:setScrollDistance(500)
        Expect.equal(shownSlots(list), reaction[2])
    end
end

function Case.AListenerMayDoAwayWithItsSender()
    local list = column(100, true)
    list:setLuaElementInVisibleNotifyCallback(0, function(_, scroller)
        scroller:setLuaElementInVisibleNotifyCallback(0, nil)
        scroller:removeFromParent(true)
    end)
    list:setToScrollIndex(50, false, true)

    local grid = QXScroller:new(arrayOf(9, box), RectF(0, 0, 100, 100), true, 1, 2, 50, 50)
    grid:addItems(arrayOf(2, box), 1)
    Test.scene:addChild(grid)
    Test.scene:addChild(QXTouchDelegate:instance())
    listen(grid, "EVT_SCROLLER_MOVE", function()
        grid:removeFromParent(true)
        grid:delete()
    end)
    Test.press(90, 20)
    Test.drag(50, 20)
    Test.lift(50, 20)

    local tabs = QXTabControl:new(arrayOf(2, box))
    listen(tabs, "EVT_TABCONTROL_CHANGE_SELECT", function() tabs:delete() end)
    tabs:changeSelected(1)

    Test.frames(2)
    Expect.error("getCurrentIndex", function() tabs:getCurrentIndex() end)
    Expect.liveIds(0, 0)
end

function Case.ContainersTellAnIndexFromAnObject()
    local buttons = arrayOf(4, function() return QXBaseButton:node("tab") end)
    local views = arrayOf(4, box)
    local navigation = QXViewNavController(Test.scene, buttons, views, 1, true)
    local tabs, stack = navigation:getTabControl(), navigation:getStackView()
    navigation:changeNav(buttons:getAt(2))
    Expect.equal({ tabs:getCurrentIndex(), navigation:getCurrentSelectIndex() }, { 2, 2 })

    tabs:changeSelected(tabs:getBtnByIndex(1))
    tabs:changeSelected(nil)
    Expect.equal(tabs:getCurrentIndex(), 1)
    tabs:changeSelected(0)
    Expect.equal(tabs:getCurrentIndex(), 0)

    for container, members in pairs({ [tabs] = buttons, [stack] = views }) do
        local second = members:getAt(1)
        container:removeElement(nil)
        container:removeElement(members:getAt(0))
        container:removeElement(1)
        assert(members:getCount() == 2 and members:getAt(0) == second)
    end
    tabs:removeElement()
    Expect.equal({ buttons:getCount(), tabs:addElement(QXBaseButton:node("tab")) }, { 1, 1 })

    for _, empty in ipairs({ QXTabControl(), QXTabControl(nil), QXTabControl:node() }) do
        Expect.equal({ empty:getDefaultIndex(), empty:getButtons() }, { -1 })
    end
    Expect.equal(QXTabControl:node(buttons, 5, 1):getCurrentIndex(), 1)
end
