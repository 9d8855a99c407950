function Case.TheBusyIndicatorCountsShowsAndHides()
    local shared = QXMBProgressHUD:getInstance()
    shared:show(true)
    QXMBProgressHUD:initWithView():show()
    Test.frames()
    shared:hide(true, 3)
    Expect.equal(Test.javaCalls("showProgress"), { { "1" }, { "1" } })
    shared:hide()
    Expect.equal(Test.javaCalls("showProgress")[3], { "0" })
end

function Case.AnalyticsEchoOnlyWhatTheyTookForText()
    local bag = QXToNSDictionary:create()
    Expect.equal({ bag:setObject("key", "3") }, { "key" })
    Expect.equal({ bag:setObject("key", "text") }, { "key", "text" })
    Expect.equal({ QXMPAgent:setUserProperty(5, "key") }, { "key" })
    Expect.equal({ QXMPAgent:append("text", "key") }, { "text", "key" })
    Expect.equal({ QXMPAgent:registerSuperPropertiesOnce(bag, "text") }, { "text" })
    Expect.equal({ QXMPAgent:registerSuperPropertiesOnce(bag, 1) }, {})
    Expect.equal({ QXMPAgent:track("event", bag) }, { "event" })
    Expect.error("QXToNSDictionary", QXMPAgent.setUserProperties, QXMPAgent, nil)
end

function Case.TheIdleServicesLastWhileAScriptKeepsThem()
    local before = Test.liveObjects()
    local kept = { QXWBEngine:sharedInstance(), QXAppRate:instance() }
    kept[1].uid = "me"
    Test.frames(2)
    collectgarbage()
    Expect.equal({ kept[1].uid, QXWBEngine:sharedInstance().uid }, { "me", "" })
    Expect.equal({ kept[1]:isLoggedIn(), kept[1]:init("a", "b") }, { true, false, "a", "b" })
    Expect.equal({ kept[2]:setIntegerField("key", 1) }, { "key" })

    kept[1], kept[2] = nil, nil
    collectgarbage()
    Test.frames()
    Expect.equal(Test.liveObjects(), before)
end

function Case.OnlyAnInputBoxThatTheScriptOwnsIsCollected()
    local before = Test.liveObjects()
    QXInputBox:new():setTitle("kept")
    QXInputBox:new_local():setTitle("dropped")
    QXInputBox():setTitle("dropped")
    collectgarbage()
    Test.frames()
    Expect.equal(Test.liveObjects(), before + 1)
end
