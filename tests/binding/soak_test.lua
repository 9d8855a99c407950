-- Builds and drops the sample's home and its five screens round after round, with pauses and lost
-- contexts among them. Whatever a round leaves behind must be what the first one left: objects,
-- textures, callback ids, registry references and open files. ULVO_SOAK_ROUNDS (25) sets the run.

local rounds = tonumber(os.getenv("ULVO_SOAK_ROUNDS")) or 25

local registryReferences = require "registry_references"

--- What lasts once a round has ended, and the game has been in the background and back, which
--- lets go of the pictures that nothing uses.
local function leftOver()
    Test.frames(2)
    collectgarbage()
    collectgarbage()
    Test.pause()
    Test.resume()
    Test.frames()
    local functions, targets, events = require("runtime.callbacks").liveCounts()
    return {
        objects = Test.liveObjects(),
        textures = Test.textures(),
        ids = { functions, targets, events },
        registry = registryReferences(),
        files = Test.openFiles(),
    }
end

function Case.RoundsOfScreensLeaveNothingBehind()
    Test.addFolder("sample/asset", "asset/")
    require("view.assets").load()
    local Home = require "view.home"
    local player, server = require("game.player").new(), require("game.server").new()
    Test.scene:addChild(QXTouchDelegate:instance())

    local first
    for round = 1, rounds do
        local home = Home.new(player, server)
        Test.scene:addChild(home.node)
        for index = 1, #Home.TABS do
            home:show(index)
            Test.frames(2)
            -- Among the screens, at places that move from round to round.
            if (round + index) % 7 == 2 then
                Test.pause()
                Test.frames()
                Test.resume()
            end
            if (round + index) % 11 == 2 then
                Test.loseContext()
                Test.frames(30) -- The textures come back over a few steps.
            end
        end
        if home.cutOff then home.cutOff() end
        home.node:removeFromParent(true)

        local now = leftOver()
        if round == 1 then
            first = now
        else
            Expect.equal(now, first)
        end
    end
    Expect.equal(Test.takeErrors(), {})
end
