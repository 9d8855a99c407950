local function addTimeline()
    Test.addAsset("hero.json", cjson.encode({ fileInfo = {}, libItemDict = { hero = {} } }))
    return QXResFileNameStr("hero")
end

local function addTextureList()
    Test.addAsset("list", "<plist><dict><key>ui</key><dict><key>frames</key>"
        .. "<array><string>ok.png</string></array></dict></dict></plist>")
end

function Case.ASymbolIsFoundByNameOrIdUntilTheLibraryIsCleared()
    local lib = QXMovieClipInfoLib(true)
    Expect.equal({ lib:loadOneAnimXmlFile(addTimeline()) }, { true })
    for _, key in ipairs({ "hero", 360001, "360001" }) do
        Expect.equal({ lib:isSymbolInfoExist(key) }, { true })
        assert(lib:getOneSymbolInfo(key) == lib:getOneSymbolInfo("hero"))
    end
    Expect.equal(tolua.type(lib:getOneSymbolInfo("hero")), "const QXMovieClipSymbolInfo")
    Expect.equal(QXMovieClipInfoLib:instance():isSymbolInfoExist("hero"), false)

    lib:clearInfo()
    Expect.equal(lib:getOneSymbolInfo("hero"), nil)
end

function Case.ALibraryWithoutDictionariesAnswersNothing()
    for _, lib in ipairs({ QXMovieClipInfoLib(), QXMovieClipInfoLib(false) }) do
        Expect.equal(tolua.type(lib:getSymbolFileInfo()), "QXMovieClipSymbolFileInfo")
        Expect.equal({ lib:loadOneAnimXmlFile(addTimeline()), lib:isSymbolInfoExist("hero") },
            { false, false })
        Expect.equal({ lib:getOneSymbolInfo("hero"), lib:getOneSymbolInfo(360001),
            lib:getLibNameStringToInt(), lib:getInstanceNameStringToInt() }, {})
    end
end

function Case.SharedDictionariesOutliveTheLibraryThatMadeThem()
    local before = Test.liveObjects()
    local first = QXMovieClipInfoLib:new(true)
    local names = first:getLibNameStringToInt()
    local second = QXMovieClipInfoLib:new(names, first:getInstanceNameStringToInt())
    first:delete()
    Test.frames(2)
    assert(second:getLibNameStringToInt() == names)
    assert(second:loadOneAnimXmlFile(addTimeline()) and second:isSymbolInfoExist("hero"))

    second:delete()
    collectgarbage()
    Test.frames(2)
    Expect.equal(Test.liveObjects(), before)
end

function Case.TheTextureLibraryEchoesItsTexts()
    addTextureList()
    QXTextureInfoLib.textureFileUrlPreStr = "tex/"
    QXTextureInfoLib.textureFileExtensionStr = ".plist"
    for _, accept in ipairs({
        "acceptOneFileDict", "acceptOneFileKtDict", "acceptOneFileDictAutoChoseParse",
    }) do
        local lib = QXTextureInfoLib()
        Expect.equal({ lib[accept](lib, "list") }, { true, "list" })
        Expect.equal({ lib:haveFrame("ok.png") }, { true, "ok.png" })
        Expect.equal({ lib:getTextureListNameByFrameName("ok.png", "") },
            { true, "ok.png", "tex/ui.plist" })
        Expect.equal({ lib:getTextureListNameByFrameName("no.png", "kept") },
            { false, "no.png", "kept" })
    end
end

function Case.ACopiedTextureIndexOutlivesItsLibraryButAHandleDoesNot()
    addTextureList()
    local source, shared = QXTextureInfoLib:new(), QXTextureInfoLib:instance()
    source:acceptOneFileKtDict("list")
    local index = source.frameNameToTextureListNameDict
    shared.frameNameToTextureListNameDict = index
    shared.plistNameVec = source.plistNameVec
    source:delete()

    Expect.error("frameNameToTextureListNameDict",
        function() shared.frameNameToTextureListNameDict = index end)
    Expect.equal(select(3, shared:getTextureListNameByFrameName("ok.png", "")), "ui")
end

function Case.PixelFormatRulesKeepTheirOwnSettings()
    local shared, own = QXTexturePixelFormatRule:instance(), QXTexturePixelFormatRule()
    Test.addAsset("rules", '{"rules": [], "hd": "0"}')
    own:acceptOneFileJSON("rules")
    own:setTextureQualitySetting("low")
    Expect.equal({ own:getTextureQualitySetting(), own:getIsUseHDResource() }, { "low", false })
    Expect.equal({ shared:getTextureQualitySetting(), shared:getIsUseHDResource() },
        { "high", true })
    Expect.error("engine::TexturePixelFormat",
        shared.getTexturePixelFormatRuleByTextureName, shared, "bg.png", nil)
end
