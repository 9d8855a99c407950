-- The hero spars with a slime: movie clips, frame callbacks and particles.
local ui = require "view.ui"

local camp = {}

-- Frames of the two timelines.
local HERO = { idleEnd = 48, strike = 50, hit = 60 }
local SLIME = { idleEnd = 30, hurt = 32 }
local REWARD = 25

-- A clip that loops up to `idleEnd`, and returns there from whatever comes after.
local function addActor(parent, symbol, frames, x, y)
    local clip = ui.clip(parent, symbol, x, y)
    local function idle() clip:gotoAndPlay(0) end
    clip:setLuaCallbackAtFrame(frames.idleEnd, 0, idle)
    clip:setLuaEndCallback(0, idle)
    return clip
end

local function showReward(parent, x, y)
    local effect = ui.group(parent, x, y)
    ui.particles(effect, "sparks", 0, 0)
    local label = ui.gold(effect, "+" .. REWARD, 0, 0, 1)
    ui.animate(effect, 1, function(t)
        label:setPosition(8, 85 - 40 * (1 - t) ^ 3)
        label:setAlpha(math.min(1, 4 * (1 - t)))
        if t == 1 then effect:removeFromParent(true) end
    end)
end

function camp.build(game, height)
    local node = QXBaseNode:node()
    ui.picture(node, "moon", 48, math.floor(height * 0.6) + 64)
    ui.title(node, "MOONLIT CAMP", 160, height - 26)
    ui.text(node, "月下营地 · 勇者的旅程从这里开始", 160, height - 50, { size = 12 })

    ui.clip(node, "campfire", 42, 77)
    local slime = addActor(node, "slime", SLIME, 256, 74)
    local hero = addActor(node, "hero", HERO, 142, 72)
    ui.particles(node, "fireflies", 160, 130)

    hero:setLuaCallbackAtFrame(HERO.hit, 0, function()
        slime:gotoAndPlay(SLIME.hurt)
        showReward(node, 250, 100)
        game.player:earn(REWARD)
    end)
    ui.button(node, "red", "STRIKE", 88, 32, function()
        if hero:getCurrentFrameIndex() < HERO.strike then hero:gotoAndPlay(HERO.strike) end
    end)

    local arena = ui.button(node, "teal", "ARENA", 232, 32)
    arena:setIsButtonDisable(true)
    return node
end

return camp
