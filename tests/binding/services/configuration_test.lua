local app = AppInformation:getInstance()

function Case.ResultsAreFollowedByTheirEchoes()
    assert(app == AppInformation:getInstance())
    Expect.equal({ app:setValue("key") }, { "key", "" })
    Expect.equal({ app:setValue("key", 12) }, { "key", "12" })
    Expect.equal({ app:getValue("key") }, { "12", "key" })
    Expect.equal({ app:getAppSetting("name") }, { AppInformation.setting_not_exists, "name" })
    Expect.equal({ app:getRealFileName("a.b") }, { "a.b", "a.b" })
    Expect.equal({ app:getRealFileName("a.b", "script") }, { "script/a/b.lua", "a.b", "script" })
    Expect.equal({ app:getRealFileName("a.b", "script", "extra") }, { "a.b", "a.b" })
    Expect.equal({ app:setCurrentMode(APP_DEV_MODE, "7") }, { "7" })
end

function Case.VariablesAreTheNativeFields()
    app.mode, app.originScaleX, app.epush, app.android_dev_res_path_prefix = 2.7, 1.5, 0, "/loose/"
    pcall(function() app.setting_not_exists = "changed" end)
    Expect.equal({ app.mode, app.originScaleX, app.epush, (app:getRealFileName("x")) },
        { 2, 1.5, true, "/loose/x" })
    Expect.equal(app:getAppSetting("name"), "_not_exists_")
end

function Case.ItsLoggersOutliveWhatScriptsDoToThem()
    local logger, name = app:getFileLogger("net")
    Expect.equal({ name, logger:getFileName() }, { "net", app.writeablePath .. "ulvo.net.log" })
    assert(app:getFileLogger({}) == app:getFileLogger("default"))
    logger:delete()
    tolua.takeownership(app:getFileLogger("debug"))
    collectgarbage()

    app:setEnableLogFastFlush(true)
    app:getFileLogger("net"):info("still here")
    AppInformation:fileDebugLog("100%s")
    assert(io.open(app.writeablePath .. "ulvo.net.log"):read("*a"):find("%[INFO%]still here\n"))
    assert(io.open(app.writeablePath .. "ulvo.debug.log"):read("*a"):find("%[DEBUG%]100%%s\n"))
end

function Case.AScriptMayComputeTheSignature()
    function _G.Sign(payload) app:setValue("signature", payload:reverse()) end
    app:setValue("render_function", "Sign")
    Expect.equal({ app:getSignature("abc", "key") }, { "cba" })

    app:setValue("_render_script", "Sign(AppInformation:getInstance():getValue('s_p_')) return 1")
    Expect.equal({ app:getSignature("def", "key") }, { "fed" })
    Expect.equal({ coroutine.wrap(function() return app:getSignature("ghi") end)() }, { "ihg" })
end
