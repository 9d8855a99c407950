local function await(poll)
    local deadline = os.time() + 30
    while os.time() < deadline do
        local found = poll()
        if found and found ~= -1 then return found end
    end
    error("nothing came", 2)
end

local function nextFinished(manager)
    return await(function() return manager:getFinishedTaskID() end)
end

local function contentOf(sighting) return sighting:match("\n\n(.*)") end

function Case.AJsonTaskIsPolledReadAndRemoved()
    local url, manager = Site:url("/api"), CommunicationManager:instance()
    local function resultsOf(id)
        return { manager:getFinishedTaskStatus(id), manager:getJsonTaskResponse(id),
            manager:getTaskCURLErrorMessage(id) }
    end

    Expect.equal({ manager:addJsonTask("[7]", url) }, { 1 })
    Expect.equal(nextFinished(manager), 1)
    Expect.equal(resultsOf(1), { 0, '{"echo":[7]}', "" })
    manager:removeFinishedTask(1)
    Expect.equal(resultsOf(1), { -1 })
    Expect.equal(manager:getFinishedTaskID(), -1)
end

function Case.ATaskWithoutAChannelTakesTheFirst()
    local url, manager = Site:url("/stall"), CommunicationManager:instance()
    manager:addFileTask(Test.scratchFolder() .. "file", url)
    Expect.equal(manager:getFreeWorkerID(), 1)
    manager:addJsonTask("", url)
    manager:addJsonTaskWithTimeout("", url, 60000)
    Expect.equal(manager:getFreeWorkerID(), 1)
    manager:addJsonTaskWithTimeout("", url, 60000, 1)
    Expect.equal(manager:getFreeWorkerID(), 2)
    Expect.equal(select("#", manager:uploadFile("README.md", url)), 0)
    Expect.equal(manager:getFreeWorkerID(), 3)
end

function Case.TheManagerTakesAFormOverHoweverItWasMade()
    local url, manager = Site:url("/form"), CommunicationManager:instance()
    local forms = { PostCommunicationTask:new(url), PostCommunicationTask:new_local(url),
        PostCommunicationTask(url) }
    for _, form in ipairs(forms) do
        form:addField("uid", "replaced")
        Expect.equal({ form:addField("uid", 7) }, { "uid", "7" })
        form:addField("Zone", "")
        Expect.equal(select("#", manager:addTask(form)), 0)
        Expect.error("addTask", manager.addTask, manager, form)
        Expect.error("addField", form.addField, form, "late", "")
    end
    Expect.error("addTask", manager.addTask, manager, nil)
    Expect.error("addTask", manager.addTask, manager, SocketMessage())

    for id = #forms, 1, -1 do forms[id] = nil end
    collectgarbage()
    for id = 1, 3 do
        Expect.equal(contentOf(Site:nextSighting()), "Zone=\nuid=7")
        Expect.equal({ nextFinished(manager), manager:getFinishedTaskStatus(id) }, { id, 0 })
        manager:removeFinishedTask(id)
    end
end

function Case.AReceivedMessageLastsUntilTheFrameEnds()
    local client = QXSocketClient:getInstance()
    local function nextMessage()
        return await(function()
            return client:runWithOutThread() and client:getFirstMessageInLua()
        end)
    end
    Expect.equal({ client:sendData("3:::early") }, { 1, "3:::early" })
    Expect.equal({ client:runWithOutThread(), client:getFirstMessageInLua() }, { false })

    client:init(Site:handshakeUrl(), "127.0.0.1", Site:socketPort(), "/socket.io/1/websocket/")
    client:connect()
    Expect.equal({ client:isConnecting(), client:isConnected() }, { true, true })
    Expect.equal({ client:sendData("3:::hello") }, { 0, "3:::hello" })
    Expect.equal(nextMessage().type, 1)
    local message = nextMessage()
    Expect.equal({ message.type, message.str, message.hasValue }, { 3, "hello", true })
    assert(message.retain == nil)

    Test.frames()
    assert(not pcall(function() return message.str end))
    client:close()
    Expect.equal({ client:isClosed(), client:isError() }, { true, false })
end

function Case.TheSocketsCallbackPairIsHeldUntilAnotherReplacesIt()
    local client = QXSocketClient:getInstance()
    client:addLuaCallback({}, function() end)
    Expect.liveIds(1, 1)
    client:addLuaCallback({}, function() end)
    Expect.liveIds(1, 1)
    client:addLuaCallback({}, "not a function")
    Expect.liveIds(0, 0)
end

function Case.ATargetWithoutAFunctionIsGivenBackOnce()
    local client, shared, seen = QXSocketClient:getInstance(), {}, {}
    local dispatcher = QXBaseEventDispatcher()
    dispatcher:addEventListenerScript(7, shared, function(self) seen[#seen + 1] = self end, 0)
    client:addLuaCallback(shared, "not a function")
    client:addLuaCallback({}, function() end)
    dispatcher:dispatchEvent(QXEvent:gerQXEvent(7))
    assert(rawequal(seen[1], shared), "the listener lost its target")
    Expect.liveIds(2, 2)
    Expect.equal(Test.takeErrors(), {})
end

function Case.AScriptFillsAMessageOfItsOwn()
    local message = SocketMessage()
    Expect.equal({ message.type, message.str, message.hasValue }, { 0, "", false })
    message.type, message.str, message.hasValue = 99, "text", true
    Test.frames()
    Expect.equal({ message.type, message.str, message.hasValue }, { 99, "text", true })
end
