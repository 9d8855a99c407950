-- The scripts' half of the callback protocol: every global that the library calls. Native code
-- never holds a listener, its target or a script's event: it keeps ids that these registries issue,
-- and calls back through the globals below. Requiring the module defines them; any game may take it
-- as it is.
local callbacks = {}

-- The library reads 0 as "none" and 1000 as "no target", and releases neither.
local NO_TARGET = 1000

local Registry = {}
Registry.__index = Registry

function Registry.new(kind)
    local registry = { kind = kind, lastId = NO_TARGET, ids = {}, values = {}, uses = {} }
    return setmetatable(registry, Registry)
end

-- The same value keeps the same id while it is in use, which is how a dispatcher recognises the
-- listener that it is asked to remove.
function Registry:acquire(value)
    local id = self.ids[value]
    if not id then
        id = self.lastId + 1
        self.lastId = id
        self.values[id], self.uses[id] = value, 0
        -- Neither nil nor NaN can be a key, so each of those gets an id of its own.
        if value ~= nil and value == value then self.ids[value] = id end
    end
    self.uses[id] = self.uses[id] + 1
    return id
end

function Registry:release(id)
    local uses = self.uses[id]
    if not uses then error(("%s id %d is not in use"):format(self.kind, id)) end
    if uses > 1 then
        self.uses[id] = uses - 1
    else
        local value = self.values[id]
        if self.ids[value] then self.ids[value] = nil end
        self.values[id], self.uses[id] = nil, nil
    end
    return uses - 1
end

function Registry:countUses()
    local count = 0
    for _, uses in pairs(self.uses) do count = count + uses end
    return count
end

local functions = Registry.new("function")
local targets = Registry.new("target")
local events = Registry.new("event")

--- How many function, target and event ids native code has yet to release.
function callbacks.liveCounts()
    return functions:countUses(), targets:countUses(), events:countUses()
end

-- A listener with a target is called as its method. One that has been released does nothing.
local function call(targetId, functionId, ...)
    local listener = functions.values[functionId]
    if not listener then return nil end
    if targetId == NO_TARGET then return listener(...) end
    return listener(targets.values[targetId], ...)
end

local function callForNumber(...)
    local result = call(...)
    return type(result) == "number" and result or 0
end

function registerQXLuaFunction(listener) return functions:acquire(listener) end
function unRegisterQXLuaFunction(id) return functions:release(id) end

function registerQXLuaFunctionTarget(target)
    return target == nil and NO_TARGET or targets:acquire(target)
end
function unRegisterQXLuaFunctionTarget(id) return targets:release(id) end

function registerQXLuaEvent(event) return events:acquire(event) end
function unRegisterQXLuaEvent(id) return events:release(id) end

function dispatchQXLuaFunctionLuaEvent(targetId, functionId, eventId)
    return callForNumber(targetId, functionId, events.values[eventId])
end

dispatchQXLuaFunctionQxEvent = callForNumber
commonFuncCallForTolua = callForNumber
qxNumToStrConvertFunc = call

-- Reached only while AppInformation's catch_lua_error_in_c is clear; otherwise errors are posted
-- to the error tracker.
function QXLogLuaError(operation, _, message)
    print("[script error] " .. operation .. ": " .. tostring(message):gsub("\n", " "))
end

function qxGetRealFullPathByKeyName(key)
    return (AppInformation:getInstance():getRealFileName(key, "asset"))
end

function calledWhenApplicationDidEnterBackground()
    collectgarbage()
end

return callbacks
