-- A line of news that slides out from under the header, stays a while and slides back.
local ui = require "view.ui"

local Notice = {}
Notice.__index = Notice

local SECONDS, SLIDE_SECONDS, SLIDE_DISTANCE = 3, 0.25, 50

function Notice.new(parent, x, y)
    local node = ui.group(parent, x, y)
    node:setIsVisible(false)
    node:setIsTouchEnable(false)
    ui.picture(node, "notice", 0, 0)
    local label = ui.text(node, "", 0, 0, { size = 12, color = ui.INK })
    return setmetatable({ node = node, label = label, x = x, y = y }, Notice)
end

function Notice:show(text)
    self.label:setString(text)
    self.node:stopAllActions()
    ui.animate(self.node, SECONDS, function(t)
        local hidden = math.max(0, 1 - math.min(t, 1 - t) * SECONDS / SLIDE_SECONDS)
        self.node:setPosition(self.x, self.y + SLIDE_DISTANCE * hidden ^ 2)
        self.node:setIsVisible(hidden < 1)
    end)
end

return Notice
