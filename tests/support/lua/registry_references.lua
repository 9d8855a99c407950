-- How many references the registry holds: its numbered slots that are not on its list of free
-- ones, and the handlers that native code keeps in a table of their own. In Lua 5.1 slot 0 heads
-- that list, and a freed slot stays on it as a number.
return function()
    local registry, free, count = debug.getregistry(), {}, 0
    for _ in pairs(registry["ulvo.handlers"] or {}) do count = count + 1 end
    local slot = registry[0]
    while slot and slot > 0 and not free[slot] do
        free[slot] = true
        slot = registry[slot]
    end
    for key in pairs(registry) do
        if type(key) == "number" and key > 0 and not free[key] then count = count + 1 end
    end
    return count
end
