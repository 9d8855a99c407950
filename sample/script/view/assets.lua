-- Tells the library where the content is. Each atlas and timeline is read when first needed.
local assets = {}

function assets.load()
    QXMovieClipInfoLib.animFileUrlPreStr = "asset/timeline/"
    QXMovieClipInfoLib.animFileExtensionStr = ".plist"
    QXTextureInfoLib.textureFileUrlPreStr = "asset/atlas/"
    QXTextureInfoLib.textureFileExtensionStr = ".plist"
    LoadInfoLib:loadInfoLib("asset/symbols.plist", "asset/textures.plist",
        "asset/pixel_formats.json")
end

return assets
