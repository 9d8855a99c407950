-- Assertions for tests in Lua. Each raises an error at the line that called it.
local expect = {}

local function show(value)
    if type(value) == "string" then return ("%q"):format(value) end
    if type(value) ~= "table" then return tostring(value) end
    local fields = {}
    for key, field in pairs(value) do fields[#fields + 1] = tostring(key) .. "=" .. show(field) end
    table.sort(fields)
    return "{" .. table.concat(fields, ", ") .. "}"
end

local function isSame(actual, expected, tolerance)
    if type(actual) ~= type(expected) then return false end
    if actual == expected then return true end
    if type(expected) == "number" then return math.abs(actual - expected) <= tolerance end
    if type(expected) ~= "table" then return false end
    for key in pairs(actual) do
        if expected[key] == nil then return false end
    end
    for key, field in pairs(expected) do
        if not isSame(actual[key], field, tolerance) then return false end
    end
    return true
end

local function compare(actual, expected, tolerance)
    if isSame(actual, expected, tolerance) then return end
    error(("expected %s, got %s"):format(show(expected), show(actual)), 3)
end

--- Tables are compared by content, so `Expect.equal({ f() }, { 1, "a" })` checks all results.
function expect.equal(actual, expected)
    compare(actual, expected, 0)
end

--- The same with a tolerance for numbers, 0.01 unless given.
function expect.near(actual, expected, tolerance)
    compare(actual, expected, tolerance or 0.01)
end

--- Calls `action` with the further arguments, and expects an error that contains `text`.
function expect.error(text, action, ...)
    local hasRun, message = pcall(action, ...)
    if hasRun then error("expected an error with " .. show(text), 2) end
    if not tostring(message):find(text, 1, true) then
        error(("expected an error with %s, got %s"):format(show(text), show(message)), 2)
    end
end

--- How many function, target and event ids native code has yet to release.
function expect.liveIds(functions, targets, events)
    compare({ require("runtime.callbacks").liveCounts() }, { functions, targets, events or 0 }, 0)
end

return expect
