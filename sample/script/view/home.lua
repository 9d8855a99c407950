-- The home screen: a header, a row of tabs, and between them the chosen tab's screen.
--
-- A screen is a module whose build(game, height) answers a node 320 points wide and, when something
-- outside may still call into it, a function that cuts that off. `game` is this object, for its
-- `player`, `server` and `notify`. Only the screen that shows exists.
local Header = require "view.header"
local Notice = require "view.notice"
local ui = require "view.ui"

local Home = {}
Home.__index = Home

Home.TABS = {
    { name = "camp", caption = "Camp", screen = require "screens.camp", showsBackdrop = true },
    { name = "heroes", caption = "Heroes", screen = require "screens.roster" },
    { name = "world", caption = "World", screen = require "screens.world" },
    { name = "bag", caption = "Bag", screen = require "screens.bag" },
    { name = "chest", caption = "Chest", screen = require "screens.chest" },
}

local SCREEN_WIDTH, FOOTER_HEIGHT, TAB_PITCH = 320, 64, 62

local function addBackdrop(parent, window)
    local backdrop = ui.picture(parent, "backdrop", window.width / 2, 0)
    backdrop:setAnchorPoint(PointF(0.5, 0))
    local size = backdrop:getContentSize()
    backdrop:setScale(math.max(1, window.width / size.width, window.height / size.height))
end

function Home.new(player, server)
    local self = setmetatable({ player = player, server = server, node = QXBaseNode:node() }, Home)
    local window = Director:instance():getWindowSize()
    self.screenHeight = window.height - Header.HEIGHT - FOOTER_HEIGHT

    addBackdrop(self.node, window)
    local dusk = ColorRGBA8(22, 17, 54, 218)
    self.veil = ui.add(self.node, ColorLayer:create(dusk, window.width, window.height), 0, 0)
    self.stage = ui.group(self.node, math.floor((window.width - SCREEN_WIDTH) / 2), FOOTER_HEIGHT)
    self.notice = Notice.new(self.node, window.width / 2, window.height - Header.HEIGHT - 22)
    self.header = Header.new(self.node, window, player)
    self:addTabs(window)
    self:show(1)
    return self
end

function Home:addTabs(window)
    local bar = ui.picture(self.node, "footer", window.width / 2, 35)
    bar:setScaleX(window.width / bar:getContentSize().width)

    self.tabs = {}
    for index, tab in ipairs(Home.TABS) do
        local x = window.width / 2 + (index - (#Home.TABS + 1) / 2) * TAB_PITCH
        local button = QXMovieClipFactory:getButtonByName("tab_" .. tab.name)
        ui.add(self.node, button, x, 31)
        ui.text(button, tab.caption, 0, -17, { size = 10, width = 60 })
        ui.onTap(button, function()
            if not button:getIsSelected() then self:show(index) end
        end)
        self.tabs[index] = button
    end
end

--- Drops the screen that shows, and builds that of the tab at `index`.
function Home:show(index)
    if self.cutOff then self.cutOff() end
    self.stage:removeAllChildren(true)
    self.header:endTyping()

    local tab = Home.TABS[index]
    local screen, cutOff = tab.screen.build(self, self.screenHeight)
    self.stage:addChild(screen)
    self.cutOff = cutOff
    self.veil:setIsVisible(not tab.showsBackdrop)
    for other, button in ipairs(self.tabs) do button:setIsSelected(other == index) end
end

function Home:notify(text)
    self.notice:show(text)
end

--- What the player typed into the header.
function Home:getPlayerName()
    return self.header:getName()
end

return Home
