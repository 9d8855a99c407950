-- Makes the nodes that the screens are built of. Each maker adds its node to a parent, which then
-- owns it: when the parent goes, the node goes, and its listeners with it.
local ui = {
    FONT = "WenQuanYi Micro Hei",
    LEFT = 31, RIGHT = 32, CENTER = 33,
    CREAM = ColorRGB8(255, 244, 220),
    LILAC = ColorRGB8(190, 180, 240),
    INK = ColorRGB8(58, 36, 72),
}

local GOLD_FONT = QXFileUtils:getActualFullPathFromRelativePath("asset/fnt/testBFG.fnt")
local GOLD_LINE_HEIGHT = 24

function ui.add(parent, node, x, y)
    node:setPosition(x, y)
    parent:addChild(node)
    return node
end

function ui.group(parent, x, y)
    return ui.add(parent, QXBaseNode:node(), x, y)
end

function ui.picture(parent, name, x, y)
    return ui.add(parent, QXMovieClipFactory:getBimapDisplayByName(name .. ".png"), x, y)
end

function ui.clip(parent, symbol, x, y)
    return ui.add(parent, QXMovieClipFactory:getMovieClipByName(symbol), x, y)
end

function ui.particles(parent, name, x, y)
    return ui.add(parent, QXMovieClipFactory:getParticleByName(name), x, y)
end

-- Puts a label's left edge, right edge or middle at x. Touches go to whatever it labels.
local function addLabel(parent, label, alignment, x, y)
    local anchors = { [ui.LEFT] = 0, [ui.CENTER] = 0.5, [ui.RIGHT] = 1 }
    label:setAnchorPoint(PointF(anchors[alignment], 0.5))
    label:setIsTouchEnable(false)
    return ui.add(parent, label, x, y)
end

--- Text in the system's font. Of the style, `size` is needed; `color`, `align`, `width` and `lines`
--- are optional.
function ui.text(parent, text, x, y, style)
    local alignment = style.align or ui.CENTER
    local box = SizeF(style.width or 280, math.ceil(style.size * 1.4) * (style.lines or 1))
    local label = QXTextNode:node(text, box, alignment, ui.FONT, style.size)
    label:setColor(style.color or ui.CREAM)
    return addLabel(parent, label, alignment, x, y)
end

--- Capitals and digits in the gold bitmap font, or a number that can roll.
function ui.gold(parent, text, x, y, scale, alignment)
    local label = QXNumberTextNode:node(0, SizeF(0, 0), ui.LEFT, GOLD_FONT, GOLD_LINE_HEIGHT, 0)
    label:setString(text)
    label:setScale(scale)
    return addLabel(parent, label, alignment or ui.CENTER, x, y)
end

function ui.title(parent, text, x, y)
    local reach = ui.gold(parent, text, x, y, 1):getContentSize().width / 2 + 32
    ui.picture(parent, "flourish", x + reach, y)
    ui.picture(parent, "flourish", x - reach, y):setScaleX(-1)
end

function ui.listen(node, eventName, listener)
    local eventType = InitStaticInt:getEventTypeFromStr(eventName)
    node:getEventDispatcher():addEventListenerScript(eventType, 0, listener, 0)
end

--- A tap is a press and a release on the node. Dragging a scroller around it is none.
function ui.onTap(node, listener)
    ui.listen(node, "TOUCH_EVENT_CLICK_ACCURATE", listener)
end

function ui.button(parent, color, caption, x, y, onTap)
    local button = ui.add(parent, QXMovieClipFactory:getButtonByName("button_" .. color), x, y)
    ui.gold(button, caption, 0, 1, 0.9)
    if onTap then
        ui.onTap(button, function()
            if button:getIsButtonEnable() then onTap() end
        end)
    end
    return button
end

--- Calls step(t) on each frame, with t going from 0 to 1, for as long as the node is on stage.
function ui.animate(node, seconds, step)
    node:runAction(QXLuaIntervalAction:actionWithDuration(seconds, 0, function(_, t) step(t) end))
end

--- Has a lazy scroller ask makeSlot(index) for the slots that come near, and drop those that leave.
function ui.supplySlots(scroller, makeSlot)
    scroller:setLuaRequestElementCallback(0, function(index)
        scroller:insertElement(makeSlot(index), index)
        scroller:checkAndRequestElements(true) -- It asks for one slot at a time.
    end)
    scroller:setLuaElementInVisibleNotifyCallback(0, function(index)
        scroller:removeElementByIndex(index, false, false)
    end)
    -- Left to itself it looks one move late, and a finger that jumps and rests would leave a gap.
    ui.listen(scroller, "EVT_SCROLLER_MOVE", function() scroller:checkAndRequestElements(false) end)
    scroller:refresh()
end

return ui
