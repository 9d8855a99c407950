-- Who destroys what, and when. `Probe:count()` is how many probes (probes.cpp) exist.
local function nothing() end

local function expectEmpty(node)
    Expect.error("invalid 'self' in function 'getTag'", node.getTag, node)
end

local function expectCount(count)
    collectgarbage()
    collectgarbage()
    Expect.equal(Probe:count(), count)
end

function Case.OnlyLocalObjectsAreCollected()
    for _, class in ipairs({ NodeProbe, PlainHeir }) do
        local before = Probe:count()
        class()
        class:new_local()
        tolua.takeownership(class:new())
        expectCount(before)
        class:new()
        tolua.releaseownership(class())
        Test.frames()
        expectCount(before + 2)
    end
end

function Case.DeleteDestroysAtOnceAndOnlyOnce()
    local makers = { NodeProbe.new, NodeProbe.new_local, NodeProbe.create, PlainHeir.new }
    for _, make in ipairs(makers) do
        local object = make()
        object:delete()
        Expect.equal(Probe:count(), 0)
        Expect.error("invalid 'self' in function 'delete'", object.delete, object)
    end
    Test.frames()
    expectCount(0)
end

function Case.WhatNativeCodeHoldsIsNeverDestroyed()
    local deleted = NodeProbe:new()
    Test.scene:addChild(deleted)
    Test.scene:addChild(NodeProbe(), 0, 1)
    for _ = 1, 3 do
        deleted:delete()
        deleted:release()
        Plain:instance():delete()
    end
    Expect.equal({ tolua.takeownership(deleted), tolua.takeownership(Plain:instance()) },
        { false, false })
    Test.frames()
    expectCount(3)
    Expect.equal(deleted:getRetainCount(), 1)
    Expect.equal(Test.scene:getChildByTag(1):getRetainCount(), 1)

    Test.scene:removeAllChildren(true)
    Test.frames()
    expectCount(1)
    expectEmpty(deleted)
end

function Case.AReferenceOutlastsItsScriptValue()
    Test.scene:addChild(NodeProbe:new(), 0, 1)
    expectCount(1)
    Test.scene:getChildByTag(1):release()
    Test.scene:removeAllChildren(true)
    Test.frames()
    expectCount(0)
end

function Case.ANewObjectAtADeadOnesAddressIsAnother()
    local old = {}
    for index = 1, 20 do old[index] = NodeProbe:create() end
    Test.frames()
    for index = 1, 20 do
        assert(NodeProbe:create() ~= old[index])
        expectEmpty(old[index])
    end
end

function Case.APartKeepsItsWholeAndEndsWithIt()
    local spot = PlainHeir().spot
    expectCount(1)
    spot.x = 1
    Expect.equal(spot.x, 1)

    local heir, probe = PlainHeir:new(), NodeProbe:create()
    local parts = { heir.spot, probe.part }
    assert(parts[1] == heir.spot)
    heir:delete()
    Test.frames()
    for _, part in ipairs(parts) do
        Expect.error("invalid 'self' in accessing variable 'x'", function() return part.x end)
    end
end

function Case.ANativeOwnerTakesAnObjectOver()
    local heir = PlainHeir()
    Expect.equal(Plain:take(heir), 7)
    Expect.error("a dead 'PlainHeir'", Plain.take, Plain, heir)
    getmetatable(heir).__gc(heir)
    expectCount(1)
    Expect.error("a borrowed 'Plain'", Plain.take, Plain, Plain:instance())
end

function Case.AnObjectSurvivesItsDeletionFromItsOwnCallback()
    local probe = NodeProbe:new()
    probe:listen(probe, probe.delete)
    Expect.equal(probe:fire(), 1)
    expectEmpty(probe)
    Test.frames()
    expectCount(0)
    Expect.liveIds(0, 0)
end

function Case.WhatNativeCodeIsUsingSurvivesThoughNoArgumentNamesIt()
    local parent, child = NodeProbe:new(), NodeProbe:new()
    parent:addChild(child)
    child:release()
    child:listen(0, function()
        child:removeFromParent(true)
        child:delete()
        -- Native code cannot be using what the callback itself has made.
        NodeProbe:new():delete()
    end)
    Expect.equal(parent:fireChild(), 2)
    Test.frames()
    expectCount(1)
end

function Case.SelfSurvivesWhateverARegistryDoesToIt()
    local probe, child, heir = NodeProbe:new(), Node:create(), PlainHeir:new()
    probe:addChild(child)
    registerQXLuaFunction = function()
        probe:delete()
        tolua.cast(child:getParent(), "NodeProbe"):delete()
        getmetatable(probe).__gc(probe)
        return 0
    end
    Expect.equal(probe:listen(0, nothing), 2)
    Test.frames()

    registerQXLuaFunction = function()
        Expect.error("a borrowed", Plain.take, Plain, heir)
        heir:delete()
        return 0
    end
    Expect.equal(heir:markAfter(nothing), 7 + 1)
end

function Case.ADestructorReleasesItsIdsFromAnyPlace()
    local function listen(probe) probe:listen({}, nothing) return probe end
    listen(NodeProbe:new()):delete()
    listen(NodeProbe())
    coroutine.wrap(function()
        listen(NodeProbe:new()):delete()
        collectgarbage()
    end)()
    listen(NodeProbe:create())
    Test.frames()
    Expect.liveIds(0, 0)
end

function Case.ARegistryMayTouchWhatIsDying()
    local parent, child = NodeProbe:create(), NodeProbe:create()
    parent:addChild(child)
    child:listen(0, nothing)
    local results
    unRegisterQXLuaFunction = function()
        results = { pcall(parent.getChildren, parent) or pcall(child.getParent, child) }
        error("and may fail")
    end
    Test.frames()
    Expect.equal(results[1], false)
    Expect.equal(Test.takeErrors(), { "unRegisterQXFunction (0): error running function `f': " })
end

function Case.ACastOnlyTellsTheTruth()
    local node = NodeProbe:createAsNode()
    Expect.equal({ tolua.type(node), node.fire }, { "Node" })
    Expect.equal({ tolua.cast(node, "Sprite"), tolua.cast(node, "PointF"), tolua.cast(node, "?"),
        tolua.cast(PointF(), "RectF"), tolua.cast(io.stdout, "Node"), tolua.cast() }, {})
    assert(tolua.cast(node, "NodeProbe") == node and tolua.cast(node, "Object") == node)
    Expect.equal(tolua.type(node), "NodeProbe")

    local alias = tolua.cast(node, "engine::Object")
    Test.frames()
    Expect.equal({ tolua.cast(node, "Node"), tolua.cast(alias, "Node") }, {})
end

function Case.RecursionThroughCallbacksEndsInAnError()
    local probe = NodeProbe:new()
    local function throughCoroutines(depth)
        if depth == 0 then return probe:fire() end
        return coroutine.wrap(throughCoroutines)(depth - 1)
    end
    for _, depth in ipairs({ 0, 150 }) do
        local calls = 0
        probe:listen(0, function()
            calls = calls + 1
            pcall(throughCoroutines, depth)
        end)
        probe:fire()
        assert(calls > 1 and calls < (depth == 0 and 200 or 20), calls)
        Test.takeErrors()
    end
end

function Case.FinalisersMayDeleteAndFailInTheMiddleOfACall()
    local victim
    local function strike()
        if victim then victim:delete() end
    end
    local function round()
        victim = NodeProbe()
        -- The second to strike finds the value empty, and fails.
        for _ = 1, 2 do getmetatable(newproxy(true)).__gc = strike end
        victim:listen({}, function() return victim:getBoundRect().size.width end)
        victim:fire()
    end
    collectgarbage("setpause", 0)
    collectgarbage("setstepmul", 2000)
    local failures = 0
    for _ = 1, 3000 do
        local hasRun = pcall(round)
        victim = nil
        if not hasRun then failures = failures + 1 end
    end
    assert(failures > 0)
    Test.takeErrors()
    collectgarbage()
    Test.frames()
    expectCount(0)
end
