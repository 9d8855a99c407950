-- The sqlite3 module's own functions, backups and pointers, and the lesser entries of databases and
-- statements.

local function rounds(...)
    local all = {}
    for value in ... do all[#all + 1] = value end
    return all
end

--- A database, in memory unless a path is given, with a table of `count` rows of 1000 bytes each.
local function filled(count, path)
    local db = path and sqlite3.open(path) or sqlite3.open_memory()
    Expect.equal(db:exec(([[PRAGMA page_size = 1024; CREATE TABLE t (n, filler);
        WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < %d)
        INSERT INTO t SELECT n, randomblob(1000) FROM c]]):format(count)), sqlite3.OK)
    return db
end

local function count(db)
    return rounds(db:urows("SELECT count(*) FROM t"))[1]
end

--- A light userdata that SQLite never handed out: a key of the registry.
local function foreignAddress()
    for key in pairs(debug.getregistry()) do
        if type(key) == "userdata" and getmetatable(key) == nil then return key end
    end
end

function Case.TheModuleAnswersItsVersionsAndConstants()
    Expect.equal({ sqlite3.lversion(), sqlite3.version():match("^3%.%d+%.%d+$") ~= nil },
        { "0.9.5", true })

    local codes = { OK = 0, ERROR = 1, INTERNAL = 2, PERM = 3, ABORT = 4, BUSY = 5, LOCKED = 6,
        NOMEM = 7, READONLY = 8, INTERRUPT = 9, IOERR = 10, CORRUPT = 11, NOTFOUND = 12,
        FULL = 13, CANTOPEN = 14, PROTOCOL = 15, EMPTY = 16, SCHEMA = 17, TOOBIG = 18,
        CONSTRAINT = 19, MISMATCH = 20, MISUSE = 21, NOLFS = 22, FORMAT = 24, RANGE = 25,
        NOTADB = 26, ROW = 100, DONE = 101, OPEN_READONLY = 0x1, OPEN_READWRITE = 0x2,
        OPEN_CREATE = 0x4, OPEN_URI = 0x40, OPEN_MEMORY = 0x80, OPEN_NOMUTEX = 0x8000,
        OPEN_FULLMUTEX = 0x10000, OPEN_SHAREDCACHE = 0x20000, OPEN_PRIVATECACHE = 0x40000 }
    local actions = { "CREATE_INDEX", "CREATE_TABLE", "CREATE_TEMP_INDEX", "CREATE_TEMP_TABLE",
        "CREATE_TEMP_TRIGGER", "CREATE_TEMP_VIEW", "CREATE_TRIGGER", "CREATE_VIEW", "DELETE",
        "DROP_INDEX", "DROP_TABLE", "DROP_TEMP_INDEX", "DROP_TEMP_TABLE", "DROP_TEMP_TRIGGER",
        "DROP_TEMP_VIEW", "DROP_TRIGGER", "DROP_VIEW", "INSERT", "PRAGMA", "READ", "SELECT",
        "TRANSACTION", "UPDATE", "ATTACH", "DETACH", "ALTER_TABLE", "REINDEX", "ANALYZE",
        "CREATE_VTABLE", "DROP_VTABLE", "FUNCTION", "SAVEPOINT" }
    for code, name in ipairs(actions) do codes[name] = code end
    local seen = {}
    for name in pairs(codes) do seen[name] = sqlite3[name] end
    Expect.equal(seen, codes)
end

function Case.CompleteTellsWhetherTheTextEndsAStatement()
    for _, case in ipairs({
        { "SELECT 1;", true }, { "SELECT 1", false }, { "SELECT 1; SELECT 2;", true },
        { "SELECT ';'", false }, { "CREATE TRIGGER x AFTER INSERT ON t BEGIN SELECT 1;", false },
        { "CREATE TRIGGER x AFTER INSERT ON t BEGIN SELECT 1; END;", true }, { "", false },
        { ";", true }, { "-- only a comment;", false },
    }) do
        Expect.equal({ case[1], sqlite3.complete(case[1]) }, case)
    end
    Expect.error("string expected", sqlite3.complete)
end

function Case.OpenTakesFlags()
    local folder = Test.scratchFolder()
    local existing = sqlite3.open(folder .. "existing")
    existing:exec("CREATE TABLE t (x); INSERT INTO t VALUES (1)")
    existing:close()

    local cantOpen = { nil, sqlite3.CANTOPEN, "unable to open database file" }
    local misuse = { nil, sqlite3.MISUSE, "bad parameter or other API misuse" }
    local readOnly = { sqlite3.READONLY, 0 }
    local writable = { sqlite3.OK, 1 }
    for _, case in ipairs({
        { "new1", nil, writable },
        { "new2", sqlite3.OPEN_READONLY, cantOpen },
        { "new3", sqlite3.OPEN_READWRITE, cantOpen },
        { "new4", sqlite3.OPEN_READWRITE + sqlite3.OPEN_CREATE, writable },
        { "existing", sqlite3.OPEN_READONLY, readOnly },
        { "existing", sqlite3.OPEN_READWRITE, writable },
        { "file:existing?mode=ro", sqlite3.OPEN_READWRITE + sqlite3.OPEN_URI, readOnly },
        { "file:x?mode=memory", sqlite3.OPEN_READWRITE + sqlite3.OPEN_CREATE + sqlite3.OPEN_URI,
            writable },
        { "new5", sqlite3.OPEN_READWRITE + sqlite3.OPEN_CREATE + sqlite3.OPEN_MEMORY, writable },
        { "new6", sqlite3.OPEN_READWRITE + sqlite3.OPEN_CREATE + sqlite3.OPEN_FULLMUTEX
            + sqlite3.OPEN_PRIVATECACHE, writable },
        -- Flags that name no way of opening.
        { "new7", 0, misuse }, { "new8", sqlite3.OPEN_CREATE, misuse },
        { "new9", sqlite3.OPEN_READONLY + sqlite3.OPEN_READWRITE, misuse },
    }) do
        local path = case[1]:find("^file:") and case[1]:gsub("^file:", "file:" .. folder)
            or folder .. case[1]
        local opened = { sqlite3.open(path, case[2]) }
        local got = opened
        if opened[1] then
            local db = opened[1]
            db:exec("CREATE TABLE IF NOT EXISTS t (x)")
            got = { db:exec("INSERT INTO t VALUES (2)"), db:changes() }
            db:close()
        end
        Expect.equal({ case[1], case[2], got }, case)
    end
    -- In memory, a name makes no file.
    Expect.equal({ io.open(folder .. "new5"), io.open(folder .. "new6") ~= nil }, { nil, true })
end

function Case.APointerOpensASecondHandleOnTheSameConnection()
    local first = sqlite3.open_memory()
    first:exec("CREATE TEMP TABLE t (x)")
    local address = first:get_ptr()
    Expect.equal({ type(address), getmetatable(address), first:get_ptr() == address },
        { "userdata", nil, true })

    -- A temporary table is seen only by its own connection.
    local second = sqlite3.open_ptr(address)
    Expect.equal(second:exec("INSERT INTO t VALUES (7)"), sqlite3.OK)
    Expect.equal({ count(first), first:last_insert_rowid(), second:get_ptr() == address },
        { 1, 1, true })

    -- Closing or collecting the second handle leaves the connection open.
    Expect.equal({ second:close(), second:isopen(), first:isopen(), count(first) },
        { sqlite3.OK, false, true, 1 })
    sqlite3.open_ptr(address):exec("INSERT INTO t VALUES (8)")
    collectgarbage()
    Expect.equal({ count(first), sqlite3.open_ptr(address):isopen() }, { 2, true })

    -- Closing the first closes the connection for both, and its address is no good any more.
    second = sqlite3.open_ptr(address)
    first:close()
    Expect.equal(second:isopen(), false)
    Expect.error("closed sqlite database", second.exec, second, "SELECT 1")
    Expect.error("not the address of an open sqlite database", sqlite3.open_ptr, address)

    -- Collecting the first leaves the connection to the second, and its close then closes it.
    local function borrowed()
        local owner = sqlite3.open_memory()
        owner:exec("CREATE TEMP TABLE t (x)")
        return sqlite3.open_ptr(owner:get_ptr()), owner:get_ptr()
    end
    second, address = borrowed()
    collectgarbage()
    collectgarbage()
    Expect.equal({ second:exec("INSERT INTO t VALUES (1)"), count(second) }, { sqlite3.OK, 1 })
    second:close()
    -- SQLite may give the closed connection's address to a new one, which did not hand it out.
    local others = {}
    for index = 1, 8 do others[index] = sqlite3.open_memory() end
    Expect.error("not the address of an open sqlite database", sqlite3.open_ptr, address)
    for _, other in ipairs(others) do other:close() end
end

function Case.OpenPtrRefusesAnyOtherValue()
    local db = sqlite3.open_memory()
    local collected = sqlite3.open_memory():get_ptr()
    collectgarbage()
    collectgarbage()
    for _, case in ipairs({
        { foreignAddress(), "not the address" }, { collected, "not the address" },
        { db, "light userdata expected" }, { nil, "light userdata expected" },
        { 0, "light userdata expected" }, { "0x1", "light userdata expected" },
    }) do
        Expect.error(case[2], sqlite3.open_ptr, case[1])
    end
    Expect.equal(db:isopen(), true)
end

function Case.ABackupCopiesPageByPage()
    local source, target = filled(20), sqlite3.open_memory()
    local backup = sqlite3.backup_init(target, "main", source, "main")
    Expect.equal({ backup:step(5), backup:remaining(), backup:pagecount() },
        { sqlite3.OK, backup:pagecount() - 5, backup:pagecount() })
    assert(backup:pagecount() > 20)
    Expect.equal({ backup:step(-1), backup:remaining(), backup:finish() },
        { sqlite3.DONE, 0, sqlite3.OK })
    Expect.equal(count(target), 20)
    for _, method in ipairs({ "step", "remaining", "pagecount", "finish" }) do
        Expect.error("closed sqlite backup", backup[method], backup, -1)
        Expect.error("sqlite backup expected", backup[method], target, -1)
    end
end

function Case.ABackupThatCannotStartAnswersNil()
    local source = filled(1)
    local busy = sqlite3.open_memory()
    busy:exec("CREATE TABLE u (x); INSERT INTO u VALUES (1), (2)")
    local reading = busy:prepare("SELECT * FROM u")
    reading:step()
    -- Its last error was what a script's collation raised.
    local failed = sqlite3.open_memory()
    failed:create_collation("failing", function() error("failed") end)
    Expect.equal(failed:exec("SELECT 'a' UNION SELECT 'b' ORDER BY 1 COLLATE failing"),
        sqlite3.ERROR)
    for _, case in ipairs({
        { source, "main", source, "main", "source and destination must be distinct" },
        { failed, "main", failed, "main", "source and destination must be distinct" },
        { sqlite3.open_ptr(source:get_ptr()), "main", source, "main",
            "source and destination must be distinct" },
        { sqlite3.open_memory(), "nowhere", source, "main", "unknown database nowhere" },
        { sqlite3.open_memory(), "main", source, "nowhere", "unknown database nowhere" },
        { busy, "main", source, "main", "destination database is in use" },
    }) do
        Expect.equal({ sqlite3.backup_init(unpack(case, 1, 4)), case[1]:errcode(),
            case[1]:errmsg() }, { nil, sqlite3.ERROR, case[5] })
    end
    local closed = sqlite3.open_memory()
    closed:close()
    Expect.error("closed sqlite database", sqlite3.backup_init, closed, "main", source, "main")
    Expect.error("sqlite database expected", sqlite3.backup_init, source, "main", {}, "main")
end

function Case.ABackupKeepsItsDatabasesOpenUntilItEnds()
    local backup = sqlite3.backup_init(sqlite3.open_memory(), "main", filled(20), "main")
    collectgarbage()
    collectgarbage()
    Expect.equal({ backup:step(-1), backup:finish() }, { sqlite3.DONE, sqlite3.OK })

    -- A database that a script closes stays open, its file too, until the backup ends.
    local folder = Test.scratchFolder()
    filled(20, folder .. "source"):close()
    for _, case in ipairs({ { "target", "step" }, { "target", "finish" }, { "source", "step" },
        { "source", "finish" } }) do
        local closing, ending = case[1], case[2]
        local databases = { target = sqlite3.open(folder .. "target"),
            source = sqlite3.open(folder .. "source") }
        backup = sqlite3.backup_init(databases.target, "main", databases.source, "main")
        Expect.equal(backup:step(2), sqlite3.OK)
        local files = Test.openFiles()
        databases[closing]:close()
        Expect.equal({ closing, Test.openFiles() }, { closing, files })
        if ending == "finish" then
            Expect.equal(backup:finish(), sqlite3.OK)
        else
            Expect.error("closed sqlite backup", backup.step, backup, -1)
        end
        Expect.equal({ case, Test.openFiles() < files }, { case, true })
        Expect.error("closed sqlite backup", backup.remaining, backup)
        -- Finishing answers once, whatever ended the backup before.
        if ending == "step" then Expect.equal(backup:finish(), sqlite3.OK) end
        Expect.error("closed sqlite backup", backup.finish, backup)
        databases[closing == "target" and "source" or "target"]:close()
    end
end

function Case.CloseVmFinalisesTheStatementsOfItsDatabase()
    local db = filled(3)
    local held = db:prepare("SELECT n FROM t")
    Expect.equal(held:step(), sqlite3.ROW)
    local next, looping = db:urows("SELECT n FROM t")
    Expect.equal(next(looping), 1)

    Expect.equal({ db:close_vm(true) }, {})
    Expect.equal({ looping:isopen(), held:isopen(), held:get_value(0) }, { false, true, 1 })
    Expect.error("closed sqlite statement", next, looping)

    db:close_vm()
    Expect.equal({ held:isopen(), db:isopen() }, { false, true })
    Expect.error("closed sqlite statement", held.step, held)
    -- A statement left stepping would keep the table locked.
    Expect.equal(db:exec("DROP TABLE t"), sqlite3.OK)
    collectgarbage()
end

function Case.ADatabaseNamesItsFilesAndItsErrors()
    local path = Test.scratchFolder() .. "named"
    local db = sqlite3.open(path)
    -- The temporary database is there before it is first used.
    Expect.equal({ db:db_filename("temp"), db:db_filename("TEMP") }, { "", "" })
    db:exec("ATTACH DATABASE ':memory:' AS other; CREATE TEMP TABLE t (x)")
    for _, case in ipairs({
        { "main", path }, { "temp", "" }, { "other", "" }, { "nowhere", nil }, { "", nil },
    }) do
        Expect.equal({ case[1], db:db_filename(case[1]) }, case)
    end
    Expect.equal(select("#", db:db_filename("nowhere")), 1)
    Expect.equal(sqlite3.open_memory():db_filename("main"), "")
    Expect.equal(sqlite3.open(""):db_filename("main"), "")

    Expect.equal(db:exec("SELECT * FROM nobody"), sqlite3.ERROR)
    Expect.equal({ db:error_code(), db:error_message() }, { db:errcode(), db:errmsg() })
    Expect.equal(db:error_message(), "no such table: nobody")
end

function Case.ExtensionsStayOff()
    local db = sqlite3.open_memory()
    for _, arguments in ipairs({ {}, { "libm.so.6" }, { "libm.so.6", "cos" } }) do
        Expect.equal({ db:load_extension(unpack(arguments)) },
            { false, "loading extensions is turned off" })
    end
    Expect.equal(db:exec("SELECT load_extension('libm.so.6')"), sqlite3.ERROR)
    Expect.equal(db:errmsg(), "not authorized")
end

function Case.AStatementNamesItsParametersAndRowid()
    local db = sqlite3.open_memory()
    db:exec("CREATE TABLE t (a, b)")
    local statement = db:prepare("SELECT :a, ?, $c, @d, ?7")
    local names = {}
    for index = 0, 8 do names[index] = statement:bind_parameter_name(index) or false end
    Expect.equal({ statement:bind_parameter_count(), names }, { 7, {
        [0] = false, ":a", false, "$c", "@d", false, false, false, false } })
    Expect.equal(db:prepare("SELECT 1"):bind_parameter_count(), 0)

    local insert = db:prepare("INSERT INTO t VALUES (1, 2)")
    Expect.equal({ insert:last_insert_rowid(), insert:step(), insert:last_insert_rowid() },
        { 0, sqlite3.DONE, 1 })
    Expect.equal({ insert:isopen(), insert:finalize(), insert:isopen() },
        { true, sqlite3.OK, false })
    statement = db:prepare("SELECT 1")
    db:close()
    Expect.equal(statement:isopen(), false)
end

function Case.AStatementKeepsItsOlderNames()
    local db = sqlite3.open_memory()
    db:exec("CREATE TABLE t (id INTEGER, name TEXT); INSERT INTO t VALUES (1, 'Ann')")
    local statement = db:prepare("SELECT id, name FROM t")
    statement:step()
    for older, newer in pairs({ idata = "get_values", inames = "get_names", itypes = "get_types",
        data = "get_named_values", type = "get_named_types" }) do
        Expect.equal({ older, statement[older](statement) }, { older, statement[newer](statement) })
    end
    Expect.equal(statement:data(), { id = 1, name = "Ann" })
end

function Case.TheTemporaryFolderIsKeptInSqlitesOwnMemory()
    local function folder() return Test.scratchFolder() .. "temporary" end
    Expect.equal({ sqlite3.temp_directory(), sqlite3.temp_directory(folder()) }, { nil, nil })
    collectgarbage()
    Expect.equal({ sqlite3.temp_directory(), sqlite3.temp_directory(nil) }, { folder(), folder() })
    Expect.equal(sqlite3.temp_directory(), nil)
    Expect.error("string expected", sqlite3.temp_directory, {})
    Expect.equal(sqlite3.temp_directory(), nil)
end
