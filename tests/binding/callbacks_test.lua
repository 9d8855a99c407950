-- The sample's registries (sample/script/runtime/callbacks.lua), called as the library calls them.
local NO_TARGET = 1000

function Case.TheSameValueKeepsItsIdUntilItsLastUseIsReleased()
    local hero = { power = 5 }
    local function strike(self, bonus) return self.power + bonus end
    local registries = {
        { registerQXLuaFunction, unRegisterQXLuaFunction, strike },
        { registerQXLuaFunctionTarget, unRegisterQXLuaFunctionTarget, hero },
        { registerQXLuaEvent, unRegisterQXLuaEvent, "payload" },
    }
    local ids = {}
    for index, registry in ipairs(registries) do
        local register, value = registry[1], registry[3]
        ids[index] = register(value)
        Expect.equal(register(value), ids[index])
    end
    Expect.liveIds(2, 2, 2)
    local functionId, targetId, eventId = ids[1], ids[2], ids[3]

    for index, registry in ipairs(registries) do Expect.equal(registry[2](ids[index]), 1) end
    Expect.liveIds(1, 1, 1)
    Expect.equal(commonFuncCallForTolua(targetId, functionId, 2), 7)
    local measure = registerQXLuaFunction(function(event) return #event end)
    Expect.equal(dispatchQXLuaFunctionLuaEvent(NO_TARGET, measure, eventId), 7)
    unRegisterQXLuaFunction(measure)

    for index, registry in ipairs(registries) do
        Expect.equal(registry[2](ids[index]), 0)
        Expect.error("is not in use", registry[2], ids[index])
    end
    Expect.liveIds(0, 0, 0)
    -- A released listener is not called, and answers 0.
    Expect.equal(commonFuncCallForTolua(NO_TARGET, functionId, 2), 0)
    Expect.equal(registerQXLuaFunction(strike) ~= functionId, true)
    unRegisterQXLuaFunction(registerQXLuaFunction(strike))
end

function Case.NoIdIsTheLibrarysNoneAndDistinctValuesGetDistinctIds()
    local register = {
        functions = { registerQXLuaFunction, unRegisterQXLuaFunction },
        targets = { registerQXLuaFunctionTarget, unRegisterQXLuaFunctionTarget },
        events = { registerQXLuaEvent, unRegisterQXLuaEvent },
    }
    for kind, pair in pairs(register) do
        local seen = {}
        for _ = 1, 1100 do
            local id = pair[1](function() end)
            assert(id ~= 0 and id ~= NO_TARGET and not seen[id], kind .. " issued " .. id)
            seen[id] = true
        end
        for id in pairs(seen) do pair[2](id) end
    end
    -- Neither nil nor NaN can key a table: each registration is an id of its own.
    local nan = 0 / 0
    local first, second = registerQXLuaEvent(nan), registerQXLuaEvent(nan)
    Expect.equal(first ~= second, true)
    Expect.equal(registerQXLuaFunctionTarget(nil), NO_TARGET)
    unRegisterQXLuaEvent(first)
    unRegisterQXLuaEvent(second)
    Expect.liveIds(0, 0, 0)
end
