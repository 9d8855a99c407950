-- The game's side of the network: encrypted requests, and notices over socket.io. The library
-- works on other threads and never calls back, so both are polled once a frame.
local Server = {}
Server.__index = Server

local TIMEOUT_MS = 5000
local SOCKET_CLOSED, SOCKET_EVENT, SOCKET_ERROR = 0, 5, 7

-- Lets a tour that waits for the network go on. Only the desktop host knows this action.
local function continueTour()
    PlatformTool:doAction('{"action":"HostContinue"}')
end

local function decodeTable(text)
    local isJson, value = pcall(cjson.decode, text)
    return isJson and type(value) == "table" and value or nil
end

function Server.new()
    local application = AppInformation:getInstance()
    application.epush = true -- Requests are encrypted, not only answers.
    local url = os.getenv("ULVO_SAMPLE_API") or application:getValue("api_url")
    return setmetatable({ url = url, waiting = {} }, Server)
end

--- Opens a session, whose answer says where the socket is. onNotice(text) hears the server's
--- notices, or that there is no server.
function Server:connect(onNotice)
    self.onNotice = onNotice
    Scheduler:instance():schedule(function()
        self:pollAnswers()
        self:pollSocket()
    end, 0)

    self:send("session.open", {}, function(session)
        if not session then return self:announce("You are offline, but the game goes on.") end
        local client = QXSocketClient:getInstance()
        local handshake = ("http://%s:%d/socket.io/1/"):format(session.host, session.port)
        client:init(handshake, session.host, session.port, "/socket.io/1/websocket/")
        client:connectByThread(0)
    end)
end

--- onAnswer(answer) is called on a later frame: with a table, or with nil when none came.
function Server:request(method, parameters, onAnswer)
    self:send(method, parameters, function(answer)
        onAnswer(answer)
        continueTour()
    end)
end

function Server:send(method, parameters, onAnswer)
    local body = cjson.encode({ m = method, p = parameters })
    local id = CommunicationManager:instance():addJsonTaskWithTimeout(body, self.url, TIMEOUT_MS)
    self.waiting[id] = onAnswer
end

function Server:announce(text)
    self.onNotice(text)
    continueTour()
end

function Server:pollAnswers()
    local manager = CommunicationManager:instance()
    local id = manager:getFinishedTaskID()
    if id == -1 then return end

    local isAnswered = manager:getFinishedTaskStatus(id) == 0
    local answer = isAnswered and decodeTable(manager:getJsonTaskResponse(id)) or nil
    manager:removeFinishedTask(id)
    local onAnswer = self.waiting[id]
    self.waiting[id] = nil
    if onAnswer then onAnswer(answer) end
end

function Server:pollSocket()
    local message = QXSocketClient:getInstance():getFirstMessageInLua()
    if not message then return end

    if message.type == SOCKET_EVENT then
        local event = decodeTable(message.str)
        if event and event.name == "notice" then self:announce(event.args[1]) end
    elseif message.type == SOCKET_CLOSED or message.type == SOCKET_ERROR then
        self:announce("The connection is lost, but the game goes on.")
    end
end

return Server
