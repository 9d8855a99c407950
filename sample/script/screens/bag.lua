-- The player's items in a grid scroller. Tapping one offers to sell it, in the platform's alert.
local ui = require "view.ui"

local bag = {}

local COLUMNS, CELL, MARGIN, TITLE_HEIGHT = 4, 74, 12, 48

local function makeCell(item)
    local cell = QXBaseNode:node()
    local middle = CELL / 2
    ui.picture(cell, "slot", middle, middle)
    ui.picture(cell, item.picture, middle, middle + 7)
    local price = ui.gold(cell, item.price, middle + 7, 14, 0.55)
    ui.picture(cell, "coin", price:getBoundRect().origin.x - 7, 14):setScale(0.5)
    return cell
end

function bag.build(game, height)
    local node = QXBaseNode:node()
    ui.title(node, "YOUR BAG", 160, height - 26)
    local grid -- Nil once the screen is dropped, which an open alert may outlast.

    local function offer(item, cell)
        local question = ("A merchant offers %d gold for it."):format(item.price)
        QXAlertView:alertWithTwoButton(item.name, question, "Sell", function()
            game.player:sell(item)
            if grid then grid:removeItem(cell) end
        end, "Keep", function() end)
    end

    local cells = Array:create()
    for _, item in ipairs(game.player.items) do
        local cell = makeCell(item)
        ui.onTap(cell, function() offer(item, cell) end)
        cells:add(cell)
    end

    local size = SizeF(320, height - TITLE_HEIGHT)
    local window, rows = RectF(0, 0, size.width, size.height), math.floor(size.height / CELL)
    grid = QXScroller:node(cells, window, false, rows, COLUMNS, CELL, CELL, MARGIN, -3, size)
    node:addChild(grid)
    ui.picture(node, "ledge", 160, size.height)
    return node, function() grid = nil end
end

return bag
