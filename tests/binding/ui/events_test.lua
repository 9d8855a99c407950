local TYPE = 7

local function send(dispatcher) return dispatcher:dispatchEvent(QXEvent:gerQXEvent(TYPE)) end

function Case.NamesHaveFixedIdsAndNewOnesFollow()
    local names = {
        "TOUCH_EVENT_DOWN", "TOUCH_EVENT_UP", "TOUCH_EVENT_UP_ANYWAY", "TOUCH_EVENT_CLICK",
        "TOUCH_EVENT_CLICK_ACCURATE", "TOUCH_EVENT_MOVE", "TOUCH_EVENT_MOVE_SENSITIVE",
        "TOUCH_EVENT_MOVE_ROLL", "TOUCH_EVENT_MOVE_ROLL_OUT", "TOUCH_EVENT_MOVE_ROLL_IN",
        "EVT_SCROLLER_MOVE", "EVT_SCROLLER_DELAY_INIT_REQUIRE_ELEMENT",
        "EVT_SCROLLER_DELAY_INIT_SCROLL_INDEX_CHANGE", "EVT_TABCONTROL_CHANGE_SELECT",
        "EVENT_START_PREPAR", "EVENT_HAVE_TEA",
    }
    Expect.equal(InitStaticInt:getEventTypeFromStr("MINE"), 10017)
    for index = #names, 1, -1 do
        Expect.equal(InitStaticInt:getEventTypeFromStr(names[index]), 10000 + index)
    end
    Expect.equal(InitStaticInt:getEventTypeFromStr("MINE"), 10017)
end

function Case.AListenerSeesEachKindOfEventAsWhatItIs()
    local dispatcher, node, seen = QXBaseEventDispatcher(), Node:create(), nil
    dispatcher:addEventListenerScript(TYPE, 0, function(event)
        seen = { tolua.type(event), event.intData or event.stringData or event.pObject }
    end, 0)
    for _, case in ipairs({
        { QXEvent:gerQXEvent(TYPE), "QXEvent" },
        { QXEvent:gerQXEvent(TYPE, true), "QXEvent" },
        { QXEvent:gerQXEvent(TYPE, 42), "QXEventString", "42" },
        { QXEvent:gerQXEvent(TYPE, node), "QXEventObject", node },
        { QXEvent:gerQXEvent(TYPE, nil), "QXEventObject" },
        { QXEventInt(TYPE, 3), "QXEventInt", 3 },
        { QXTouchEvent(TYPE, nil, nil, node), "QXTouchEvent" },
    }) do
        assert(dispatcher:dispatchEvent(case[1]))
        Expect.equal(seen, { case[2], case[3] })
    end
end

function Case.AScriptsOwnEventReachesTheListenerAndIsReleasedWithItsCarrier()
    local dispatcher, view, payload = QXBaseEventDispatcher:eventContextDispatcher(), {}, {}
    dispatcher:addEventListenerScript(TYPE, view, function(self, event) self.got = event end, 0)
    dispatcher:dispatchEvent(QXEvent:gerQXEventLuaEvent(TYPE, payload))
    assert(view.got == payload)
    Expect.liveIds(1, 1, 1)
    Test.frames()
    Expect.liveIds(1, 1, 0)
end

function Case.IdsOfAnIgnoredAddOrARemovalAreReleased()
    local node, view, listener = QXBaseNode:node(), {}, function() end
    local dispatcher = node:getEventDispatcher()
    dispatcher:addEventListenerScript(TYPE, view, "not a function", 0)
    assert(not dispatcher:hasEventListener(TYPE))
    dispatcher:addEventListenerScript(TYPE, view, listener, 0)
    dispatcher:addEventListenerScript(TYPE, view, listener, 5)
    dispatcher:removeEventListenerScript(TYPE + 1, view, listener)
    Expect.liveIds(1, 1)
    dispatcher:removeEventListenerScript(TYPE, view, listener)
    Expect.liveIds(0, 0)

    dispatcher:retain()
    Test.frames()
    assert(tolua.cast(dispatcher, "QXBaseEventDispatcher"):isDelegateTargetDead())
    dispatcher:addEventListenerScript(TYPE, view, listener, 0)
    Expect.liveIds(0, 0)
end

function Case.AListenerRemovedDuringADispatchKeepsItsIdsForItsLastCall()
    local dispatcher, view, calls = QXBaseEventDispatcher:getNewOne(), {}, 0
    local function second(self) calls = calls + (self == view and 1 or 0) end
    dispatcher:addEventListenerScript(TYPE, view, second, 1)
    dispatcher:addEventListenerScript(TYPE, 0, function()
        dispatcher:removeEventListenerScript(TYPE, view, second)
    end, 0)
    send(dispatcher)
    send(dispatcher)
    Expect.equal(calls, 1)
    Expect.liveIds(1, 0)
end

function Case.AnEndlesslyNestingListenerDoesNotStopTheOthers()
    local dispatcher, calls = QXBaseEventDispatcher(), 0
    dispatcher:addEventListenerScript(TYPE, 0, function() send(dispatcher) end, 0)
    dispatcher:addEventListenerScript(TYPE, 0, function() calls = calls + 1 end, 1)
    assert(send(dispatcher))
    assert(calls > 1)
    Test.takeErrors()
end

function Case.ADeadOrForgedTargetOrPayloadReadsAsNil()
    local label = QXTextNode:node("a", "Serif", 10)
    local center = QXObjectEventDispathcerCenter:instance()
    local touch, carrier = QXTouchEvent(TYPE, nil, nil, Test.scene), QXEventObject(TYPE, label)
    assert(not center:haveEventDispatcherByNode(label))
    center:createOrGetEventDispatcherByNode(label):addEventListenerScript(TYPE, 0, print, 0)
    touch:stopImmediatePropagation()
    center:getEventDispatcherByNode(label):dispatchEvent(touch)
    assert(touch:getTextTarget() == label and touch:getSpriteTarget() == label)

    local address = touch.pTargert
    touch.pTargert = io.stdout
    Expect.equal(touch:getNodeTarget(), nil)
    touch.pTargert = address
    assert(touch:getNodeTarget() == label)

    Test.frames()
    Expect.equal({ touch:getNodeTarget(), carrier.pObject }, {})
    Expect.equal(touch:getTouchLocationLocal(nil).x, 0)
    Expect.equal(center:getEventDispatcherByNode(nil), nil)
end

function Case.AnEventsBareTargetCastsBackWhileItsObjectLives()
    local center = QXObjectEventDispathcerCenter:instance()
    local label, address = QXTextNode:node("a", "Serif", 10), nil
    center:createOrGetEventDispatcherByNode(label):addEventListenerScript(TYPE, 0, function(event)
        address = event.pTargert
    end, 0)
    send(center:getEventDispatcherByNode(label))
    assert(rawequal(tolua.cast(address, "Node"), label))
    Expect.equal({ tolua.cast(address, "QXMovieClip"), tolua.cast(address, "NoSuchType") }, {})

    -- Only its dispatcher names it now.
    label = nil -- luacheck: no unused
    collectgarbage()
    Expect.equal(tolua.type(tolua.cast(address, "QXTextNode")), "QXTextNode")

    Test.frames()
    Expect.equal(tolua.cast(address, "Node"), nil)
    local forged = QXEvent:gerQXEvent(TYPE)
    forged.pTargert = io.stdout
    Expect.equal(tolua.cast(forged.pTargert, "Object"), nil)
end

function Case.TheSharedDispatchersBareAddressCastsBackThoughNoScriptHoldsIt()
    local address
    QXBaseEventDispatcher:eventContextDispatcher():addEventListenerScript(TYPE, 0, function(event)
        address = event.pTargert
    end, 0)
    send(QXBaseEventDispatcher:eventContextDispatcher())
    collectgarbage()
    local shared = tolua.cast(address, "QXBaseEventDispatcher")
    assert(shared, "the shared dispatcher was not found at its address")
    assert(rawequal(shared, QXBaseEventDispatcher:eventContextDispatcher()))
end
