local CLICK = InitStaticInt:getEventTypeFromStr("TOUCH_EVENT_CLICK")

local function numberLabel(num)
    Test.addBlockFont("asset/fnt/testBFG.fnt")
    return QXNumberTextNode:node(num, "any font", 20)
end

function Case.EveryIdAndObjectOfADroppedScreenIsReleasedOnce()
    local view, clicks = {}, 0
    local function buildAndDrop()
        local screen, score = QXBaseNode:node(), numberLabel(0)
        screen:setContentSize(SizeF(100, 100))
        screen:addChild(score)
        screen:addChild(QXInputTextNode:node("name", "Serif", 10))
        screen:setScissorMaskNode(screen)
        screen:getEventDispatcher():addEventListenerScript(CLICK, view, function()
            clicks = clicks + 1
            screen:removeFromParent(true)
        end, 0)
        score:registerNumToStrFunc(view, function() return "old" end)
        score:registerNumToStrFunc(view, function(_, num) return num end)
        score:setTheInt(1000, true)
        screen:runAction(QXCalLuaFunc:actionWithLuaFunc(view, function() end))
        screen:runAction(QXLuaIntervalAction:actionWithDuration(60, view, function() end))
        Test.scene:addChild(screen)
        Test.frames(2)
        Expect.liveIds(3, 3)

        screen:setIsGrey(true)
        Test.tap(50, 50)
        Test.frames(2)
        Expect.liveIds(0, 0)
    end

    Test.scene:addChild(QXTouchDelegate:instance())
    buildAndDrop()
    local objects = Test.liveObjects()
    buildAndDrop()
    Expect.equal({ clicks, Test.liveObjects() }, { 2, objects })
end

function Case.ScriptActionsCallAtTheStartAndWithEachStep()
    local node, calls = Node:create(), {}
    Test.scene:addChild(node)
    node:runAction(QXCalLuaFunc:actionWithLuaFunc(0, function() calls[#calls + 1] = "call" end))
    node:runAction(QXCalLuaFunc:actionWithLuaFunc(0, nil))
    node:runAction(QXLuaIntervalAction:actionWithDuration(2.5 / 60, 0, function(moved, progress)
        calls[#calls + 1] = moved == node and progress
    end))
    Test.frames(5)
    Expect.near(calls, { "call", 0, 0.4, 0.8, 1 })
end

function Case.ATargetHandedOverWithoutAFunctionIsReleasedAtOnce()
    local node, view = Node:create(), {}
    Test.scene:addChild(node)
    node:runAction(QXCalLuaFunc:actionWithLuaFunc(view, nil))
    node:runAction(QXLuaIntervalAction:actionWithDuration(60, view, "not a function"))
    numberLabel(0):registerNumToStrFunc(view, 42)
    Expect.liveIds(0, 0)
    Test.frames(2)
    Expect.liveIds(0, 0)
end

function Case.ANodeIsFadedAndTintedByEitherFormOfColour()
    Test.addAsset("white.png", Test.png(10, 10, 255, 255, 255))
    local byValue, byNumbers = Sprite:create("white.png"), Sprite:create("white.png")
    local layer = ColorLayer:create(ColorRGBA8(255, 255, 255, 255), 10, 10)
    byValue:setPosition(5, 5)
    byNumbers:setPosition(25, 5)
    layer:setPosition(40, 0)
    for _, node in ipairs({ byValue, byNumbers, layer }) do
        Test.scene:addChild(node)
    end
    byValue:runAction(QXColorTo:create(0, ColorRGBAF(0, 1, 0, 1)))
    for _, node in ipairs({ byNumbers, layer }) do
        node:runAction(QXColorTo:create(0, 1, 0, 0, 1))
        node:runAction(QXAlphaTo:actionWithDuration(0, 0.5))
    end
    Test.frames()
    -- A colour layer keeps its own colour.
    Expect.near({ Test.colorAt(5, 5), Test.colorAt(25, 5), Test.colorAt(45, 5) },
        { { 0, 255, 0 }, { 127, 0, 0 }, { 255, 255, 255 } }, 2)
end

function Case.TheClipIsReadIntoTheScriptsOwnRectangle()
    local node, mask, rect = QXBaseNode(), Node:create(), RectF(1, 1, 1, 1)
    Expect.equal({ node:getScissorRect(rect), rect.size.width }, { false, 1 })
    mask:setContentSize(SizeF(30, 40))
    node:setScissorMaskNode(mask)
    node:setScissorMaskNode(mask)
    Test.frames()
    Expect.equal(node:getScissorMaskNode():getRetainCount(), 1)
    node:setScissorMaskNode(nil)
    Expect.equal(node:getScissorMaskNode(), nil)
    Expect.equal({ node:getScissorRect(rect), rect.size.width }, { true, 30 })
end

function Case.EachFormOfALabelIsFoundByItsArguments()
    local box = SizeF(100, 40)
    Expect.equal(QXTextNode:node("a", box, 21, "Serif", 10):getTextAlignment(), 21)
    Expect.equal(QXTextNode:node("a", "Serif", 10):getTextAlignment(), 33)
    Expect.equal(QXInputTextNode:node("hint", box, 2, "Serif", 10):getStringFromLabel(), "hint")

    Expect.equal(numberLabel(5):getString(), "5")
    Expect.equal(QXBaseNumberTextNode:node(6, box, 33, "any font", 20):getString(), "6")
    Test.addBlockFont("own.fnt")
    local scaled = QXBaseNumberTextNode:node(7, box, 33, "own.fnt", 10, 20)
    scaled:setScale(1)
    Expect.equal(scaled:convertToWorldSpace(PointF(15, 0)).x, 5)
    scaled:setTheNum(0.5)
    Expect.equal(scaled:getString(), "0.50")
    Expect.equal(QXNumberTextNode:node(8, box, 33, "missing.fnt", 10, 20), nil)
end

function Case.TheBaseClassSetTheNumLeavesARollToItsTarget()
    local label = numberLabel(0)
    Test.scene:addChild(label)
    label:setTheInt(100, true)
    Test.frames(6)
    QXBaseNumberTextNode.setTheNum(label, 7)
    Expect.equal({ label:getString(), label:getFinalNum() }, { "7", 100 })
    Test.frames(13)
    Expect.equal(label:getString(), "100")
end

function Case.TheHookWritesEveryNumberAndMayUnregisterItself()
    local label = numberLabel(0)
    label:registerNumToStrFunc(0, function(num)
        label:unregisterNumToStrFunc()
        return num .. " gold"
    end)
    label:setTheNum(3, false)
    Expect.equal(label:getString(), "3 gold")
    label:setTheNum(4.26, false, 1)
    Expect.equal(label:getString(), "4.3")
    Expect.liveIds(0, 0)
end
