local function people()
    local db = sqlite3.open_memory()
    Expect.equal(db:execute([[CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT UNIQUE);
        INSERT INTO people VALUES (1, 'Ann'), (2, NULL), (3, 'Cy')]]), sqlite3.OK)
    return db
end

--- What each round of a loop gets.
local function rounds(...)
    local all = {}
    for first, second in ... do all[#all + 1] = second and { first, second } or first end
    return all
end

function Case.RowsComeInThreeShapes()
    assert(require("sqlite3") == sqlite3 and sqlite3.version():find("^3%."))
    local db, query = people(), "SELECT id, name FROM people WHERE id < 3"
    local statement = db:prepare(query)
    for _, source in ipairs({ db, statement }) do
        Expect.equal(rounds(source:rows(query)), { { 1, "Ann" }, { 2 } })
        Expect.equal(rounds(source:nrows(query)), { { id = 1, name = "Ann" }, { id = 2 } })
        Expect.equal(rounds(source:urows(query)), { { 1, "Ann" }, 2 })
    end
end

function Case.AStatementIsSteppedAndReadColumnByColumn()
    local statement, rest = people():prepare("SELECT id, name AS who FROM people; -- more")
    Expect.equal({ rest, statement:columns() }, { " -- more", 2 })
    Expect.error("no current row", statement.get_values, statement)
    Expect.equal(statement:step(), sqlite3.ROW)

    for kind, expected in pairs({
        value = { 1, "Ann" }, name = { "id", "who" }, type = { "INTEGER", "TEXT" },
    }) do
        Expect.equal(statement["get_" .. kind](statement, 1), expected[2])
        Expect.equal(statement["get_" .. kind .. "s"](statement), expected)
        Expect.equal({ statement["get_u" .. kind .. "s"](statement) }, expected)
        Expect.error("out of range", statement["get_" .. kind], statement, 2 ^ 32)
    end
    Expect.equal(statement:get_named_values(), { id = 1, who = "Ann" })
    Expect.equal(statement:get_named_types(), { id = "INTEGER", who = "TEXT" })
    Expect.equal({ statement:step(), statement:reset(), statement:step(), statement:get_value(0) },
        { sqlite3.ROW, sqlite3.OK, sqlite3.ROW, 1 })
end

function Case.BoundValuesKeepTheirKind()
    local db = sqlite3.open_memory()
    local echo = db:prepare("SELECT typeof(?1), ?1")
    -- Every number is a real, as Lua 5.1 has no integers.
    for _, case in ipairs({
        { "bind", 5, { "real", 5 } }, { "bind", 0.5, { "real", 0.5 } },
        { "bind", 2 ^ 63, { "real", 2 ^ 63 } }, { "bind", true, { "integer", 1 } },
        { "bind", nil, { "null" } }, { "bind", "a\0b", { "text", "a\0b" } },
        { "bind_blob", "\0\255", { "blob", "\0\255" } }, { "bind_blob", "", { "blob", "" } },
    }) do
        Expect.equal(echo[case[1]](echo, 1, case[2]), sqlite3.OK)
        Expect.equal(rounds(echo:rows()), { case[3] })
    end
    Expect.equal(rounds(db:urows("SELECT 9007199254740993")), { "9007199254740993" })
    local halved = db:prepare("SELECT typeof(?1), ?1 / 2")
    for _, bind in ipairs({ function() return halved:bind(1, 5) end,
        function() return halved:bind_values(5) end,
        function() return halved:bind_names({ 5 }) end }) do
        Expect.equal(bind(), sqlite3.OK)
        Expect.equal(rounds(halved:rows()), { { "real", 2.5 } })
    end

    local several = db:prepare("SELECT :a, ?, $c")
    several:bind_names({ a = "A", [2] = "B", c = "C" })
    Expect.equal(rounds(several:rows()), { { "A", "B", "C" } })
    several:bind_values(1, nil, 3)
    Expect.equal(rounds(several:rows()), { { 1, nil, 3 } })
    Expect.error("2 given, 3 to bind", several.bind_values, several, 1, 2)
    Expect.error("out of range", several.bind, several, 4, "x")
    Expect.error("invalid data type", several.bind, several, 1, {})
end

function Case.ChangesAndFailuresAreReported()
    local db = people()
    db:exec("INSERT INTO people VALUES (70, 'Di')")
    Expect.equal({ db:changes(), db:total_changes(), db:last_insert_rowid() }, { 1, 4, 70 })
    Expect.equal({ db:exec("INSERT INTO people VALUES (8, 'Di')"), db:errcode(), db:errmsg() },
        { sqlite3.CONSTRAINT, sqlite3.CONSTRAINT, "UNIQUE constraint failed: people.name" })
    local compiled = { db:prepare("nonsense") }
    Expect.equal(compiled, { nil, sqlite3.ERROR, 'near "nonsense": syntax error' })
    Expect.error("no such table: nobody", db.rows, db, "SELECT * FROM nobody")
    Expect.error("integer overflow", rounds, db:rows("SELECT abs(-9223372036854775808)"))
    Expect.equal({ sqlite3.open(Test.scratchFolder() .. "no/folder") },
        { nil, sqlite3.CANTOPEN, "unable to open database file" })
end

function Case.ExecCallsBackUntilToldToStop()
    local db, seen = people(), {}
    local function note(...)
        seen[#seen + 1] = { ... }
        return #seen - 1
    end
    Expect.equal(db:exec("SELECT * FROM people", note, "context"), sqlite3.ABORT)
    Expect.equal(seen, {
        { "context", 2, { "1", "Ann" }, { "id", "name" } },
        { "context", 2, { "2" }, { "id", "name" } },
    })
    Expect.error("oops", db.exec, db, "SELECT * FROM people", error, "oops")
    -- A query that had been left running would lock the table.
    Expect.equal(db:exec("DROP TABLE people"), sqlite3.OK)
end

function Case.EveryMethodRefusesAClosedOrForeignHandle()
    local db, open = people(), people()
    local orphan, finalised = db:prepare("SELECT ?"), open:prepare("SELECT ?")
    Expect.equal({ finalised:finalize(), db:close(), db:isopen(), open:isopen() },
        { sqlite3.OK, sqlite3.OK, false, true })

    for _, handle in ipairs({ db, orphan, finalised, (open:prepare("")) }) do
        for name, method in pairs(getmetatable(handle)) do
            if name ~= "isopen" and not name:find("^__") then
                Expect.error("closed sqlite", method, handle, "1", function() end)
                Expect.error("expected", method, io.stdout, "1", function() end)
            end
        end
    end
    Expect.error("sqlite statement expected", orphan.step, open)

    -- Nor does a userdata that only wears a handle's metatable, not even a handle of another kind.
    local context
    open:create_function("keep", 0, function(c) context = c end)
    open:exec("SELECT keep()")
    local backup = sqlite3.backup_init(sqlite3.open_memory(), "main", open, "main")
    for _, case in ipairs({
        { "database", open, "isopen", function() return open:prepare("SELECT 1") end },
        { "statement", open:prepare("SELECT 1"), "isopen", people },
        { "backup", backup, "remaining", people },
        { "context", context, "user_data", people },
    }) do
        local kind, real, tried, other = unpack(case)
        local forged = newproxy(false)
        debug.setmetatable(forged, getmetatable(real))
        for name, method in pairs(getmetatable(real).__index) do
            if not name:find("^__") then
                Expect.error("sqlite " .. kind .. " expected", method, forged, "1", function() end)
            end
        end
        local disguised = other()
        local own = getmetatable(disguised)
        debug.setmetatable(disguised, getmetatable(real))
        Expect.error("sqlite " .. kind .. " expected", disguised[tried], disguised)
        debug.setmetatable(disguised, own)  -- So that it is collected as what it is.
    end
    collectgarbage()
    Expect.equal(open:isopen(), true)
end

function Case.HandlesMayBeClosedInTheMiddleOfAQuery()
    local db, calls = people(), 0
    Expect.equal(db:exec("SELECT * FROM people; SELECT 1", function()
        calls = calls + 1
        return db:close()
    end), sqlite3.INTERRUPT)
    Expect.equal(calls, 1)

    db = people()
    local statement = db:prepare("SELECT * FROM people")
    Expect.error("closed", function() for _ in statement:rows() do statement:finalize() end end)
    statement = db:prepare("SELECT :a, :b")
    Expect.error("closed", statement.bind_names, statement,
        setmetatable({}, { __index = function() return statement:finalize() end }))
    Expect.error("closed", function() for _ in db:rows("VALUES (1), (2)") do db:close() end end)
end

function Case.AFinaliserMayCloseTheDatabaseWhileARowIsRead()
    local db = sqlite3.open_memory()
    local statement = db:prepare("SELECT " .. ("randomblob(50000),"):rep(99) .. "'last'")
    statement:step()
    collectgarbage("setstepmul", 1e6)
    collectgarbage()
    getmetatable(newproxy(true)).__gc = function() db:close() end
    local row = statement:get_values()
    Expect.equal({ db:isopen(), #row[99], row[100] }, { false, 50000, "last" })
end

function Case.ADatabaseIsCollectedAfterItsLastStatement()
    local path = Test.scratchFolder() .. "shared"
    local function lockAndQuery()
        local db = sqlite3.open(path)
        db:exec("BEGIN EXCLUSIVE")
        return (db:prepare("SELECT 7"))
    end
    local held, other = { lockAndQuery() }, sqlite3.open(path)
    collectgarbage()
    Expect.equal(rounds(held[1]:urows()), { 7 })

    local before = QXMSUtils:getMillisecond()
    other:busy_timeout(30)
    Expect.equal(other:exec("CREATE TABLE t (x)"), sqlite3.BUSY)
    assert(QXMSUtils:getMillisecond() - before >= 30)
    held[1] = nil
    collectgarbage()
    Expect.equal(other:exec("CREATE TABLE t (x)"), sqlite3.OK)
end
