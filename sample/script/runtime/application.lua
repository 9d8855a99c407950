-- The globals that the library expects of a game, other than those of runtime.callbacks.

-- Script errors come to QXLogLuaError, instead of being posted to the error tracker.
AppInformation:getInstance().catch_lua_error_in_c = false

function QXLogLuaError(operation, _, message)
    print("[script error] " .. operation .. ": " .. tostring(message):gsub("\n", " "))
end

function qxGetRealFullPathByKeyName(key)
    return (AppInformation:getInstance():getRealFileName(key, "asset"))
end

function calledWhenApplicationDidEnterBackground()
    collectgarbage()
end
