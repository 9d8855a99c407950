local function load()
    AddClipAssets()
    LoadInfoLib:loadInfoLib("symbols", "textures", "rules")
end

local function shown(node)
    Test.scene:addChild(node)
    node:setPosition(50, 50)
    return node
end

local function nothing() end

function Case.SymbolsAreMadeByNameOrIdAndOnlyOtherCallsEcho()
    load()
    for _, class in ipairs({ QXSimpleSprite, QXMovieClip, QXBaseButton }) do
        Expect.equal(select("#", class:node("walk")), 1)
        Expect.equal(select(2, class:node("walk", "more")), "walk")
        Expect.equal(class:node("walk"):getSymbolLibNameStr(), "walk")
        Expect.equal(class:node(SymbolIdOf("walk")):getSymbolLibNameStr(), nil)

        local made = class(tostring(SymbolIdOf("panel")))
        Expect.equal({ made:getChildrenCount(), made:init(), made:getChildrenCount() },
            { 0, true, 6 })
        Expect.equal(class("nobody"):init(), false)
    end
    Expect.equal({ QXMovieClip:node({}) }, { nil, "" })
    Expect.equal(QXBaseButton:node("nobody"):getButtonStatus(), -1)
end

function Case.TheFactoryMakesWhatTheLibrariesHoldUntilTheyAreCleared()
    load()
    local clip, echo = QXMovieClipFactory:getMovieClipByName("walk")
    Expect.equal({ shown(clip):getFrameLength(), echo }, { 5, "walk" })
    Expect.equal(QXMovieClipFactory:getButtonByName("square"):getButtonStatus(), 1)
    Expect.equal(tolua.type((QXMovieClipFactory:getSimpleSpriteByName("walk"))), "QXSimpleSprite")
    Expect.equal(QXMovieClipFactory:getBimapDisplayByName("red"):getContentSize().width, 16)
    assert(QXMovieClipFactory:checkExistByName("red"))
    local sparks = shown(QXMovieClipFactory:getParticleByName("sparks"))

    LoadInfoLib:clearInfoLib()
    Test.frames(3)
    Expect.equal({ clip:getCurrentFrameIndex(), sparks:getParticleCount() }, { 3, 3 })
    Expect.equal({ QXMovieClipFactory:getMovieClipByName("walk") }, { nil, "walk" })
    assert(not QXTextureInfoLib:instance():haveFrame("red"))
end

function Case.ChildrenAreFoundByNameAndClass()
    load()
    local panel = QXSimpleSprite:node("panel")
    for kind, path in pairs({
        Sprite = "sprite.picture", SimpleSprite = "sprite", MovieClip = "clip", Button = "button",
        Text = "text", NumerText = "number", InputText = "input",
    }) do
        local find = panel["getChild" .. kind .. "ByLongTagStr"]
        Expect.equal({ find(panel, path) }, { panel:getChildByLongTagStr(path), path })
        assert(find(panel, path), kind)
        Expect.equal((find(panel, kind == "NumerText" and "text" or "number")), nil)
    end

    local badge = QXSimpleSprite:node("square")
    Expect.equal(panel:addChildByTagStr(badge, 1, "badge"), "badge")
    Expect.equal({ panel:getChildByTagStr("badge") }, { badge, "badge" })
    badge:setTagStr("medal")
    panel:removeChildByTagStr("medal", true)
    Expect.equal(badge:getParent(), nil)
    Expect.error("QXBaseNode", panel.addChildByTagStr, panel, Node:create(), 0, "plain")
end

function Case.FrameCallbacksGetTheirTargetAndTheClip()
    load()
    local clip, owner, seen = shown(QXMovieClip:node("walk")), {}, {}
    clip:setLuaCallbackAtFrame(2, owner, function(self, given)
        seen[#seen + 1] = self == owner and given:getCurrentFrameIndex()
    end)
    clip:setLuaEndCallback(0, function(given)
        seen[#seen + 1] = "end"
        if #seen == 4 then seen[5] = given:gotoAndStop(1) end
    end)
    Test.frames(20)
    Expect.equal(seen, { 2, "end", 2, "end", false })
    Expect.equal({ clip:getCurrentFrameIndex(), clip:gotoAndPlay(3) }, { 1, true })
end

function Case.LoadingTheLibrariesAgainHoldsTheClipsThatPlayUntilTheyStartAgain()
    load()
    local held, stopped = shown(QXMovieClip:node("walk")), shown(QXMovieClip:node("walk"))
    stopped:stop()
    Test.frames(1)
    load()
    local later = shown(QXMovieClip:node("walk"))
    Test.frames(2)
    Expect.equal({ held:getCurrentFrameIndex(), stopped:getCurrentFrameIndex(),
        later:getCurrentFrameIndex() }, { 1, 0, 2 })

    held:gotoAndPlay(3)
    stopped:play()
    Test.frames(2)
    Expect.equal({ held:getCurrentFrameIndex(), stopped:getCurrentFrameIndex() }, { 3, 2 })
    held:stop()
    held:play()
    Test.frames(1)
    Expect.equal(held:getCurrentFrameIndex(), 4)
end

function Case.EveryCallbackIdIsReleased()
    load()
    local clip = shown(QXMovieClip:node("walk"))
    clip:setLuaCallbackAtFrame(5, {}, nothing)
    QXMovieClip("nobody"):setLuaEndCallback({}, nothing)
    clip:setLuaCallbackAtFrame(1, {}, nothing)
    clip:setLuaCallbackAtFrame(1, {}, nil)
    clip:setLuaEndCallback({}, nothing)
    clip:setLuaEndCallback({}, nothing)
    Test.frames()
    Expect.liveIds(1, 1)

    clip:removeFromParent(true)
    Test.frames(2)
    Expect.liveIds(0, 0)
end

function Case.CallbacksMayDropTheClipFailOrNeverEnd()
    load()
    local function withCallback(action)
        local clip = shown(QXMovieClip:node("walk"))
        clip:setLuaCallbackAtFrame(1, 0, action)
        return clip
    end
    local dropped = withCallback(function(clip)
        clip:setLuaCallbackAtFrame(1, 0, nil)
        clip:removeFromParent(true)
        collectgarbage()
    end)
    local failing = withCallback(function() error("stumbled") end)
    Test.frames(3)
    Expect.error("getFrameLength", QXMovieClip.getFrameLength, dropped)
    Expect.equal({ failing:getCurrentFrameIndex(), #Test.takeErrors() }, { 3, 1 })

    local endless = withCallback(function(clip) clip:gotoAndPlay(2) end)
    endless:setLuaCallbackAtFrame(2, 0, function(clip) clip:gotoAndPlay(1) end)
    endless:gotoAndPlay(1)
    assert(#Test.takeErrors() > 0)
end

function Case.AButtonIsTheTargetOfItsTouchesAndHandsOutItsMask()
    load()
    Test.scene:addChild(QXTouchDelegate:instance())
    local button, targets = shown(QXMovieClipFactory:getButtonByName("square")), nil
    local click = InitStaticInt:getEventTypeFromStr("TOUCH_EVENT_CLICK")
    button:getEventDispatcher():addEventListenerScript(click, 0, function(event)
        targets = {
            event:getSimpleSpriteTarget(), event:getMovieClipTarget(), event:getButtonTarget(),
        }
    end, 0)
    Test.press(50, 50)
    Expect.near(Test.colorAt(50, 50), { 191, 62, 62 }, 2)
    Test.lift(50, 50)
    Expect.equal(targets, { button, button, button })

    button:setMaskColor(button:getMaskColor())
    Expect.error("engine::ColorRGBA8", button.setMaskColor, button, ColorRGBA8(0, 0, 0, 0))
    Expect.equal(tolua.type(button:getColorMaskLayer()), "engine::ColorLayer")

    QXBaseButton.defaultAutoColorMaskEnable = false
    Expect.equal({ button.buttonIntName, button:getIsAutoColorMaskEnable(),
        QXBaseButton:node("square"):getIsAutoColorMaskEnable() }, { -1, true, false })
end
