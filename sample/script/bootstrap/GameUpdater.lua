-- The first script that the library runs.

local scene = Scene:create()
local window = Director:instance():getWindowSize()
scene:addChild(ColorLayer:create(ColorRGBA8(24, 40, 72, 255), window.width, window.height))

local title = QXTextNode:node("Ulvo", "Arial", 48)
title:setPosition(window.width / 2, window.height / 2)
scene:addChild(title)

Director:instance():runScene(scene)
