-- The bar at the top: the player's portrait, name and gold.
local ui = require "view.ui"

local Header = { HEIGHT = 56 }
Header.__index = Header

function Header.new(parent, window, player)
    local bar = ui.picture(parent, "header", window.width / 2, window.height - 31)
    bar:setScaleX(window.width / bar:getContentSize().width)

    local row = ui.group(parent, math.floor(window.width / 2), window.height - 27)
    ui.picture(row, "portrait_1", -128, 0):setScale(0.82)
    ui.picture(row, "name_well", -32, 0)
    local field = QXInputTextNode:node("Your name", SizeF(100, 20), ui.LEFT, ui.FONT, 14)
    field:setColor(ui.CREAM)
    ui.add(row, field, -38, 0)

    ui.picture(row, "gold_well", 98, 0)
    ui.picture(row, "coin", 62, 0)
    local counter = ui.gold(row, player.gold, 139, 0, 0.8, ui.RIGHT)
    counter:setTheInt(player.gold, false)
    counter:setMaxRollDuration(0.6)
    player.onGoldChanged = function(gold) counter:setTheInt(gold, true) end

    return setmetatable({ field = field }, Header)
end

function Header:getName()
    return self.field:getString()
end

--- Puts the keyboard away.
function Header:endTyping()
    self.field:setIsInputEnable(false)
    self.field:setIsInputEnable(true)
end

return Header
