-- The conventions of the script API, shown on its own classes. These cases also run in the real
-- host, one after another (e2e/binding_test.py), so they use no `Test` and undo what they change.
local function nothing() end

local function expectEmpty(node)
    Expect.error("invalid 'self' in function 'getTag'", node.getTag, node)
end

local function withGlobal(name, value, action)
    local before = _G[name]
    _G[name] = value
    action()
    _G[name] = before
end

function Case.AnErrorNamesTheFunctionAndTheArgument()
    local node = Node:create()
    Expect.error("error in function 'addChild'.\n     argument #2 is 'PointF'; 'Node' expected.",
        node.addChild, node, PointF())
    Expect.error("argument #2 is 'nil'; 'SizeF' expected", node.setContentSize, node, nil)
    Expect.error("invalid 'self' in function 'getTag'", node.getTag, nil)
    for _, impostor in ipairs({ 1, Node, Array:create(), io.stdout, setmetatable({}, Node) }) do
        Expect.error("argument #1 is", node.getTag, impostor)
    end

    local disguised = PointF()
    debug.setmetatable(disguised, Node)
    Expect.error("argument #1 is", node.getTag, disguised)
end

function Case.MistypedScalarsAndDefaults()
    local node = QXBaseNode:node()
    for value, expected in pairs({ ["12"] = 12, [-2.9] = -2, [true] = 0, [1e99] = 2 ^ 31 - 1 }) do
        node:setTag(value, "surplus")
        Expect.equal(node:getTag(), expected)
    end
    node.strData = "a\0b"
    Expect.equal(node.strData, "a")
    Node:create():addChild(node)
    Expect.equal(node:getZOrder(), 0)
end

function Case.EchoesAndADotCall()
    local app = AppInformation:getInstance()
    Expect.equal({ app:setValue("key", 5) }, { "key", "5" })
    Expect.equal({ app:getValue("key") }, { "5", "key" })
    Expect.equal(PlatformTool.md5sum("text"), PlatformTool:md5sum(""))
end

function Case.OverloadsAndNilAcceptingObjects()
    local function kindOf(...)
        local event = QXEvent:gerQXEvent(7, ...)
        Expect.equal(tolua.type(event), "QXEvent")
        return tolua.type(
            tolua.cast(event, "QXEventString") or tolua.cast(event, "QXEventObject") or event)
    end
    Expect.equal({ kindOf(), kindOf(true), kindOf(42), kindOf(nil), kindOf(Node:create()) },
        { "QXEvent", "QXEvent", "QXEventString", "QXEventObject", "QXEventObject" })
end

function Case.ResultsAreCopiesAndInOutValuesAreNot()
    local node, rect = QXBaseNode:node(), RectF()
    node:getPosition().x = 5
    Expect.equal(node:getPosition().x, 0)
    node:setScissorRect(RectF(1, 2, 3, 4))
    Expect.equal({ node:getScissorRect(rect) }, { true })

    local size = rect.size
    rect = nil -- luacheck: no unused
    collectgarbage()
    Expect.equal(size.height, 4)
end

function Case.AnObjectIsOneValueUntilItDies()
    local parent, child = QXBaseNode(), Node:create()
    parent:addChild(child, 0, 1)
    assert(rawequal(parent:getChildByTag(1), child) and rawequal(child:getParent(), parent))
    Expect.equal(tolua.type(child:getParent()), "QXBaseNode")

    parent = nil -- luacheck: no unused
    collectgarbage()
    Expect.equal(child:getParent(), nil)

    local dropped = QXBaseNode()
    QXBaseNode[".collector"](dropped)
    expectEmpty(dropped)
end

function Case.OnlyWhatTheScriptMadeForItselfIsCollected()
    local makers = {
        function() return QXBaseNode:new() end,
        function() return QXBaseNode:new_local() end,
        function() return QXBaseNode() end,
    }
    local children = {}
    for index, make in ipairs(makers) do
        children[index] = Node:create()
        make():addChild(children[index])
    end
    collectgarbage()
    local kept = tolua.cast(children[1]:getParent(), "QXBaseNode")
    Expect.equal({ tolua.type(kept), children[2]:getParent(), children[3]:getParent() },
        { "QXBaseNode" })
    assert(tolua.takeownership(kept))
    kept = nil -- luacheck: no unused
    collectgarbage()
    Expect.equal(children[1]:getParent(), nil)
end

function Case.DeleteSparesWhatNativeCodeHolds()
    local shared, own = AppInformation:getInstance():getFileLogger(), QXFileLogger:new()
    shared:delete()
    own:delete()
    Expect.equal(shared.m_level, QX_LOG_DEBUG)
    Expect.error("invalid 'self' in function 'info'", own.info, own, "text")
end

-- A call pins its objects, and only a destructor lets go of them again.
function Case.DestructorsRunWhenAnArgumentErrorIsRaised()
    local parent, child = QXBaseNode(), Node:create()
    parent:addChild(child)
    Expect.error("argument #2", parent.addChild, parent, "no node")
    parent = nil -- luacheck: no unused
    collectgarbage()
    Expect.equal(child:getParent(), nil)
end

function Case.APairIsCalledAndReleased()
    local dispatcher, target, calls = QXBaseEventDispatcher(), {}, {}
    local function listener(...) calls[#calls + 1] = { ... } end
    dispatcher:addEventListenerScript(7, target, listener, 0)
    dispatcher:addEventListenerScript(7, 0, listener, 1)
    local event = QXEvent:gerQXEventLuaEvent(7, "payload")
    coroutine.wrap(function() dispatcher:dispatchEvent(event) end)()
    Expect.equal(calls, { { target, "payload" }, { "payload" } })

    withGlobal("registerQXLuaFunction", function() return "no id" end, function()
        Expect.error("function `f' must return a number",
            dispatcher.addEventListenerScript, dispatcher, 8, {}, nothing, 0)
    end)
    Expect.liveIds(2, 1, 1)
end

function Case.AHandlerIdIsNeverIssuedTwice()
    local scheduler = QXScheduler()
    local first = scheduler:scheduleScriptFunc(nothing, 1, true)
    scheduler:unscheduleAll()
    collectgarbage()
    local second = scheduler:scheduleScriptFunc(nothing, 1, true)
    assert(first > 0 and second > first, ("ids %d, then %d"):format(first, second))
    Expect.equal(scheduler:scheduleScriptFunc("no function", 1, true), 0)
    scheduler:unscheduleAll()
end

function Case.ARawPointerIsAnAddressAndNoObject()
    local event = QXEvent:gerQXEvent(7)
    event.pTargert = io.stdout
    local address = event.pTargert
    Expect.equal({ type(address), tolua.type(address) }, { "userdata", "userdata" })
    assert(address ~= io.stdout)
    event.pTargert = {}
    Expect.equal(event.pTargert, nil)
end

function Case.TheOwnGlobalsAndConstants()
    Expect.equal({ CTextAlignmentCenterMid, QXAlignCenter, QXAlignTopLeft, QX_LOG_ERROR },
        { 1, 33, 11, 4 })
    Expect.equal({ archive_autoDetectType, APP_RELEASE_MODE, APP_NETWORK_3G }, { -1, 3, 3 })
    local blend = createBlendFunc(1.9, 2 ^ 40)
    Expect.equal({ tolua.type(blend), blend.source, blend.destination },
        { "BlendFactors", 1, 2 ^ 32 - 1 })
    local path = createBezierConfig(PointF(1, 0), PointF(2, 0), PointF(3, 0))
    Expect.equal({ path.endPosition.x, path.controlPoint1.x, path.controlPoint2.x }, { 1, 2, 3 })
    Expect.equal({ decryptFile("missing"), type(getCFUUID()) }, { "", "string" })
end

function Case.FieldsOfAScriptLiveInThePeerAndComeFirst()
    local node, other = QXBaseNode:node(), QXBaseNode:node()
    Expect.equal({ node:getTag(), tolua.getpeer(node) }, { -1 })
    node.note, node.intData = "mine", 3
    Expect.equal({ tolua.getpeer(node), other.note }, { { note = "mine" } })

    tolua.setpeer(node, setmetatable({}, { __index = { getTag = function() return "peer" end } }))
    Expect.equal({ node:getTag(), other:getTag(), node.intData }, { "peer", -1, 3 })
    tolua.setpeer(node, nil)
    Expect.equal(node:getTag(), -1)
    Expect.error("table expected", tolua.setpeer, node, 5)

    local wrapper = {}
    tolua.inherit(wrapper, node)
    Node.setTag(wrapper, 4)
    Expect.equal(node:getTag(), 4)

    local logger = QXFileLogger()
    tolua.inherit(wrapper, logger)
    assert(rawequal(tolua.cast(wrapper, "QXLogger"), logger))
end

function Case.APeerThatFallsBackOnAClassHidesNoInheritedVariable()
    local clip = QXMovieClip()
    tolua.setpeer(clip, setmetatable({}, { __index = QXMovieClip }))
    clip.intData = 3
    Expect.equal({ clip.intData, QXMovieClip.isNotUseRenderGrey, QXMovieClip.intData },
        { 3, false })
    Expect.error("accessing variable 'intData'", function() return QXBaseNode.intData end)
end

function Case.ClassTablesCanBeChangedAtAnyTime()
    local layer, native = ColorLayer:create(ColorRGBA8()), Node.getTag
    local function answering(text) return function() return text end end
    local steps = {
        { nothing, -1 },
        { function() Node.getTag = answering("replaced") end, "replaced" },
        { function() Layer.getTag = answering("added") end, "added" },
        { function() rawset(ColorLayer, "getTag", answering("raw")) end, "raw" },
        { function() ColorLayer.getTag = nil end, "added" },
        { function() Layer.getTag, Node.getTag = nil, native end, -1 },
    }
    for _, step in ipairs(steps) do
        step[1]()
        -- Twice, because the second lookup is the remembered one.
        Expect.equal({ layer:getTag(), layer:getTag(), ColorLayer.getTag(layer) },
            { step[2], step[2], step[2] })
    end
end

function Case.AClassVariableIsSharedByTheClassAndItsObjects()
    local node = QXBaseNode:node()
    QXBaseNode.isNotUseRenderGrey = 1
    Expect.equal(node.isNotUseRenderGrey, true)
    node.isNotUseRenderGrey = nil
    Expect.equal(QXBaseNode.isNotUseRenderGrey, false)

    QXInputBox.STYLE_PASSWORD = 9
    Expect.equal(QXInputBox.STYLE_PASSWORD, 2)
end

function Case.TheMachineryItselfTakesAnyArgument()
    local values = { Node:create(), PointF(), {}, io.stdout, newproxy(), nothing, "Node", 1 }
    local functions = { Node.__index, Node.__newindex, Node.__call, Node.__eq, Node.__add }
    for _, each in pairs(tolua) do functions[#functions + 1] = each end
    for _, each in ipairs(functions) do
        pcall(each)
        for _, first in ipairs(values) do
            pcall(each, first)
            for _, second in ipairs(values) do pcall(each, first, second, first) end
        end
    end
    Expect.equal({ Node:create():getTag(), io.type(io.stdout) }, { -1, "file" })
end
