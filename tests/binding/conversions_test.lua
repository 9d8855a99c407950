-- What a table's native types make of arguments and results. The classes are in probes.cpp.
local NAN, HUGE = 0 / 0, math.huge
local FLOAT_MAX = (2 - 2 ^ -23) * 2 ^ 127

local function nothing() end

function Case.ScalarsConvertAndNeverFail()
    local cases = {
        { "int", -2.9, -2 }, { "int", "12", 12 }, { "int", {}, 0 }, { "int", true, 0 },
        { "int", NAN, 0 }, { "int", 1e20, 2 ^ 31 - 1 }, { "int", -HUGE, -2 ^ 31 },
        { "unsigned", -1, 0 }, { "unsigned", 2 ^ 32 - 1, 2 ^ 32 - 1 }, { "long", 2 ^ 53, 2 ^ 53 },
        { "float", 0.6, 0.6000000238418579 }, { "float", NAN, 0 }, { "float", -1e300, -FLOAT_MAX },
        { "double", 0.6, 0.6 },
        { "boolean", 0, true }, { "boolean", nil, false },
        { "text", 1.5, "1.5" }, { "text", nil, "" }, { "text", {}, "" }, { "text", "a\0b", "a" },
        { "withZeroByte", nil, "a" },
    }
    for _, case in ipairs(cases) do
        Expect.equal({ case[1], Probe[case[1]](Probe, case[2]) }, { case[1], case[3] })
    end
end

function Case.OnlyAnOmittedArgumentTakesItsDefault()
    Expect.equal({ Probe:intOr5(), Probe:intOr5(nil), Probe:int() }, { 5, 0, 0 })
    Expect.equal({ Probe:textOrNone(), Probe:textOrNone(nil) }, { nil, "" })
    Expect.equal({ Probe:optionalText(), Probe:optionalText("a") }, { nil, "a" })
end

function Case.EchoesFollowTheResultWithTheirFinalText()
    Expect.equal({ Probe:edit(12, 0, "ab", "surplus") }, { 3, "12", "ab!" })
    Expect.equal({ Probe:edit() }, { 1, "", "!" })
end

function Case.AValueIsCopiedUnlessItIsInOut()
    local point = PointF(1, 0)
    Expect.equal({ Probe:moveValue(point), point.x }, { 2, 1 })
    Expect.equal({ select("#", Probe:moveInPlace(point)), point.x }, { 0, 2 })
    Expect.error("argument #2 is 'SizeF'; 'PointF' expected", Probe.moveInPlace, Probe, SizeF())
end

function Case.NilIsAnObjectOnlyWhereTheTableSaysSo()
    Expect.equal({ Probe:nodeOrNil(nil), Probe:nodeOrNil() }, {})
    Expect.error("argument #2 is 'nil'; 'Node' expected", Probe.node, Probe, nil)
    Expect.error("argument #2 is '[no object]'", Probe.node, Probe)
    Expect.error("argument #2 is 'number'", Probe.nodeOrNil, Probe, 0)

    local dead = Node:create()
    Test.frames()
    Expect.equal(Probe:nodeOrNil(dead), nil)
    Expect.error("argument #2 is a dead 'Node'", Probe.node, Probe, dead)
end

function Case.ARawPointerIsTheAddressOfAnyUserdata()
    local pointer = Probe:pointer(io.stdout)
    assert(type(pointer) == "userdata" and Probe:pointer(pointer) == pointer)
    Expect.equal(Probe:pointer({}), nil)
    Expect.error("'Node' expected", Probe.node, Probe, Probe:pointer(Node:create()))
end

function Case.AQualifiedNameIsATypeOfItsOwn()
    local color = Probe:qualified()
    Expect.equal({ tolua.type(color), color.g, Probe:greenOf(color) },
        { "engine::ColorRGBA8", nil, 2 })
    Expect.error("'engine::ColorRGBA8' expected", Probe.greenOf, Probe, ColorRGBA8())

    local plain = tolua.cast(color, "ColorRGBA8")
    plain.g = 9
    Expect.equal(Probe:greenOf(color), 9)
end

function Case.AChainIsTriedFromTheLastVariantToTheFirst()
    local function picks(expected, ...) Expect.equal(Probe:pick(...), expected) end
    picks("first")
    picks("number", 1)
    picks("number", "1")
    picks("string", "a")
    picks("string", nil)
    picks("first", true)
    picks("object", 1, Scene:create())
    picks("object", 1, nil)
    picks("first", 1, nil, nil)
    picks("first", 1, PointF())
    picks("value", PointF())
    picks("value", PointF(), false)
    picks("first", PointF(), 1)
    picks("pair", {}, nothing)
    picks("first", nil, nothing)
    Expect.equal(Probe.pick(Node, 1), "first")
end

function Case.IdsComeFromTheScriptsRegistries()
    local asked = {}
    local function registry(answer)
        return function(value)
            asked[#asked + 1] = type(value)
            return answer
        end
    end
    registerQXLuaFunctionTarget = registry(7.9)
    registerQXLuaFunction = registry("8")
    registerQXLuaEvent = registry(1e30)
    Expect.equal(Probe:ids({}, nothing, "event"), "7 8 2147483647")
    Expect.equal(Probe:ids("5", {}), "1000 0 2147483647")
    Probe:ids()
    Expect.equal(asked, { "table", "function", "string", "nil", "nil", "nil" })

    assert(Probe:handler(nothing) > 0 and Probe:handler({}) == 0)
end

function Case.AFailedCallLeavesNoIdBehind()
    local function call(node) return Probe:ids({}, nothing, {}, node) end
    Expect.error("argument #5", call, "no node")
    Expect.liveIds(0, 0, 0)

    local faults = {
        { "error running function `f': ", nil },
        { "error running function `f': ", error },
        { "error running function `f': ", coroutine.yield },
        { "function `f' must return a number", function() return "id" end },
    }
    -- As a script does that wants to hear of every undefined global.
    setmetatable(_G, { __index = function(_, name) error(name .. " is undefined") end })
    for _, fault in ipairs(faults) do
        registerQXLuaEvent = fault[2]
        Expect.error(fault[1], call)
        Expect.error(fault[1], coroutine.wrap(call))
        Expect.liveIds(0, 0, 0)
    end
end

function Case.BasesAtAnotherAddressAreFound()
    local heir, probe = PlainHeir(), NodeProbe()
    Expect.equal(heir.mark, 7)
    Test.scene:addChild(probe, 0, 3)
    assert(Test.scene:getChildByTag(3) == probe and probe:getTag() == 3)
end

function Case.VariablesReachTheNativeFields()
    local heir = PlainHeir()
    heir.mark, heir.spot, heir.fixed = 2.7, PointF(1, 2), "changed"
    heir.spot.y = 5
    Expect.equal({ heir.mark, heir.spot.x, heir.spot.y, heir.fixed }, { 2, 1, 5, "fixed" })
    Expect.equal(tolua.getpeer(heir), nil)
    Expect.error("variable 'spot'", function() heir.spot = nil end)

    PlainHeir.shared = 2
    Expect.equal({ Plain.shared, heir.shared }, { 2, 2 })
    heir.shared = 3
    Expect.equal({ Plain.shared, PlainHeir.shared }, { 3, 3 })

    local probe, node = NodeProbe(), Node:create()
    probe.held = node
    Test.frames()
    assert(probe.held == node and node:getRetainCount() == 1)
    probe.held = nil
    Expect.equal(probe.held, nil)
end
