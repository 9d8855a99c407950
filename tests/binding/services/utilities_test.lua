function Case.FilesAreCheckedOnlyAsFarAsAsked()
    local path = Test.scratchFolder() .. "a/b/file"
    Test.addAsset("source", "abc")
    Expect.equal({ QXFileUtils:copyFile("source", path) }, { 0 })
    Expect.equal({
        QXFileUtils:fileExists(path), QXFileUtils:fileExists(path, 3),
        QXFileUtils:fileExists(path, 2 ^ 32 + 3), QXFileUtils:fileExists(path, 3, "wrong"),
        QXFileUtils:fileExists(path, 3, PlatformTool:md5filecoded("source", "asset")),
        QXFileUtils:removeDirectory(), QXFileUtils:removeDirectory(Test.scratchFolder() .. "a"),
        QXFileUtils:fileExists(path),
    }, { 1, 1, 3, -3, 1, -1, 0, -4 })
end

function Case.ALoggerClosesItsFileWhenItEnds()
    local function write(logger, name)
        logger:setFileName(Test.scratchFolder() .. name)
        logger.m_level = QX_LOG_INFO
        Expect.equal({ logger:debug("low"), logger:emit(QX_LOG_ERROR, "high") }, { "low", "high" })
        local file = logger.m_file_handler
        logger.m_file_handler = nil
        logger:error("dropped")
        logger.m_file_handler = file
        return logger
    end
    local deleted = write(QXFileLogger:new(), "deleted")
    deleted:delete()
    assert(not pcall(QXLogger.info, deleted, "too late"))
    write(QXFileLogger(), "collected")
    collectgarbage()

    for _, name in ipairs({ "deleted", "collected" }) do
        local text = io.open(Test.scratchFolder() .. name):read("*a")
        Expect.equal(text:gsub("^%b[]", ""), "[ERROR]high\n")
    end
end

-- Scripts can point a logger at the stream of another, and stop it writing at all.
function Case.ALoggerClosesOnlyItsOwnStreamAndWritesOnlyToAnOpenOne()
    local function path(name) return Test.scratchFolder() .. name end
    local owner, borrower, muted = QXFileLogger(), QXFileLogger(), QXFileLogger()
    owner:setFileName(path("owner"))
    borrower.m_file_handler = owner.m_file_handler
    borrower:error("borrowed")
    owner:delete()
    borrower:error("too late")
    borrower:setFileName(path("own"))
    borrower:delete()

    muted:setFileName(path("muted"))
    muted:error("buffered")
    muted.m_file_handler = nil
    muted:delete()

    for name, expected in pairs({ owner = "borrowed\n", own = "", muted = "buffered\n" }) do
        local text = io.open(path(name)):read("*a")
        Expect.equal({ name, (text:gsub("%b[]%[ERROR%]", "")) }, { name, expected })
    end
end

function Case.TheCodecsWorkOnTexts()
    local key = ("k"):rep(32)
    local sealed = PlatformTool:aes_encrypt_base64_encode("secret", key)
    Expect.equal({ PlatformTool:base64_decode_aes_decrypt(sealed, key) }, { "secret" })
    Expect.equal(PlatformTool:base64_decode_aes_decrypt(sealed, "short"), "")
    Expect.equal(PlatformTool:aes_encrypt_base64_encode("secret", "short"), "")
    local longer = key .. "and more"
    Expect.equal(PlatformTool:aes_encrypt_base64_encode("secret", longer), sealed)
    Expect.equal(PlatformTool:base64_decode_aes_decrypt(sealed, longer), "")
    Expect.equal(PlatformTool:base64_decode_aes_decrypt(sealed, longer:sub(1, 32)), "secret")
    Expect.equal({ PlatformTool:base64_encode("abc"), PlatformTool:base64_decode2("YQBi") },
        { "YWJj\n", "a" })
    Expect.equal(PlatformTool:md5sum("abc"), "900150983cd24fb0d6963f7d28e17f72")
end

function Case.TheSmallServicesAnswer()
    Test.answerAction("ping", "pong")
    Expect.equal({ PlatformTool:doAction("ping") }, { "pong", "ping" })
    Expect.equal({ getCFUUID(), CmdLinePars:getCmdLineParCount(), CmdLinePars:getCmdLineParAt(0) },
        { "test-device", 0, "" })

    local now, draws = QXMSUtils:getMillisecond(), {}
    Expect.near(now / 1000, os.time(), 2)
    for place, seed in ipairs({ now, now, now + 1 }) do
        Expect.equal(QXRandomUtils:sedRand(seed), seed)
        draws[place] = QXRandomUtils:getRandom(0, 2 ^ 40)
    end
    assert(draws[1] == draws[2] and draws[2] ~= draws[3])
end
