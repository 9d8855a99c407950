-- What the player has. It outlives the screens, which only show it.
local catalogue = require "game.catalogue"

local Player = {}
Player.__index = Player

function Player.new()
    return setmetatable({ gold = 1250, items = catalogue.startingItems() }, Player)
end

function Player:earn(gold)
    self.gold = self.gold + gold
    if self.onGoldChanged then self.onGoldChanged(self.gold) end
end

function Player:sell(item)
    for index, owned in ipairs(self.items) do
        if owned == item then
            table.remove(self.items, index)
            return self:earn(item.price)
        end
    end
end

return Player
