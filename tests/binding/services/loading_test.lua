local app = AppInformation:getInstance()

local function addScript(path, source)
    app:setValue("enable_asset_compress", "1")
    app:setValue("enable_asset_encrypt", "1")
    Test.addAsset(path, Test.stored(source))
end

function Case.RequireRunsAStoredModuleOnceAndRequireFileEachTime()
    addScript("script/a/b.lua", "Runs = (Runs or 0) + 1 return ...")
    addScript("script/empty.lua", "")
    Expect.equal({ require("a.b"), require("a.b"), require("empty"), Runs },
        { "a.b", "a.b", true, 1 })
    Expect.equal({ requireFile("a.b", "script") }, {})
    Expect.equal(coroutine.wrap(function(kept)
        requireFile("script/a/b.lua", "asset")
        return { kept, Runs }
    end)("kept"), { "kept", 3 })
    Expect.equal(decryptFile("script/a/b.lua"), "Runs = (Runs or 0) + 1 return ...")
end

function Case.TheLoaderDeclinesWhatIsMissingOrWhenItIsOff()
    Expect.equal({ package.loaders[2]("missing") }, { "missing" })
    Expect.equal({ requireFile("missing", "script"), decryptFile("missing") }, { nil, "" })
    addScript("script/present.lua", "")
    app.enable_custom_lua_loader = false
    Expect.error("module 'present' not found", require, "present")
end

function Case.ABadScriptRaisesTheLoadError()
    addScript("script/syntax.lua", "\nlocal = 1")
    addScript("script/raises.lua", "error({})")
    Test.addAsset("script/damaged.lua", ("x"):rep(48))
    local function message(name)
        return ("error loading module %s from file script/%s.lua :\n\t"):format(name, name)
    end

    Expect.error(message("syntax") .. '[string "syntax"]:2:', require, "syntax")
    Expect.error(message("damaged"), require, "damaged")
    Expect.equal(Test.javaCalls("messageBox"), {})
    for place, name in ipairs({ "syntax", "damaged", "raises" }) do
        Expect.error(message(name), coroutine.wrap(function() requireFile(name, "script") end))
        Expect.equal(Test.javaCalls("messageBox")[place],
            { "Notification", "requireFile file(" .. name .. ") failed!" })
    end
end

function Case.AScriptUpdatesTheOpenResourceLibrary()
    local packaged = Test.scratchFolder() .. "packaged"
    sqlite3.open(packaged):exec([[CREATE TABLE version_1 (type, filename, url, isload);
        INSERT INTO version_1 VALUES ('script', 'quest', 'old.lua', 2)]])
    Test.addAsset("release/214/2031lanternsglowsoftlyoverthequietbays",
        io.open(packaged):read("*a"))
    addScript("release/old.lua", "Quest = 'packaged'")
    addScript("download", "Quest = 'downloaded'")
    app:setValue("packaged_app_version", "1")
    Expect.equal({ app:init(), app.mode }, { 0, APP_RELEASE_MODE })
    requireFile("quest", "script")
    Expect.equal(Quest, "packaged")

    QXFileUtils:copyFile("download", app.writeablePath .. "release/new.lua", 1)
    Expect.equal(sqlite3.open(app.reslibFilename):exec(
        "UPDATE version_1 SET url = 'new.lua', isload = 1"), sqlite3.OK)
    requireFile("quest", "script")
    Expect.equal(Quest, "downloaded")
end
