local scheduler = QXScheduler:sharedQXScheduler()

--- Lets wall-clock time pass all at once, and then enough frames for one tick.
local function stall(seconds)
    Test.advanceClock(seconds * 1000)
    Test.frames(31)
end

local function countCalls(interval, repeats, more)
    local timer = { calls = 0 }
    timer.id = scheduler:scheduleScriptFunc(function(given)
        timer.calls, timer.given = timer.calls + 1, given
        if more then more(timer) end
    end, interval, repeats)
    return timer
end

function Case.TimersCatchUpWithEveryWholeInterval()
    local repeating, once, hasty = countCalls(2.9, true), countCalls(1, false), countCalls(-5, true)
    stall(100)
    Expect.equal({ repeating.calls, once.calls, hasty.calls }, { 0, 0, 0 })
    stall(7)
    Expect.equal({ repeating.calls, once.calls, hasty.calls }, { 3, 1, 7 })
    stall(1)
    Expect.equal({ repeating.calls, once.calls, hasty.calls }, { 4, 1, 8 })
    Expect.equal(repeating.given, 2)
end

function Case.ATimerThatIsUnscheduledFromACallIsNotCalledAgain()
    local later = countCalls(1, true)
    local all = countCalls(1, true, function() scheduler:unscheduleAll() end)
    local own = countCalls(1, true, function(timer) scheduler:unscheduleScriptEntry(timer.id) end)
    stall(0)
    stall(5)
    stall(5)
    Expect.equal({ own.calls, all.calls, later.calls }, { 1, 1, 0 })
end

function Case.ATimerMayTickItsOwnScheduler()
    local timer = countCalls(1, true, function() scheduler:update(0) end)
    stall(0)
    stall(3)
    Expect.equal(timer.calls, 3)
end

function Case.AnEndedTimerLetsGoOfItsFunction()
    local held = setmetatable({}, { __mode = "v" })
    local function schedule(on, name, repeats)
        held[name] = function() return name end
        return on:scheduleScriptFunc(held[name], 1, repeats)
    end
    schedule(scheduler, "running", true)
    schedule(scheduler, "spent", false)
    schedule(QXScheduler(), "of a collected scheduler", true)
    scheduler:unscheduleScriptEntry(schedule(scheduler, "unscheduled", true))
    for _ = 1, 4 do
        stall(1)
        collectgarbage()
    end
    Expect.equal({ next(held), (next(held, "running")) }, { "running" })
end

function Case.TheIdOfAnEndedTimerStopsNoOtherTimer()
    local once = countCalls(1, false)
    for _ = 1, 4 do stall(1) end -- It fires, marks itself and is removed, and lets go.
    local later = countCalls(1, true)
    scheduler:unscheduleScriptEntry(once.id)
    stall(0)
    stall(2)
    assert(later.id ~= once.id, "the id was issued again")
    Expect.equal({ once.calls, later.calls }, { 1, 2 })
end
