/*
 * Registers the libraries behind the clips: symbols, texture formats and texture atlases. Each
 * library class offers both `instance` and a constructor, so a script can use the shared one or
 * build its own. Some native types are only declared: they get a name under which values can pass
 * through scripts, but no methods.
 */
#include "binding/tables.h"
#include "movieclip/library/movie_clip_info_lib.h"
#include "movieclip/library/texture_info_lib.h"
#include "movieclip/library/texture_pixel_format_rule.h"

namespace binding {

using namespace vostrel;

void defineSymbolLibrary(Api& api) {
    // "const " is part of the name. `Type::find` compares whole strings, so a cast to
    // "QXMovieClipSymbolInfo" does not find this type.
    api.declare<QXMovieClipSymbolInfo>("const QXMovieClipSymbolInfo");
    api.declare<QXMovieClipSymbolFileInfo>("QXMovieClipSymbolFileInfo");
    api.declare<QXStringIntDict>("QXStringIntDict");

    // The only class here that derives from the engine's Object, so its record follows a
    // reference-counted object and not a plain block.
    api.define<QXResFileNameStr, engine::Object>("QXResFileNameStr", Collected)
        .constructor<std::string>();

    using Lib = QXMovieClipInfoLib;
    using Name = const std::string&;
    // A symbol can be asked for by name or by id, and the lambdas pick the native overload for
    // each. The two class variables for the file's prefix and extension are shared, so setting
    // them affects the library from `instance` as well as those a script has made.
    api.define<Lib>("QXMovieClipInfoLib", Collected)
        .function("instance", &Lib::instance)
        .constructor<>()
        .constructor<QXStringIntDict*, QXStringIntDict*>()
        .constructor<bool>()
        .deleter()
        .method("clearInfo", &Lib::clearInfo)
        .method("isSymbolInfoExist",
                [](Lib& lib, Name name) { return lib.isSymbolInfoExist(name); })
        .method("isSymbolInfoExist", [](Lib& lib, int id) { return lib.isSymbolInfoExist(id); })
        .method("getOneSymbolInfo", [](Lib& lib, Name name) { return lib.getOneSymbolInfo(name); })
        .method("getOneSymbolInfo", [](Lib& lib, int id) { return lib.getOneSymbolInfo(id); })
        .method("getInstanceNameStringToInt", &Lib::getInstanceNameStringToInt)
        .method("getLibNameStringToInt", &Lib::getLibNameStringToInt)
        .method("getSymbolFileInfo", &Lib::getSymbolFileInfo)
        .method("loadOneAnimXmlFile", &Lib::loadOneAnimXmlFile)
        .classVariable("animFileUrlPreStr", &Lib::animFileUrlPreStr)
        .classVariable("animFileExtensionStr", &Lib::animFileExtensionStr);
}

void definePixelFormatRule(Api& api) {
    using Rule = QXTexturePixelFormatRule;
    api.define<Rule>("QXTexturePixelFormatRule", Collected)
        .constructor<>()
        .function("instance", &Rule::instance)
        .method(
            "getTexturePixelFormatRuleByTextureName",
            [](Rule& rule, const std::string& name, Qualified<engine::TexturePixelFormat*> out) {
                // The script supplies the pixel format object, and the rule receives it by
                // reference; the call's own return value goes back separately.
                return rule.getTexturePixelFormatRuleByTextureName(name, *out.value);
            })
        .method("acceptOneFileJSON", &Rule::acceptOneFileJSON)
        .method("clearInfo", &Rule::clearInfo)
        .method("getIsUseHDResource", &Rule::getIsUseHDResource)
        .method("setTextureQualitySetting", &Rule::setTextureQualitySetting)
        .method("getTextureQualitySetting", &Rule::getTextureQualitySetting)
        .method("setTextureRealPath", &Rule::setTextureRealPath);
}

void defineTextureLibrary(Api& api) {
    using Lib = QXTextureInfoLib;
    // These names, too, must be matched to the letter: a space after the comma of the map's name
    // would make `Type::find` miss it.
    api.declare<Lib::AtlasNames>("std::vector<QXConstString*>");
    api.declare<Lib::AtlasByFrame>("std::map<QXString,QXConstString*>");

    // `acceptOneFileDict` takes either a path or a Dictionary that is already loaded; only the
    // form with the path echoes its argument. The prefix and extension are class variables and so
    // common to all instances, while `plistNameVec` and `frameNameToTextureListNameDict` belong to
    // the one library they are read from.
    api.define<Lib>("QXTextureInfoLib", Collected)
        .function("instance", &Lib::instance)
        .constructor<>()
        .deleter()
        .method("getTextureListNameByFrameName", &Lib::getTextureListNameByFrameName, Echo)
        .method("haveFrame", &Lib::haveFrame, Echo)
        .method(
            "acceptOneFileDict",
            [](Lib& lib, const std::string& path) { return lib.acceptOneFileDict(path); }, Echo)
        .method("acceptOneFileDict",
                [](Lib& lib, engine::Dictionary* list) { return lib.acceptOneFileDict(list); })
        .method("acceptOneFileKtDict", &Lib::acceptOneFileKtDict, Echo)
        .method("acceptOneFileDictAutoChoseParse", &Lib::acceptOneFileDictAutoChoseParse, Echo)
        .method("clearInfo", &Lib::clearInfo)
        .classVariable("textureFileUrlPreStr", &Lib::textureFileUrlPreStr)
        .classVariable("textureFileExtensionStr", &Lib::textureFileExtensionStr)
        .variable("plistNameVec", &Lib::plistNameVec)
        .variable("frameNameToTextureListNameDict", &Lib::frameNameToTextureListNameDict);
}

}  // namespace binding
