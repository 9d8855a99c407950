-- What every game of the end-to-end tests starts with: the globals that the library expects of a
-- game, script errors on standard output, and a running scene.
-- luacheck: globals Stage Continue

AppInformation:getInstance().catch_lua_error_in_c = false
require "runtime.callbacks" -- Its QXLogLuaError prints.

Stage = Scene:create()
Director:instance():runScene(Stage)

--- Ends a `wait` of the play file.
function Continue()
    PlatformTool:doAction('{"action":"HostContinue"}')
end
