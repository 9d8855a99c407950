-- A thousand heroes in a lazy list, which holds only the rows near the window.
local catalogue = require "game.catalogue"
local ui = require "view.ui"

local roster = {}

local ROW_HEIGHT, TITLE_HEIGHT = 64, 48

local function makeRow(game, rank)
    local hero = catalogue.hero(rank)
    local slot = QXBaseNode:node()
    local row = ui.group(slot, 0, ROW_HEIGHT / 2)
    ui.picture(row, "row", 160, 0)
    ui.picture(row, hero.portrait, 42, 0):setScale(0.92)
    ui.text(row, hero.name, 76, 10, { size = 14, width = 160, align = ui.LEFT })
    ui.text(row, ("No. %d · %s"):format(rank, hero.calling), 76, -11,
        { size = 11, width = 150, align = ui.LEFT, color = ui.LILAC })
    ui.gold(row, hero.power, 297, 9, 0.75, ui.RIGHT)
    for star = 1, hero.stars do ui.picture(row, "star", 303 - 12 * star, -12) end
    ui.onTap(row, function() game:notify(hero.name .. " salutes you.") end)
    return slot
end

function roster.build(game, height)
    local node = QXBaseNode:node()
    ui.title(node, catalogue.HERO_COUNT .. " HEROES", 160, height - 26)

    local list = ui.add(node, QXVerSingleColScroller:node(0, catalogue.HERO_COUNT), 0, 0)
    list:setFixedWidth(320)
    list:setFixedHeight(ROW_HEIGHT)
    list:setIsElementWithFixedSize(true)
    list:setVisibleRect(RectF(0, 0, 320, height - TITLE_HEIGHT), 0, -3, 1)
    ui.supplySlots(list, function(index) return makeRow(game, index + 1) end)
    ui.picture(node, "ledge", 160, height - TITLE_HEIGHT)
    return node
end

return roster
