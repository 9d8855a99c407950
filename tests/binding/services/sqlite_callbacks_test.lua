-- What a database calls back: SQL functions, aggregates and collations, hooks and handlers, and
-- what happens when they fail or pull the database away from under the statement that runs them.

local registryReferences = require "registry_references"

--- The first row of a query, with its failure if it has none.
local function firstRow(db, sql)
    local statement = assert(db:prepare(sql))
    local result = statement:step()
    local row = result == sqlite3.ROW and statement:get_values() or { result, db:errmsg() }
    statement:finalize()
    return row
end

local function numbers()
    local db = sqlite3.open_memory()
    db:exec("CREATE TABLE n (k, v); INSERT INTO n VALUES ('a', 1), ('a', 2), ('b', 5)")
    return db
end

function Case.FunctionsAnswerThroughTheirContext()
    local db = sqlite3.open_memory()
    for _, case in ipairs({
        { function(c) c:result(5) end, { "real", 5 } },
        { function(c) c:result(0.5) end, { "real", 0.5 } },
        { function(c) c:result("a\0b") end, { "text", "a\0b" } },
        { function(c) c:result(nil) end, { "null" } },
        { function() end, { "null" } },
        { function(c) c:result(1) c:result_null() end, { "null" } },
        { function(c) c:result_number(5) end, { "real", 5 } },
        { function(c) c:result_double(2) end, { "real", 2 } },
        { function(c) c:result_int(7.9) end, { "integer", 7 } },
        { function(c) c:result_int(2 ^ 40) end, { "integer", 2 ^ 40 } },
        { function(c) c:result_int(1e300) end, { "integer", "9223372036854775807" } },
        { function(c) c:result_int(0 / 0) end, { "integer", 0 } },
        { function(c) c:result_text(12) end, { "text", "12" } },
        { function(c) c:result_blob("\0\255") end, { "blob", "\0\255" } },
        { function(c) c:result_error("no good") end, { sqlite3.ERROR, "no good" } },
        { function(c) c:result({}) end, { sqlite3.ERROR, "invalid result type (table)" } },
    }) do
        Expect.equal(db:create_function("f", 0, case[1]), true)
        local row = firstRow(db, "SELECT typeof(f()), f()")
        if row[1] == sqlite3.ERROR then row[2] = row[2]:match(case[2][2]:gsub("%p", "%%%0")) end
        Expect.equal(row, case[2])
    end

    local seen
    db:create_function("echo", -1, function(context, ...)
        seen = { context:user_data(), select("#", ...), ... }
    end, "mine")
    firstRow(db, "SELECT echo(1, 2.5, 'a', x'00ff', NULL, 9007199254740993)")
    Expect.equal(seen, { "mine", 6, 1, 2.5, "a", "\0\255", nil, "9007199254740993" })

    db:create_function("one", 1, function(c, x) c:result(x * 2) end)
    Expect.equal(firstRow(db, "SELECT one(21), typeof(one(21))"), { 42, "real" })
    local doubled = {}
    for v in db:urows("SELECT one(3) UNION ALL SELECT one(x) FROM (SELECT 4 x)") do
        doubled[#doubled + 1] = v
    end
    Expect.equal(doubled, { 6, 8 })
    Expect.equal({ db:prepare("SELECT one(1, 2)") },
        { nil, sqlite3.ERROR, "wrong number of arguments to function one()" })
    Expect.equal(db:errmsg(), "wrong number of arguments to function one()")
    Expect.error("function expected", db.create_function, db, "g", 0, "not a function")
    Expect.equal(db:create_function("bad", 1000, function() end), false)
end

function Case.AggregatesKeepOneValuePerEvaluation()
    local db, finals = numbers(), {}
    Expect.equal(db:create_aggregate("summed", 1, function(context, value)
        context:set_aggregate_data((context:get_aggregate_data() or 0) + value)
    end, function(context)
        finals[#finals + 1] = { context:user_data(), context:aggregate_count() }
        context:result(context:get_aggregate_data())
    end, "data"), true)

    for _, case in ipairs({
        { "SELECT k, summed(v) FROM n GROUP BY k ORDER BY k", { { "a", 3 }, { "b", 5 } },
            { { "data", 2 }, { "data", 1 } } },
        { "SELECT summed(v), summed(v * 10) FROM n", { { 8, 80 } },
            { { "data", 3 }, { "data", 3 } } },
        -- Over no rows at all, the final function still answers, and has seen no step.
        { "SELECT summed(v) FROM n WHERE 0", { {} }, { { "data", 0 } } },
    }) do
        finals = {}
        local rows = {}
        for row in db:rows(case[1]) do rows[#rows + 1] = row end
        Expect.equal({ rows, finals }, { case[2], case[3] })
    end

    db:create_function("plain", 0, function(context) context:get_aggregate_data() end)
    local failure = firstRow(db, "SELECT plain()")
    Expect.equal({ failure[1], failure[2]:find("not an aggregate's", 1, true) ~= nil },
        { sqlite3.ERROR, true })
    Expect.error("function expected", db.create_aggregate, db, "x", 1, function() end)
end

function Case.CollationsOrderText()
    local db = sqlite3.open_memory()
    db:exec("CREATE TABLE w (x); INSERT INTO w VALUES ('bb'), ('a'), ('ccc')")
    -- Only the sign of the answer counts.
    for _, case in ipairs({
        { function(a, b) return a < b and 1 or a > b and -1 or 0 end, { "ccc", "bb", "a" } },
        { function(a, b) return #a - #b end, { "a", "bb", "ccc" } },
        { function(a, b) return a < b and 0.5 or a > b and -1e300 or 0 end, { "ccc", "bb", "a" } },
    }) do
        Expect.equal(select("#", db:create_collation("c", case[1])), 0)
        local order = {}
        for x in db:urows("SELECT x FROM w ORDER BY x COLLATE c") do order[#order + 1] = x end
        Expect.equal(order, case[2])
    end
    db:create_collation("c", function(a, b) return a:lower() == b:lower() and 0 or 1 end)
    Expect.equal(firstRow(db, "SELECT 'A' = 'a' COLLATE c, 'A' = 'b' COLLATE c"), { 1, 0 })
    -- Nil, or nothing, removes it.
    for _, remove in ipairs({ function() db:create_collation("c", nil) end,
        function() db:create_collation("c") end }) do
        db:create_collation("c", function() return 0 end)
        remove()
        Expect.equal({ db:prepare("SELECT 'A' = 'a' COLLATE c") },
            { nil, sqlite3.ERROR, "no such collation sequence: c" })
    end
    Expect.error("function expected", db.create_collation, db, "d", 5)
end

function Case.ARefusalLeavesSqlitesReason()
    local db, f = numbers(), function(context) context:result(1) end
    db:create_function("f", 1, f)
    db:create_collation("c", function() return 0 end)
    -- While a statement that uses them runs, SQLite will not replace them.
    local running = db:prepare("SELECT f(v) FROM n ORDER BY k COLLATE c")
    Expect.equal(running:step(), sqlite3.ROW)
    local busyFunction = "unable to delete/modify user-function due to active statements"
    local misuse = "bad parameter or other API misuse"
    for _, case in ipairs({
        { function() return db:create_function("g", 1000, f) end, false, sqlite3.MISUSE, misuse },
        { function() return db:create_aggregate("g", -2, f, f) end, false, sqlite3.MISUSE, misuse },
        { function() return db:create_function(("g"):rep(300), 0, f) end, false, sqlite3.MISUSE,
            misuse },
        { function() return db:create_function("f", 1, f) end, false, sqlite3.BUSY, busyFunction },
        { function() return db:create_aggregate("f", 1, f, f) end, false, sqlite3.BUSY,
            busyFunction },
        { function() return db:create_collation("c", f) end, nil, sqlite3.BUSY,
            "unable to delete/modify collation sequence due to active statements" },
    }) do
        -- An older failure, whose text must not stand in for the reason.
        Expect.equal(db:exec("SELECT * FROM nobody"), sqlite3.ERROR)
        Expect.equal({ case[1](), db:errcode(), db:errmsg() }, { case[2], case[3], case[4] })
    end
    running:finalize()
    Expect.equal(db:create_function("f", 1, f), true)
end

function Case.AContextWorksOnlyDuringItsCall()
    local db, kept = sqlite3.open_memory(), nil
    db:create_function("keep", 0, function(context) kept = context end)
    firstRow(db, "SELECT keep()")
    Expect.error("outside its function", kept.result, kept, 1)
    Expect.error("sqlite context expected", kept.result, db, 1)
    db:close()
    Expect.error("outside its function", kept.user_data, kept)
end

function Case.HooksSeeEachChange()
    local INSERT, UPDATE, DELETE = 18, 23, 9 -- SQLite's numbers for the actions.
    local db, calls = sqlite3.open_memory(), {}
    local function note(name)
        return function(...)
            calls[#calls + 1] = { name, ... }
        end
    end
    db:update_hook(note("update"), "u")
    db:commit_hook(note("commit"), "c")
    db:rollback_hook(note("rollback"), "r")
    db:trace(note("trace"), "t")
    db:exec("CREATE TABLE t (x)")
    calls = {}
    db:exec("INSERT INTO t VALUES (1)")
    db:exec("BEGIN; UPDATE t SET x = 2; DELETE FROM t WHERE x > 0; ROLLBACK")
    Expect.equal(calls, {
        { "trace", "t", "INSERT INTO t VALUES (1)" },
        { "update", "u", INSERT, "main", "t", 1 },
        { "commit", "c" },
        { "trace", "t", "BEGIN;" },
        { "trace", "t", "UPDATE t SET x = 2;" },
        { "update", "u", UPDATE, "main", "t", 1 },
        { "trace", "t", "DELETE FROM t WHERE x > 0;" },
        { "update", "u", DELETE, "main", "t", 1 },
        { "trace", "t", "ROLLBACK" },
        { "rollback", "r" },
    })

    -- The text traced is the statement's with its bound values, and a trigger's is a comment.
    db:exec("CREATE TRIGGER doubled AFTER INSERT ON t WHEN new.x = 7 BEGIN SELECT 1; END")
    local bound = db:prepare("INSERT INTO t VALUES (?)")
    bound:bind(1, 7)
    calls = {}
    bound:step()
    bound:finalize()
    db:exec("DROP TRIGGER doubled; DELETE FROM t WHERE x = 7")
    Expect.equal({ calls[1], calls[2], calls[3], calls[4] }, {
        { "trace", "t", "INSERT INTO t VALUES (7.0)" },
        { "update", "u", INSERT, "main", "t", 2 },
        { "trace", "t", "-- TRIGGER doubled" },
        { "trace", "t", "-- SELECT 1" },
    })
    -- One run from inside another is marked as a comment.
    db:create_function("nested", 0, function(c)
        local statement = db:prepare("SELECT ?")
        statement:bind(1, "two")
        statement:step()
        c:result(statement:get_value(0))
        statement:finalize()
    end)
    calls = {}
    db:exec("SELECT nested()")
    Expect.equal(calls, { { "trace", "t", "SELECT nested()" }, { "trace", "t", "-- SELECT ?" } })

    -- A true answer turns the commit into a rollback.
    db:commit_hook(function() return "no" end)
    Expect.equal(db:exec("INSERT INTO t VALUES (3)"), sqlite3.CONSTRAINT)
    Expect.equal(firstRow(db, "SELECT count(*) FROM t"), { 1 })

    -- Each takes the place of the one before, and nil or nothing removes it.
    db:update_hook(note("first"))
    db:update_hook(note("second"), "2")
    calls = {}
    db:exec("INSERT INTO t VALUES (6)")
    Expect.equal(calls, { { "trace", "t", "INSERT INTO t VALUES (6)" },
        { "second", "2", INSERT, "main", "t", 2 }, { "rollback", "r" } })
    for _, name in ipairs({ "update_hook", "commit_hook", "rollback_hook", "trace" }) do
        db[name](db, name == "trace" and nil or "not a function")
    end
    calls = {}
    db:exec("BEGIN; INSERT INTO t VALUES (4); ROLLBACK; INSERT INTO t VALUES (5)")
    Expect.equal(calls, {})
end

function Case.HandlersMayStopOrRetry()
    local db = numbers()
    local counted = 0
    db:progress_handler(1, function(data)
        counted = counted + data
        return counted >= 3
    end, 1)
    Expect.equal(db:exec("SELECT * FROM n"), sqlite3.INTERRUPT)
    Expect.equal(counted, 3)
    db:progress_handler(1, function() return false end)
    Expect.equal(db:exec("SELECT * FROM n"), sqlite3.OK)
    -- Nil as the function, or no argument at all, removes it.
    for _, remove in ipairs({ function() db:progress_handler(1, nil) end,
        function() db:progress_handler() end }) do
        db:progress_handler(1, function() return true end)
        remove()
        Expect.equal(db:exec("SELECT * FROM n"), sqlite3.OK)
    end
    -- A collation has SQLite check at every step, which the handler's count does not show.
    local function callsEvery(steps)
        local count = 0
        db:progress_handler(steps, function() count = count + 1 end)
        db:exec("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 200) "
            .. "SELECT sum(x) FROM c")
        return count
    end
    local unchecked = { callsEvery(1), callsEvery(10) }
    db:create_collation("c", function() return 0 end)
    Expect.near({ callsEvery(1), callsEvery(10) }, unchecked, 1)
    assert(unchecked[2] > 300 and unchecked[1] > 9 * unchecked[2], "too few steps")
    db:progress_handler()
    db:create_function("stop", 0, function() db:interrupt() end)
    Expect.equal({ db:exec("SELECT stop() FROM n"), db:errmsg() },
        { sqlite3.INTERRUPT, "interrupted" })

    local path = Test.scratchFolder() .. "busy.db"
    local holder, waiter = sqlite3.open(path), sqlite3.open(path)
    holder:exec("CREATE TABLE t (x); BEGIN EXCLUSIVE")
    for _, case in ipairs({
        { function(_, tries) return tries < 2 end, { 0, 1, 2 } },
        { function() return 0 end, { 0 } },
        { function() return nil end, { 0 } },
    }) do
        local tries = {}
        waiter:busy_handler(function(data, count)
            tries[#tries + 1] = count
            return case[1](data, count)
        end)
        Expect.equal(waiter:exec("INSERT INTO t VALUES (1)"), sqlite3.BUSY)
        Expect.equal(tries, case[2])
    end

    -- Either way of waiting takes the place of the other.
    local called = false
    waiter:busy_handler(function() called = true end)
    waiter:busy_timeout(1)
    Expect.equal({ waiter:exec("INSERT INTO t VALUES (1)"), called }, { sqlite3.BUSY, false })
    waiter:busy_handler()
    Expect.equal({ waiter:exec("INSERT INTO t VALUES (1)"), called }, { sqlite3.BUSY, false })
end

function Case.ErrorsInCallbacksStayAtTheirEdge()
    local db = numbers()
    -- A function, an aggregate or a collation fails its statement with the error's text.
    db:create_function("boom", 0, function() error("boom", 0) end)
    db:create_function("thrown", 0, function() error({}) end)
    db:create_aggregate("stepFails", 1, function() error("in step", 0) end, function() end)
    db:create_aggregate("finalFails", 1, function() end, function() error("in final", 0) end)
    db:create_collation("failing", function() error("in collation", 0) end)
    for _, case in ipairs({
        { "SELECT boom()", "boom" },
        { "SELECT thrown()", "(error object is a table value)" },
        { "SELECT stepFails(v) FROM n", "in step" },
        { "SELECT finalFails(v) FROM n", "in final" },
        { "SELECT k FROM n ORDER BY k COLLATE failing", "in collation" },
    }) do
        Expect.equal(firstRow(db, case[1]), { sqlite3.ERROR, case[2] })
        Expect.equal({ db:errcode(), db:errmsg() }, { sqlite3.ERROR, case[2] })
        Expect.equal(db:exec(case[1]), sqlite3.ERROR)
        Expect.error(case[2], function() for _ in db:rows(case[1]) do end end)
    end
    Expect.equal(firstRow(db, "SELECT 1"), { 1 })
    Expect.equal(db:errcode(), sqlite3.OK)
    Expect.equal(Test.takeErrors(), {})

    -- Callbacks nested too deep fail at the innermost one, and a collation fails as a function
    -- does, rather than answering "equal", which SQLite would take for the truth.
    db:create_collation("plain", function(a, b) return a < b and -1 or a > b and 1 or 0 end)
    db:create_function("one", 0, function(context) context:result("x") end)
    --- Runs `sql` at each depth while it answers `answer`, and answers what the outermost got.
    local function deepest(sql, answer)
        db:create_function("deeper", 0, function(context)
            local row = firstRow(db, sql)
            if row[1] == answer then row = firstRow(db, "SELECT deeper()") end
            context:result(row[2] or row[1])
        end)
        return firstRow(db, "SELECT deeper()")
    end
    Expect.equal(deepest("SELECT one()", "x"), { "too many nested sqlite callbacks" })
    Expect.equal(deepest("SELECT k FROM n ORDER BY k COLLATE plain DESC", "b"),
        { "too many nested sqlite callbacks" })
    Expect.equal(firstRow(db, "SELECT k FROM n ORDER BY k COLLATE plain DESC"), { "b" })

    -- One in a hook or handler does what the hook's own answer would, and reaches the sink.
    local function fails() error("hook failed", 0) end
    for _, case in ipairs({
        { "update_hook", "INSERT INTO n VALUES ('c', 1)", sqlite3.OK },
        { "commit_hook", "INSERT INTO n VALUES ('c', 2)", sqlite3.OK },
        { "rollback_hook", "BEGIN; ROLLBACK", sqlite3.OK },
        { "trace", "SELECT 1", sqlite3.OK },
        { "progress_handler", "SELECT * FROM n", sqlite3.INTERRUPT, 1 },
    }) do
        if case[4] then db[case[1]](db, case[4], fails) else db[case[1]](db, fails) end
        Expect.equal(db:exec(case[2]), case[3])
        Expect.equal(Test.takeErrors(), { case[1] .. " (0): hook failed" })
        if case[4] then db[case[1]](db, 0) else db[case[1]](db) end
    end
    Expect.equal(firstRow(db, "SELECT count(*) FROM n WHERE k = 'c'"), { 2 })

    local path = Test.scratchFolder() .. "failing-busy.db"
    local holder, waiter = sqlite3.open(path), sqlite3.open(path)
    holder:exec("CREATE TABLE t (x); BEGIN EXCLUSIVE")
    waiter:busy_handler(fails)
    Expect.equal(waiter:exec("INSERT INTO t VALUES (1)"), sqlite3.BUSY)
    Expect.equal(Test.takeErrors(), { "busy_handler (0): hook failed" })
end

function Case.AFailingCollationFailsOnlyItsStatement()
    local db = numbers()
    db:create_function("boom", 1, function() error("no order", 0) end)
    db:create_collation("bad", function() error("no order", 0) end)
    -- As a function does: the statement is done until it is reset, and the rest goes on at once.
    for _, sql in ipairs({ "SELECT boom(k) FROM n", "SELECT k FROM n ORDER BY k COLLATE bad" }) do
        local statement = db:prepare(sql)
        local got = { statement:step(), db:errcode(), db:errmsg() }
        got[4] = pcall(statement.get_value, statement, 0)
        got[5] = db:exec("SELECT 1")
        got[6] = firstRow(db, "SELECT 2")
        got[7] = statement:step()
        got[8] = statement:reset()
        got[9] = statement:step()
        got[10] = statement:finalize()
        got[11] = db:errmsg()
        Expect.equal({ sql, got }, { sql, { sqlite3.ERROR, sqlite3.ERROR, "no order", false,
            sqlite3.OK, { 2 }, sqlite3.ERROR, sqlite3.ERROR, sqlite3.ERROR, sqlite3.ERROR,
            "no order" } })
    end

    -- A loop over the same database goes on past a failure inside it that pcall caught.
    local seen = {}
    for k in db:urows("SELECT k FROM n ORDER BY v") do
        seen[#seen + 1] = { k, (pcall(function()
            for _ in db:rows("SELECT k FROM n ORDER BY k COLLATE bad") do end
        end)) }
    end
    Expect.equal(seen, { { "a", false }, { "a", false }, { "b", false } })

    -- What it would have written is not.
    Expect.equal(db:exec("INSERT INTO n SELECT k, v FROM n ORDER BY k COLLATE bad"), sqlite3.ERROR)
    Expect.equal(db:exec("INSERT INTO n VALUES ('a' < 'b' COLLATE bad, 1)"), sqlite3.ERROR)
    Expect.equal(firstRow(db, "SELECT count(*) FROM n"), { 3 })
end

function Case.EveryCommitIsPutToTheHook()
    local path = Test.scratchFolder() .. "hooked.db"
    sqlite3.open(path):exec("CREATE TABLE t (x)")
    local function stored()
        local reader = sqlite3.open(path)
        local count = firstRow(reader, "SELECT count(*) FROM t")[1]
        reader:exec("DELETE FROM t")
        reader:close()
        return count
    end
    local ends = {
        finalize = function(held) return held.statement:finalize() end,
        reset = function(held) return held.statement:reset() end,
        close_vm = function(held) return held.db:close_vm() end,
        close = function(held) return held.db:close() end,
        collect = function(held)
            held.statement = nil
            collectgarbage()
            collectgarbage()
        end,
    }
    for _, case in ipairs({
        -- How a write left half done ends, what the hook answers, and then: what ending it
        -- answered, how often the hook was asked, and the rows stored.
        { "finalize", true, { sqlite3.CONSTRAINT, 1, 0 } },
        { "finalize", false, { sqlite3.OK, 1, 1 } },
        { "reset", true, { sqlite3.CONSTRAINT, 1, 0 } },
        { "close_vm", true, { nil, 1, 0 } },
        { "close_vm", false, { nil, 1, 1 } },
        { "close", true, { sqlite3.OK, 1, 0 } },
        { "close", false, { sqlite3.OK, 1, 1 } },
        -- No script runs in a finaliser, so what the hook would have been asked rolls back.
        { "collect", false, { nil, 0, 0 } },
    }) do
        local held, asked = { db = sqlite3.open(path) }, 0
        held.db:commit_hook(function()
            asked = asked + 1
            return case[2]
        end)
        held.statement = held.db:prepare("INSERT INTO t VALUES (2) RETURNING x")
        Expect.equal(held.statement:step(), sqlite3.ROW)
        local answered = ends[case[1]](held)
        Expect.equal({ case[1], case[2], { answered, asked, stored() } }, case)
        if held.db:isopen() then held.db:close() end
    end
    -- Without a hook, collecting it commits, as SQLite does.
    local db = sqlite3.open(path)
    db:prepare("INSERT INTO t VALUES (2) RETURNING x"):step()
    collectgarbage()
    collectgarbage()
    Expect.equal(stored(), 1)
end

function Case.StatementsEndInTheOrderTheyWereMade()
    -- The commit comes as the write half done is finalised, and the hook sees which of the reads
    -- are still open: those made after it. The write takes the place of statements let go of
    -- first, so that it does not stand where its age would put it in memory.
    for _, case in ipairs({
        { "close", false, 3 }, { "close", true, 0 }, { "close_vm", false, 3 },
        { "close_vm", true, 0 },
    }) do
        local ending, writeLast = case[1], case[2]
        local db = numbers()
        local reads, write, stillOpen = {}, nil, nil
        local function makeWrite()
            write = db:prepare("INSERT INTO n VALUES ('c', 9) RETURNING k")
        end
        if not writeLast then makeWrite() end
        do
            local dropped = {}
            for i = 1, 20 do dropped[i] = db:prepare("SELECT 1") end
            for i = 1, 3 do reads[i] = db:prepare("SELECT k FROM n") end
            for _, statement in ipairs(dropped) do statement:finalize() end
        end
        collectgarbage()
        collectgarbage()
        if writeLast then makeWrite() end
        for _, read in ipairs(reads) do Expect.equal(read:step(), sqlite3.ROW) end
        Expect.equal(write:step(), sqlite3.ROW)
        db:commit_hook(function()
            stillOpen = 0
            for _, read in ipairs(reads) do
                if read:isopen() then stillOpen = stillOpen + 1 end
            end
        end)
        db[ending](db)
        Expect.equal({ ending, writeLast, stillOpen }, case)
    end
end

function Case.PullingTheDatabaseAwayStopsWhatRunsAtOnce()
    local path = Test.scratchFolder() .. "pulled.db"
    local function stored()
        local reader = sqlite3.open(path)
        local row = firstRow(reader, "SELECT count(*), sum(x) FROM t")
        reader:close()
        return row
    end
    for _, case in ipairs({
        -- Which callback pulls, what it does, and how the statement runs.
        { "function", "close", "exec" }, { "function", "close", "step" },
        { "function", "finalize", "step" }, { "aggregate", "close", "exec" },
        { "aggregate", "finalize", "step" }, { "update_hook", "close", "exec" },
        { "update_hook", "close", "step" }, { "update_hook", "finalize", "step" },
        { "collation", "close", "step" }, { "collation", "finalize", "step" },
        { "commit_hook", "close", "exec" }, { "commit_hook", "close", "step" },
        { "commit_hook", "finalize", "step" }, { "trace", "close", "step" },
        { "progress_handler", "close", "exec" }, { "progress_handler", "finalize", "step" },
    }) do
        local kind, action, how = unpack(case)
        local db, statement, calls = sqlite3.open(path), nil, 0
        db:exec([[DROP TABLE IF EXISTS t; CREATE TABLE t (x);
            INSERT INTO t VALUES (1), (2), (3), (4), (5)]])
        local function pull()
            calls = calls + 1
            if calls > 1 then return end
            if action == "close" then db:close() else statement:finalize() end
        end
        local sql = {
            ["function"] = "UPDATE t SET x = pull(x)",
            aggregate = "INSERT INTO t SELECT pulled(x) FROM t",
            update_hook = "UPDATE t SET x = x + 1",
            collation = "UPDATE t SET x = x + 1 WHERE CAST(x AS TEXT) = '' COLLATE pull",
        }
        sql.commit_hook, sql.trace, sql.progress_handler = sql.update_hook, sql.update_hook,
            sql.update_hook
        db:create_function("pull", 1, function(context, x)
            pull()
            context:result(x + 1)
        end)
        db:create_aggregate("pulled", 1, pull, function(context) context:result(0) end)
        if kind == "update_hook" then db:update_hook(pull) end
        if kind == "commit_hook" then db:commit_hook(pull) end
        if kind == "trace" then db:trace(pull) end
        if kind == "progress_handler" then db:progress_handler(1, pull) end
        if kind == "collation" then
            db:create_collation("pull", function()
                pull()
                return 0
            end)
        end
        local answer
        if how == "exec" then
            answer = db:exec(sql[kind])
        else
            statement = db:prepare(sql[kind])
            answer = statement:step()
        end
        Expect.equal({ case, answer, calls, db:isopen(), stored() },
            { case, sqlite3.INTERRUPT, 1, action ~= "close", { 5, 15 } })
        if db:isopen() then db:close() end
    end
end

function Case.CallbacksMayPullTheirDatabaseAway()
    -- What the first step answers, and what a second one does.
    for _, case in ipairs({
        { function(db) db:close() end, sqlite3.INTERRUPT, "closed" },
        { function(_, statement) statement:finalize() end, sqlite3.INTERRUPT, "closed" },
        { function(_, _, drop) drop() collectgarbage() collectgarbage() end, sqlite3.ROW },
        { function(_, statement) statement:step() end, sqlite3.ERROR, "statement is running" },
        { function(_, statement) statement:reset() end, sqlite3.ERROR, "statement is running" },
    }) do
        local held, statement = { db = numbers() }, nil
        local function drop() held.db = nil end
        held.db:create_function("pull", 1, function(context, v)
            case[1](held.db, statement, drop)
            context:result(v)
        end)
        statement = held.db:prepare("SELECT pull(v) FROM n")
        Expect.equal(statement:step(), case[2])
        if case[2] == sqlite3.ERROR then
            Expect.equal(held.db:errmsg():match(case[3]), case[3])
        elseif case[3] then
            Expect.error(case[3], statement.step, statement)
        else
            Expect.equal({ statement:step(), statement:get_value(0) }, { sqlite3.ROW, 2 })
        end
        collectgarbage()
    end

    -- Within exec and a row loop too.
    local db = numbers()
    db:create_function("closes", 0, function() if db:isopen() then db:close() end end)
    Expect.equal(db:exec("SELECT closes() FROM n"), sqlite3.INTERRUPT)
    db = numbers()
    db:create_function("closes", 0, function() if db:isopen() then db:close() end end)
    Expect.error("closed", function() for _ in db:rows("SELECT closes() FROM n") do end end)
    db = numbers()
    local inserted = 0
    db:update_hook(function()
        inserted = inserted + 1
        db:close()
    end)
    Expect.equal(db:exec("INSERT INTO n VALUES (1, 1); INSERT INTO n VALUES (2, 2)"),
        sqlite3.INTERRUPT)
    Expect.equal({ inserted, db:isopen() }, { 1, false })

    -- Resetting a statement that has not run to its end commits what it wrote, and the commit
    -- hook that this calls may close the database or step the statement again. Either waits, in
    -- a reset from the top as in one from inside another database's callback.
    for _, case in ipairs({
        { function(held) held:close() end, false, nil, sqlite3.INTERRUPT },
        { function(_, statement) statement:step() end, true, "statement is running", sqlite3.OK },
    }) do
        for _, nested in ipairs({ false, true }) do
            local held, halfDone, failure = numbers(), nil, nil
            held:commit_hook(function()
                failure = select(2, pcall(case[1], held, halfDone))
            end)
            halfDone = held:prepare("INSERT INTO n VALUES ('c', 1), ('d', 2) RETURNING v")
            Expect.equal(halfDone:step(), sqlite3.ROW)
            local function reset() return halfDone:reset() end
            if nested then
                local outer = sqlite3.open_memory()
                outer:create_function("resets", 0, function(context)
                    context:result(halfDone:reset())
                end)
                reset = function() return firstRow(outer, "SELECT resets()")[1] end
            end
            Expect.equal({ reset(), held:isopen(), failure and failure:match(case[3] or ".*") },
                { case[4], case[2], case[3] })
            collectgarbage()
        end
    end
end

function Case.CallbacksAreLetGoWhenReplacedOrClosed()
    collectgarbage()
    local before = registryReferences()
    local function fill(db, round)
        local f = function() return round end
        db:create_function("f", 0, f, { round })
        db:create_aggregate("a", 1, f, f, { round })
        db:create_collation("c", f)
        db:busy_handler(f, { round })
        db:progress_handler(10, f, { round })
        for _, name in ipairs({ "update_hook", "commit_hook", "rollback_hook", "trace" }) do
            db[name](db, f, { round })
        end
        db:exec("SELECT f(), a(1), 'x' < 'y' COLLATE c")
    end
    local db = sqlite3.open_memory()
    fill(db, 1)
    collectgarbage()
    local withOne = registryReferences()
    for round = 2, 20 do fill(db, round) end
    collectgarbage()
    Expect.equal(registryReferences(), withOne)

    -- An aggregate's value goes with an evaluation that is left half done.
    local other = sqlite3.open_memory()
    other:create_aggregate("kept", 1, function(context, x) context:set_aggregate_data({ x }) end,
        function() end)
    collectgarbage()
    local withKept = registryReferences()
    local statement =
        other:prepare("SELECT kept(column1) FROM (VALUES (1), (2), (3)) GROUP BY column1")
    Expect.equal(statement:step(), sqlite3.ROW)
    statement:finalize()
    Expect.equal(registryReferences(), withKept)
    other:close()
    db:close()
    collectgarbage()
    Expect.equal(registryReferences(), before)

    -- Nor does a database that is only collected keep them.
    for round = 1, 3 do fill(sqlite3.open_memory(), round) end
    collectgarbage()
    collectgarbage()
    Expect.equal(registryReferences(), before)
end
