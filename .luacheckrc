std = "lua51"
max_line_length = 100
codes = true

-- What the library puts into the globals.
read_globals = {
    "cjson", "sqlite3", "tolua",
    "requireFile", "decryptFile", "getCFUUID", "createBlendFunc", "createBezierConfig",
    "archive_autoDetectType", "archive_textType", "archive_binaryType", "archive_xmlType",
}

-- Its classes and constants are the globals that start with a capital.
ignore = { "11[23]/^%u" }

-- What the library expects the scripts to define.
globals = {
    "registerQXLuaFunction", "unRegisterQXLuaFunction",
    "registerQXLuaFunctionTarget", "unRegisterQXLuaFunctionTarget",
    "registerQXLuaEvent", "unRegisterQXLuaEvent",
    "dispatchQXLuaFunctionQxEvent", "dispatchQXLuaFunctionLuaEvent", "commonFuncCallForTolua",
    "qxNumToStrConvertFunc", "qxGetRealFullPathByKeyName",
    "calledWhenApplicationDidEnterBackground", "QXLogLuaError",
}
