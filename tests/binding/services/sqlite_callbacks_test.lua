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
        Expect.equal(db:create_collation("c", case[1]), true)
        local order = {}
        for x in db:urows("SELECT x FROM w ORDER BY x COLLATE c") do order[#order + 1] = x end
        Expect.equal(order, case[2])
    end
    db:create_collation("c", function(a, b) return a:lower() == b:lower() and 0 or 1 end)
    Expect.equal(firstRow(db, "SELECT 'A' = 'a' COLLATE c, 'A' = 'b' COLLATE c"), { 1, 0 })
    Expect.error("function expected", db.create_collation, db, "d")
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
    -- A collation can only interrupt its statement, which stops those that it runs inside too.
    Expect.equal(deepest("SELECT k FROM n ORDER BY k COLLATE plain DESC", "b")[1], sqlite3.ERROR)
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

function Case.CallbacksMayPullTheirDatabaseAway()
    -- What the first step answers, and what a second one does.
    for _, case in ipairs({
        { function(db) db:close() end, sqlite3.ROW, "closed" },
        { function(_, statement) statement:finalize() end, sqlite3.ROW, "closed" },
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
        { function(held) held:close() end, false },
        { function(_, statement) statement:step() end, true, "statement is running" },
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
                { sqlite3.OK, case[2], case[3] })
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
