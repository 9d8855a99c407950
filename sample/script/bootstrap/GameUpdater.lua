-- The first script that the library runs. A live game would fetch its updates here; this one
-- prepares the library and starts at once.
require "runtime.callbacks"
require "runtime.application"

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
