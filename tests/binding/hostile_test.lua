-- A hostile script. It calls every function and variable of every class, as the binding's own
-- tables list them, in a seeded random order: with right, wrong, missing, surplus, stale and
-- extreme arguments, from the top, from inside callbacks and finalisers, between frames, touches
-- and collections; and the sqlite3 module, with a tenth as many calls. Any call may end in a script
-- error; none may crash or hang the process.
-- ULVO_HOSTILE_CALLS (20000) and ULVO_HOSTILE_SEED (1) set the run.
--
-- Left out, as raw by design: an unbalanced `release` (it releases only what it retained), writing
-- an event's raw target address or its script event id (which the event gives back when it dies,
-- a release of what the script never handed out), and `FILE` handles; and, as the script's own
-- leak, the calls that could close a ring of objects that hold each other (see `closesRing`).
-- Files stay in the scratch folder, which is the working folder, and every text that a network
-- class gets names a loopback address. A seed makes the same calls at every run.

local budget = tonumber(os.getenv("ULVO_HOSTILE_CALLS")) or 20000
local seed = tonumber(os.getenv("ULVO_HOSTILE_SEED")) or 1

-- A generator of its own (Park and Miller), which no native srand can reseed.
local randomState = seed % 2147483646 + 1
local function random(count)
    randomState = randomState * 16807 % 2147483647
    return randomState % count + 1
end
local function chance(share) return random(1000) <= share * 1000 end
local function pick(list) return list[random(#list)] end

local excluded = {
    ["Object.release"] = true,
    ["QXEvent.pTargert="] = true,
    ["QXEvent.luaEventIndex="] = true,
}
local rawTypes = { FILE = true, ["const FILE"] = true }
local networkClasses = { CommunicationManager = true, PostCommunicationTask = true,
    QXSocketClient = true }

local scratch = Test.scratchFolder()

-- What a parameter may get.

local numbers = { 0, 1, 2, 3, 5, 10, -1, 0.5, 100, 1000, 255, 60, 0.25, -3.5 }
local extremeNumbers = { 1 / 0, -1 / 0, 0 / 0, 1e308, -1e308, 2 ^ 31, -2 ^ 31, 2 ^ 31 - 1, 2 ^ 32,
    2 ^ 53, 2 ^ 63, -2 ^ 63, 2 ^ 64, 1e-310, -0.0, 65536, -65536, 2 ^ 24 + 1, 1e9, -1e9 }
local texts = { "", "a", "hello", "0", "-1", "1e999", "%s%s%n%d", "\0", "a\0b", "nil", "a.png",
    "font.fnt", "missing.png", "a.plist", "clip.xml", "runtime.callbacks", "é中文😀", "\255\254",
    '{"a":1,"b":[1,2]}', "[1,2", "return 1", "a/b/c", "dir/", scratch .. "file.txt",
    scratch .. "missing/", scratch .. "sub/dir/../file", "http://127.0.0.1:1/", "127.0.0.1",
    "x = y", "\n\r\t", "onTouchBegan", "touch_began", string.rep("a", 256) }
local extremeTexts = { string.rep("x", 70000), string.rep("%", 4096), string.rep("/", 5000),
    string.rep("é", 20000), string.rep("a/", 3000) }
local loopbackTexts = { "http://127.0.0.1:1/", "http://127.0.0.1:1/a?b=c&d", "https://127.0.0.1:1/",
    "http://[::1]:1/x", "127.0.0.1", "::1", "[::1]", "http://127.0.0.1:0/", "http://127.0.0.1:1",
    "http://127.0.0.1:65536/", "ws://127.0.0.1:1/socket.io/", "http://u:p@127.0.0.1:1/%s%n",
    "http://127.0.0.1:1/a\0b", "http://127.0.0.1:1/" .. string.rep("a", 70000),
    "file://" .. scratch .. "file.txt", "/socket.io/1/", "127.0.0.1/file" }

-- The classes, their bases and the pools of objects that calls answer.

local api = Test.api()
local classes = {}
for _, class in ipairs(api.classes) do classes[class.name] = class end

local function isA(typeName, wanted)
    typeName = typeName:gsub("^const ", "")
    wanted = wanted:gsub("^const ", "")
    while typeName do
        if typeName == wanted then return true end
        typeName = classes[typeName] and classes[typeName].base
    end
    return false
end

local step
-- Whether a call, or a callback that it runs, is under way.
local striking = false
-- Callbacks make calls of their own, but never more than two deep, and until the end some fail.
-- They favour the objects that calls have just used, so that they often act on their caller.
local depth, calm = 0, false

local pools, poolNames, everything = {}, {}, {}
-- What calls made, what this script retained (in the order first retained, and how often), and
-- what it took the ownership of: lists, as a table keyed by objects goes in the order of addresses.
local held, retained, retainedOrder = {}, {}, {}

local function keep(value)
    if type(value) ~= "userdata" then return end
    local typeName = tolua.type(value)
    if rawTypes[typeName] then return end
    local pool = pools[typeName]
    if not pool then
        pool = {}
        pools[typeName] = pool
        poolNames[#poolNames + 1] = typeName
    end
    if #pool < 24 then pool[#pool + 1] = value else pool[random(#pool)] = value end
    if #everything < 400 then everything[#everything + 1] = value
    else everything[random(#everything)] = value end
end

local recent, recentAt = {}, 0

local function objectOf(typeName)
    if depth > 0 and chance(0.5) then
        for _ = 1, 4 do
            local object = recent[random(8)]
            if object and isA(tolua.type(object), typeName) then return object end
        end
    end
    local candidates = {}
    for _, name in ipairs(poolNames) do
        if isA(name, typeName) then candidates[#candidates + 1] = pools[name] end
    end
    if #candidates == 0 then return nil end
    return pick(pick(candidates))
end

local function callback(...)
    keep((...))
    if depth < 2 and chance(0.5) then
        depth = depth + 1
        for _ = 1, random(3) do step() end
        depth = depth - 1
    end
    if not calm and chance(0.05) then error("a callback fails") end
    return pick({ nil, true, false, 0, 1 })
end

local function finaliser()
    local proxy = newproxy(true)
    getmetatable(proxy).__gc = callback
end

local function anything()
    local choices = {
        function() return nil end,
        function() return pick(numbers) end,
        function() return pick(extremeNumbers) end,
        function() return pick(texts) end,
        function() return chance(0.5) end,
        function() return {} end,
        function() return callback end,
        function() return #everything > 0 and pick(everything) or nil end,
        function() return _G[pick(api.classes).name] end,
    }
    return pick(choices)()
end

local function textFor(class, extreme)
    if networkClasses[class] then return pick(loopbackTexts) end
    if extreme and chance(0.5) then return pick(extremeTexts) end
    return pick(texts)
end

local function argumentFor(parameter, class, extreme)
    local kind = parameter.kind
    if parameter.acceptsNil and chance(0.2) then return nil end
    if kind == "number" then
        if extreme then return pick(extremeNumbers) end
        return chance(0.3) and (random(2001) - 1001) / 4 or pick(numbers)
    elseif kind == "boolean" then
        return chance(0.5)
    elseif kind == "string" then
        return textFor(class, extreme)
    elseif kind == "function" or kind == "handler" then
        return callback
    elseif kind == "target" then
        return pick({ {}, 1000, #everything > 0 and pick(everything) or {} })
    elseif kind == "event" then
        return pick({ {}, { type = 1 }, 0 })
    elseif kind == "pointer" then
        return #everything > 0 and pick(everything) or nil
    elseif parameter.type then
        return objectOf(parameter.type)
    end
    return nil
end

-- Each target is one variant of a function, or one half of a variable.

local targets = {}
local function isRaw(entry)
    if entry.result.type and rawTypes[entry.result.type] then return true end
    for _, parameter in ipairs(entry.parameters) do
        if parameter.type and rawTypes[parameter.type] then return true end
    end
    return false
end
local function addTarget(class, entry, how, name)
    if excluded[name] or isRaw(entry) then return end
    -- Variants of one name count apart.
    targets[#targets + 1] = { class = class, entry = entry, how = how, key = name .. #targets,
        number = #targets + 1 }
end
for _, entry in ipairs(api.globals) do addTarget(nil, entry, "global", entry.name) end
for _, class in ipairs(api.classes) do
    for _, entry in ipairs(class.functions) do
        addTarget(class.name, entry, entry.role, class.name .. "." .. entry.name)
    end
    for _, variable in ipairs(class.variables) do
        local name = class.name .. "." .. variable.getter.name
        addTarget(class.name, variable.getter, "get", name)
        if variable.setter then addTarget(class.name, variable.setter, "set", name .. "=") end
    end
end

-- And the runtime's own: casts, ownership, peers and heirs.
local released = {}
for _, name in ipairs({ "type", "cast", "takeownership", "releaseownership", "inherit", "setpeer",
    "getpeer" }) do
    targets[#targets + 1] = { how = "tolua", entry = { name = name }, key = "tolua." .. name,
        number = #targets + 1 }
end

local function get(subject, name) return subject[name] end
local function set(subject, name, value) subject[name] = value end

local tried, succeeded = {}, {}
local spent = 0
-- What the calls were and how each ended, in the order they ended, folded into one number that
-- the count line prints: two runs of a seed that print the same one made the same calls.
local fingerprint = 0
local function note(number) fingerprint = (fingerprint * 31 + number) % 2147483647 end

local function selfFor(target)
    local subject = chance(0.9) and objectOf(target.class) or anything()
    if type(subject) == "userdata" then
        recentAt = recentAt % 8 + 1
        recent[recentAt] = subject
        if chance(0.05) then  -- A table that inherits the object stands in for it.
            local heir = {}
            tolua.inherit(heir, subject)
            return heir
        end
    end
    return subject
end

local function callRuntime(name)
    local subject = chance(0.8) and #everything > 0 and pick(everything) or anything()
    if name == "cast" then
        return pcall(tolua.cast, subject, chance(0.8) and pick(api.classes).name or anything())
    elseif name == "inherit" then
        return pcall(tolua.inherit, chance(0.8) and {} or anything(), subject)
    end
    local results = { pcall(tolua[name], subject, anything()) }
    if name == "releaseownership" and results[2] then released[#released + 1] = subject end
    return unpack(results)
end

local function arguments(target)
    local entry = target.entry
    local extreme = chance(0.1)
    local list, count = {}, #entry.parameters
    for index, parameter in ipairs(entry.parameters) do
        list[index] = argumentFor(parameter, target.class, extreme)
    end
    local mode = random(10)
    if mode == 1 and count > 0 then
        list[random(count)] = anything()  -- wrong
    elseif mode == 2 and count > 0 then
        count = random(count) - 1  -- missing
    elseif mode == 3 then
        for _ = 1, random(3) do  -- surplus
            count = count + 1
            list[count] = anything()
        end
    end
    return list, count
end

-- Rings of objects that hold each other are the script's own leak, so the calls that could close
-- one are left out, or the ring is broken at the end as retains are released. Arrays are filled
-- only while nothing but this script holds them: made by `Array:create` and not yet handed to any
-- call, so that nothing in them can reach them. A lazy scroller's touch background may hold the
-- scroller, as itself or through its children, at once or later: every scroller that was given
-- one is kept, and given a fresh node at the end.
local private = setmetatable({}, { __mode = "k" })
local backgrounds = {}

local function closesRing(target, subject)
    if target.class == "Array" and target.entry.name == "add" then
        return not private[subject]
    end
    if target.class == "QXScrollerWithDelayInit" and target.entry.name == "setPBgNodeForTouchHit"
        and type(subject) == "userdata" then
        backgrounds[#backgrounds + 1] = subject
    end
    return false
end

local function breakRings()
    for _, scroller in ipairs(backgrounds) do
        pcall(function() scroller:setPBgNodeForTouchHit(Node:create()) end)
    end
    backgrounds = {}
end

-- Calls whose answer comes from a socket thread, whenever that gets round to it: the client's inbox
-- fills after `connectByThread` returns. Only whether they failed counts, so that what follows
-- them, down to the instructions that the count hook counts, does not hang on the thread.
local timed = { ["QXSocketClient.getFirstMessageInLua"] = true }

local function invoke(target)
    local entry, classTable = target.entry, target.class and _G[target.class]
    if target.how == "tolua" then return callRuntime(entry.name) end
    local list, count = arguments(target)
    for index = 1, count do
        if type(list[index]) == "userdata" then private[list[index]] = nil end
    end
    if target.how == "global" then
        return pcall(_G[entry.name], unpack(list, 1, count))
    elseif classTable == nil then
        return false
    elseif target.how == "get" then
        local subject = entry.role == "classFunction" and classTable or selfFor(target)
        return pcall(get, subject, entry.name)
    elseif target.how == "set" then
        local subject = entry.role == "classFunction" and classTable or selfFor(target)
        local value = count > 0 and list[count] or nil
        return pcall(set, subject, entry.name, value)
    elseif entry.name == ".call" then
        return pcall(classTable, unpack(list, 1, count))
    end
    local callable = rawget(classTable, entry.name)
    if entry.role == "classFunction" then
        local subject = chance(0.95) and classTable or anything()
        return pcall(callable, subject, unpack(list, 1, count))
    end
    local subject = selfFor(target)
    if closesRing(target, subject) then return false end
    if timed[target.class .. "." .. entry.name] then
        return (pcall(callable, subject, unpack(list, 1, count)))
    end
    return pcall(callable, subject, unpack(list, 1, count))
end

local function retainOrRelease()
    local object = objectOf("Object")
    if not object then return end
    if retained[object] and chance(0.5) then
        if pcall(object.release, object) then
            retained[object] = retained[object] > 1 and retained[object] - 1 or nil
        end
    elseif pcall(object.retain, object) then
        if not retained[object] then retainedOrder[#retainedOrder + 1] = object end
        retained[object] = (retained[object] or 0) + 1
    end
end

local function stepOnce()
    if spent >= budget then return end
    spent = spent + 1
    if chance(0.01) then return retainOrRelease() end
    local target = pick(targets)
    tried[target.key] = true
    striking = true
    local results = { invoke(target) }
    striking = false
    note(target.number * 4 + (results[1] and 2 or 0) + (type(results[2]) == "userdata" and 1 or 0))
    if results[1] then
        succeeded[target.key] = true
        for index = 2, #results do keep(results[index]) end
        if target.entry.name == "new" and type(results[2]) == "userdata" then
            held[#held + 1] = results[2]
        elseif target.class == "Array" and target.entry.name == "create" and results[2] then
            private[results[2]] = true
        end
    end
end

-- The collector runs only where the seed puts it. Left to itself it starts, and finalises, where
-- the heap's size crosses a threshold, and that size follows the addresses that objects get: a
-- table keyed by objects grows when its keys happen to collide. A full collection finalises the
-- same objects in the same order wherever it runs, so every collection here is a full one, made
-- between calls or by a count hook inside them and the callbacks they run. A collection that the
-- engine makes itself leaves the threshold far out of reach.
local function collect()
    local collected, failure = pcall(collectgarbage)
    collectgarbage("stop")
    if not collected then error(failure, 0) end
end
local function holdCollector()
    collectgarbage("setpause", 100000)
    collectgarbage("stop")
end
-- One collection somewhere inside the calls to come, or one every so many instructions: only
-- while a call runs, with its callbacks, so that a failing finaliser never escapes a `pcall`.
local function strikeOnce(instructions)
    debug.sethook(function()
        if not striking then return end
        debug.sethook()
        collect()
    end, "", instructions)
end
local function strikeEvery(instructions)
    debug.sethook(function() if striking then collect() end end, "", instructions)
end

-- A failing finaliser may strike anywhere in a call, this script's own code included.
step = function()
    local outer = striking
    pcall(stepOnce)
    striking = outer
end

-- Between calls: frames, touches, collections and the clock.
local function interlude()
    debug.sethook()
    local roll = random(100)
    if roll <= 30 then
        Test.frames(random(3))
    elseif roll <= 60 then
        local x, y, finger = random(400) - 40, random(560) - 40, random(3) - 1
        Test.press(x, y, finger)
        if chance(0.7) then Test.drag(x + random(60) - 30, y + random(60) - 30, finger) end
        if chance(0.8) then Test.lift(x, y, finger) end
    elseif roll <= 75 then
        strikeOnce(random(20000))
    elseif roll <= 80 then
        collect()
    elseif roll <= 90 then
        finaliser()
    elseif roll <= 92 then
        Test.advanceClock(random(5000))
    elseif roll <= 95 then
        -- Until the next interlude the collector, and so the finalisers, strike at every turn.
        strikeEvery(1000 + random(4000))
    else
        Test.takeErrors()
    end
end

--- The sample's content, and the names of its symbols and pictures among the texts.
local function addSampleContent()
    Test.addFolder("sample/asset", "asset/")
    require("view.assets").load()
    local function add(path, pattern)
        local file = assert(io.open(path))
        for name in file:read("*a"):gmatch(pattern) do texts[#texts + 1] = name end
        file:close()
    end
    add("sample/asset/symbols.plist", "<string>([%w_]+)</string>")
    for _, atlas in ipairs({ "interface", "actors", "icons", "sky", "regions" }) do
        add("sample/asset/atlas/" .. atlas .. ".plist", "<key>([%w_]+%.png)</key>")
    end
    for _, particles in ipairs({ "embers", "fireflies", "sparks" }) do
        texts[#texts + 1] = "asset/particle/" .. particles .. ".plist"
    end
    texts[#texts + 1] = "asset/fnt/testBFG.fnt"
end

function Case.NoCallCrashesOrHangs()
    holdCollector()
    Test.addAsset("a.png", Test.png(8, 8, 200, 0, 0))
    Test.addBlockFont("font.fnt")
    addSampleContent()
    Test.scene:addChild(QXTouchDelegate:instance())
    Test.enterScratchFolder()
    local file = io.open(scratch .. "file.txt", "w")
    file:write("some text")
    file:close()
    AppInformation:getInstance().error_submit_url = "http://127.0.0.1:1/errors"

    -- Script timers fire on whole seconds of the wall clock, so it starts at the same moment.
    Test.setClock(1767225600000)
    -- First what needs no object, so that the pools fill.
    for _ = 1, 3 do
        for _, target in ipairs(targets) do
            if target.entry.role ~= "method" and not excluded[target.key] then
                local results = { invoke(target) }
                for index = 2, #results do keep(results[index]) end
            end
        end
    end
    while spent < budget do
        for _ = 1, random(40) do step() end
        pcall(interlude)  -- Which a failing finaliser may cut short.
    end
    debug.sethook()
    -- From here on no finaliser fails, once those that are due have run.
    calm = true
    while not pcall(collectgarbage) do end
    collectgarbage("setpause", 200)
    collectgarbage("restart")

    breakRings()
    -- An object is listed again when it was retained again after its last release.
    for _, object in ipairs(retainedOrder) do
        for _ = 1, retained[object] or 0 do pcall(object.release, object) end
        retained[object] = nil
    end
    for _, object in ipairs(held) do pcall(object.delete, object) end
    for _, object in ipairs(released) do tolua.takeownership(object) end
    pools, poolNames, everything, recent = {}, {}, {}, {}
    held, retained, retainedOrder, released = {}, {}, {}, {}
    collectgarbage()
    Test.frames(2)
    Test.takeErrors()

    local count, triedCount, succeededCount = #targets, 0, 0
    for _ in pairs(tried) do triedCount = triedCount + 1 end
    for _ in pairs(succeeded) do succeededCount = succeededCount + 1 end
    io.stderr:write(("%d calls over %d entries: %d tried, %d answered, fingerprint %d\n"):format(
        spent, count, triedCount, succeededCount, fingerprint))
    -- A driver that formed no right call would prove nothing.
    Expect.equal(succeededCount > count * 0.6, true)
end

-- The sqlite3 module has no class tables: its functions, and the methods of its databases and
-- statements, come from walking the module and the handles' metatables.
local sqlTexts = { "", "select 1", "select ?, ?", "select :a, @b, $c", "create table t(a, b)",
    "insert into t values(?, ?)", "select * from t", "select * from t; select 2",
    "drop table t", "begin", "commit", "rollback", "select", "pragma integrity_check",
    "select randomblob(100000)", "select zeroblob(-1)", "with recursive c(x) as (select 1 union "
        .. "all select x + 1 from c where x < 1000) select x from c", "\0select 1", "select 'a\0b'",
    "vacuum", "attach database ':memory:' as other", string.rep("select 1;", 200),
    -- Names that the texts offer, for the functions, aggregates and collations that calls make.
    "select a(1, 'x'), hello(), a()", "select a(x) from (select 1 x union select 2) group by x",
    "select 'b' union select 'a' order by 1 collate a", "update t set a = a + 1", "delete from t",
    "insert into t select * from t" }

local function sqlArgument(databases, statements, backups, pointers)
    local choices = {
        function() return pick(sqlTexts) end,
        function() return #backups > 0 and pick(backups) or nil end,
        function() return #pointers > 0 and pick(pointers) or nil end,
        function() return pick({ "main", "temp", "other", -1, 1 }) end,
        function() return pick(numbers) end,
        function() return pick(extremeNumbers) end,
        function() return #databases > 0 and pick(databases) or nil end,
        function() return #statements > 0 and pick(statements) or nil end,
        function() return { a = 1, b = "x", 3 } end,
        anything,
    }
    return pick(choices)()
end

function Case.NoSqliteCallCrashesOrHangs()
    holdCollector()
    Test.enterScratchFolder()
    local calls = math.max(5000, math.floor(budget / 10))
    local databases = { sqlite3.open_memory(), sqlite3.open(scratch .. "hostile.db") }
    local statements = { databases[1]:prepare("select 1, 'a', ?") }
    local backups = { sqlite3.backup_init(sqlite3.open_memory(), "main", databases[1], "main") }
    -- Addresses that open_ptr must refuse, among those that it takes: keys of the registry. Which
    -- of them come first follows their addresses, but the module refuses each of them alike.
    local pointers = { databases[2]:get_ptr() }
    for key in pairs(debug.getregistry()) do
        if type(key) == "userdata" and #pointers < 4 then pointers[#pointers + 1] = key end
    end
    -- The context that SQL functions get, kept past its call too.
    local contexts = {}
    databases[1]:create_function("keep", 0, function(context) contexts[1] = context end)
    databases[1]:exec("select keep()")
    -- And forgeries of each: userdata that only wear the metatable, which every call must refuse.
    for _, list in ipairs({ databases, statements, backups, contexts }) do
        local forged = newproxy(false)
        debug.setmetatable(forged, getmetatable(list[1]))
        list[#list + 1] = forged
    end
    local methodTables = {
        module = sqlite3,
        database = getmetatable(databases[1]).__index,
        statement = getmetatable(statements[1]).__index,
        backup = getmetatable(backups[1]).__index,
        context = getmetatable(contexts[1]).__index,
    }
    local functions, nesting = {}, 0
    for kind, methods in pairs(methodTables) do
        for name, method in pairs(methods) do
            if type(method) == "function" then
                functions[#functions + 1] = { kind = kind, name = name, method = method }
            end
        end
    end
    -- Calls whose arguments a random pick would rarely get right.
    functions[#functions + 1] = { kind = "module", name = "backup_init of two databases",
        method = function(name) return sqlite3.backup_init(pick(databases), "main",
            pick(databases), type(name) == "string" and name or "main") end }
    functions[#functions + 1] = { kind = "module", name = "open_ptr of a database",
        method = function() return sqlite3.open_ptr(pick(databases):get_ptr()) end }
    table.sort(functions, function(a, b) return a.kind .. a.name < b.kind .. b.name end)
    for number, target in ipairs(functions) do target.number = number end

    local made, answered = 0, {}
    local call
    -- Callbacks of exec and of the row iterators make calls too, which may close what runs them.
    -- Those of SQL functions answer through their context too, with any value.
    local function inner(first)
        if getmetatable(first) == getmetatable(contexts[1]) then
            if #contexts < 4 then contexts[#contexts + 1] = first end
            if chance(0.5) then
                local name = pick({ "result", "result_null", "result_number", "result_int",
                    "result_text", "result_blob", "result_error", "aggregate_count",
                    "get_aggregate_data", "set_aggregate_data", "user_data" })
                pcall(first[name], first, sqlArgument(databases, statements, backups, pointers))
            end
        end
        if nesting < 2 and chance(0.3) then
            nesting = nesting + 1
            call()
            nesting = nesting - 1
        end
        return pick({ 0, 1, nil })
    end
    -- Half the calls that make SQL functions get arguments of their shape, or hardly one would
    -- be made; the texts call them by these names.
    local functionNames = { "a", "hello" }
    local shapes = {
        create_function = function() return { pick(functionNames), random(4) - 2, inner } end,
        create_aggregate = function()
            return { pick(functionNames), random(3) - 2, inner, inner }
        end,
        create_collation = function() return { pick(functionNames), inner } end,
    }
    call = function()
        made = made + 1
        local target = pick(functions)
        local subject = target.kind == "database" and pick(databases)
            or target.kind == "statement" and pick(statements)
            or target.kind == "backup" and pick(backups)
            or target.kind == "context" and pick(contexts) or nil
        if chance(0.1) then subject = sqlArgument(databases, statements, backups, pointers) end
        local list = {}
        for index = 1, random(4) - 1 do
            list[index] = chance(0.2) and inner
                or sqlArgument(databases, statements, backups, pointers)
        end
        if shapes[target.name] and chance(0.5) then list = shapes[target.name]() end
        local results
        if target.kind == "module" then
            results = { pcall(target.method, unpack(list, 1, 4)) }
        else
            results = { pcall(target.method, subject, unpack(list, 1, 4)) }
        end
        note(target.number * 2 + (results[1] and 1 or 0))
        if not results[1] then return end
        answered[target.kind .. "." .. target.name] = true
        for index = 2, #results do
            local value = results[index]
            if type(value) == "function" then  -- An iterator: run it a little.
                for _ = 1, random(3) do
                    if not pcall(value) then break end
                end
            elseif type(value) == "userdata" then
                local kept = getmetatable(value) == getmetatable(databases[1]) and databases
                    or getmetatable(value) == getmetatable(statements[1]) and statements
                    or getmetatable(value) == getmetatable(backups[1]) and backups
                    or getmetatable(value) == nil and pointers
                if kept then
                    if #kept < 16 then kept[#kept + 1] = value else kept[random(#kept)] = value end
                end
            end
        end
    end
    while made < calls do
        call()
        if chance(0.01) then pcall(collect) end
    end
    collectgarbage("setpause", 200)
    collectgarbage("restart")
    for _, database in ipairs(databases) do pcall(database.close, database) end
    collectgarbage()

    local count = 0
    for _ in pairs(answered) do count = count + 1 end
    io.stderr:write(("%d sqlite calls over %d functions: %d answered, fingerprint %d\n"):format(
        made, #functions, count, fingerprint))
    Expect.equal(count > #functions * 0.6, true)
end
