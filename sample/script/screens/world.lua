-- The regions, a card each, in a scroller that comes to rest on a page.
local catalogue = require "game.catalogue"
local ui = require "view.ui"

local world = {}

local PAGE_HEIGHT, DOT_PITCH = 300, 16

local function makePage(region, width)
    local page = QXBaseNode:node()
    local card = ui.group(page, width / 2, PAGE_HEIGHT / 2)
    ui.picture(card, "card", 0, 0)
    ui.picture(card, region.picture, 0, 50)
    ui.gold(card, region.name, 0, -57, 1)
    ui.text(card, ("%s · Levels %s"):format(region.chinese, region.levels), 0, -81, { size = 13 })
    ui.text(card, region.story, 0, -114, { size = 12, width = 230, lines = 2, color = ui.LILAC })
    return page
end

-- Answers a function that lights the dot of a page.
local function addDots(parent, count, x, y)
    local dots = {}
    for index = 1, count do
        dots[index] = ui.picture(parent, "dot", x + (index - (count + 1) / 2) * DOT_PITCH, y)
    end
    return function(page)
        for index, dot in ipairs(dots) do dot:setAlpha(index == page and 1 or 0.3) end
    end
end

function world.build(_, height)
    local node = QXBaseNode:node()
    ui.title(node, "THE WORLD", 160, height - 26)

    -- As wide as the window, so that cards slide in from its edges.
    local width = Director:instance():getWindowSize().width
    local count, bottom = #catalogue.regions, math.floor((height - PAGE_HEIGHT) / 2) - 11
    local pages = ui.add(node, QXHorPageScroller:node(0, count), 160 - width / 2, bottom)
    pages:setFixedWidth(width)
    pages:setFixedHeight(PAGE_HEIGHT)
    pages:setVisibleRect(RectF(0, 0, width, PAGE_HEIGHT), 0, 0, 1)
    ui.supplySlots(pages, function(index) return makePage(catalogue.regions[index + 1], width) end)

    local lightDot = addDots(node, count, 160, bottom - 7)
    lightDot(1)
    ui.listen(pages, "EVT_SCROLLER_DELAY_INIT_SCROLL_INDEX_CHANGE", function()
        lightDot(pages:getScrollIndex() + 1)
    end)
    return node
end

return world
