-- The first script that the library runs. A live game would fetch its updates here; this one
-- prepares the library and starts at once.
require "runtime.callbacks"

-- Script errors come to QXLogLuaError, instead of being posted to the error tracker.
AppInformation:getInstance().catch_lua_error_in_c = false

local Home = require "view.home"
local Player = require "game.player"
local Server = require "game.server"

require("view.assets").load()

local scene = Scene:create()
scene:addChild(QXTouchDelegate:instance())

local server = Server.new()
local home = Home.new(Player.new(), server)
scene:addChild(home.node)
Director:instance():runScene(scene)

server:connect(function(text) home:notify(text) end)
