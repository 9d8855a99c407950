-- The road of one tap: the button asks the server what is in the chest, and the answer opens it.
local ui = require "view.ui"

local chest = {}

function chest.build(game, height)
    local node = QXBaseNode:node()
    local middle = math.floor(height / 2)
    local clip = ui.clip(node, "chest", 160, middle + 30)
    clip:gotoAndStop(0)
    clip:setLuaEndCallback(0, function() clip:stop() end)
    ui.title(node, "ROYAL GIFT", 160, height - 26)

    ui.picture(node, "plaque", 160, middle - 66)
    local message = ui.text(node, "The king keeps this chest on his server.\n国王的宝箱在等你。", 160,
        middle - 66, { size = 12, width = 256, lines = 2 })

    local button
    local isDropped = false

    local function open(gift)
        message:setString(("%s\nThe chest held %d gold."):format(gift.greeting, gift.gold))
        clip:gotoAndPlay(1)
    end

    local function onAnswer(gift)
        if gift then game.player:earn(gift.gold) end
        if isDropped then return end
        button:setIsButtonDisable(false)
        if gift then return open(gift) end
        message:setString("You are offline, so the lock will not turn.\nTry again later.")
    end

    button = ui.button(node, "teal", "OPEN", 160, middle - 130, function()
        button:setIsButtonDisable(true)
        clip:gotoAndStop(0)
        game.server:request("chest.open", { name = game:getPlayerName() }, onAnswer)
    end)
    return node, function() isDropped = true end
end

return chest
