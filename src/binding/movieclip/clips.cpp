/*
 * Registers the sprites, clips and buttons that are made from symbols, and the factory that looks
 * them up by name. `defineSymbolClass` gives each of the three classes the same ways of being made
 * and returns its table, to which the caller adds the rest. The bases form a chain from
 * QXBaseButton over QXMovieClip and QXSimpleSprite to QXBaseNode, so a button also answers the
 * calls of a clip and a sprite.
 */
#include "binding/tables.h"
#include "movieclip/movie_clip_factory.h"
#include "ui/text/input_text_node.h"
#include "ui/text/number_text_node.h"
#include "ui/text/text_node.h"

namespace binding {

using namespace vostrel;

namespace {

/// A class that is made from a symbol's name or id. Only a call that gives neither echoes the name.
template <class T, class Base>
ClassTable<T> defineSymbolClass(Api& api, std::string_view name) {
    // `T::node` takes a string or an int, so its plain address would be ambiguous; each lambda
    // settles on one form. This one is registered twice, which keeps both entries alike in all but
    // the echo.
    const auto byName = [](const std::string& symbol) { return T::node(symbol); };
    // `node` and the constructors come in the same three forms: name with echo, name, and id. A
    // change to one list probably belongs in the other too, or `node` and `new` will accept
    // different arguments.
    return api.define<T, Base>(name, Collected)
        .function("node", byName, Echo)
        .function("node", byName)
        .function("node", [](int symbolId) { return T::node(symbolId); })
        .template constructor<std::string>(Echo)
        .template constructor<std::string>()
        .template constructor<int>()
        .method("init", &T::init);
}

}  // namespace

void defineMovieClips(Api& api) {
    using Sprite = QXSimpleSprite;
    // Fills in the last argument of the long-tag lookups, so a call with only the tag searches
    // with -1.
    const Defaults anyDepth{-1};
    // The lookups differ in the type they return. A script that picks the one for the class it
    // expects, such as `getChildButtonByLongTagStr`, needs no `tolua.cast` afterwards.
    defineSymbolClass<Sprite, QXBaseNode>(api, "QXSimpleSprite")
        .method(
            "addChildByTagStr",
            [](Sprite& sprite, QXBaseNode* child, int z, const std::string& tag) {
                // Depth comes before the tag, as in Node's `addChild`, but the tag here is a
                // string.
                sprite.addChildByTagStr(child, z, tag);
            },
            Echo)
        .method("removeChildByTagStr", &Sprite::removeChildByTagStr, Echo)
        .method("getChildByTagStr", &Sprite::getChildByTagStr, Echo)
        .method("setTagStr", &Sprite::setTagStr, Echo)
        .method("getChildByLongTagStr", &Sprite::getChildByLongTagStr, Echo, anyDepth)
        .method("getChildSpriteByLongTagStr", &Sprite::getChildSpriteByLongTagStr, Echo, anyDepth)
        .method("getChildSimpleSpriteByLongTagStr", &Sprite::getChildSimpleSpriteByLongTagStr, Echo,
                anyDepth)
        .method("getChildMovieClipByLongTagStr", &Sprite::getChildMovieClipByLongTagStr, Echo,
                anyDepth)
        .method("getChildButtonByLongTagStr", &Sprite::getChildButtonByLongTagStr, Echo, anyDepth)
        .method("getChildTextByLongTagStr", &Sprite::getChildTextByLongTagStr, Echo, anyDepth)
        .method("getChildNumerTextByLongTagStr", &Sprite::getChildNumerTextByLongTagStr, Echo,
                anyDepth)
        .method("getChildInputTextByLongTagStr", &Sprite::getChildInputTextByLongTagStr, Echo,
                anyDepth)
        .method("getSymbolLibNameStr", &Sprite::getSymbolLibNameStr)
        .method("resetToFrame", &Sprite::resetToFrame);

    // `resetToFrame` is registered for the sprite already; this entry binds the clip's own member.
    defineSymbolClass<QXMovieClip, QXSimpleSprite>(api, "QXMovieClip")
        .method("play", &QXMovieClip::play)
        .method("stop", &QXMovieClip::stop)
        .method("gotoAndPlay", &QXMovieClip::gotoAndPlay)
        .method("gotoAndStop", &QXMovieClip::gotoAndStop)
        .method("getCurrentFrameIndex", &QXMovieClip::getCurrentFrameIndex)
        .method("getFrameLength", &QXMovieClip::getFrameLength)
        .method("resetToFrame", &QXMovieClip::resetToFrame)
        .method("getSelfInstanceFrameRate", &QXMovieClip::getSelfInstanceFrameRate)
        .method("setSelfInstanceFrameRate", &QXMovieClip::setSelfInstanceFrameRate)
        .method("setLuaCallbackAtFrame",
                [](QXMovieClip& clip, int frame, Target target, Function function) {
                    // The target and the function arrive as separate kinds and leave as bare ids,
                    // target first. After this point nothing tells the two apart, so the order
                    // matters.
                    clip.setLuaCallbackAtFrame(frame, target.id, function.id);
                })
        .method("setLuaEndCallback", [](QXMovieClip& clip, Target target, Function function) {
            // The same order of ids as for a frame callback, but without a frame.
            clip.setLuaEndCallback(target.id, function.id);
        });
}

void defineButton(Api& api) {
    using Button = QXBaseButton;
    using MaskColor = Qualified<engine::ColorRGBA8>;
    // The mask colour travels under its qualified name both ways, so what `getMaskColor` answers
    // can go straight into `setMaskColor`. A script can turn a plain ColorRGBA8 into one with
    // `tolua.cast`, since both names have one native type.
    defineSymbolClass<Button, QXMovieClip>(api, "QXBaseButton")
        .method("getIsAutoColorMaskEnable", &Button::getIsAutoColorMaskEnable)
        .method("setIsAutoColorMaskEnable", &Button::setIsAutoColorMaskEnable)
        .method("setIsColorMasked", &Button::setIsColorMasked)
        .method("touchDownCallback", &Button::touchDownCallback)
        .method("touchUpCallback", &Button::touchUpCallback)
        .method("touchMoveCallback", &Button::touchMoveCallback)
        .method("getIsButtonEnable", &Button::getIsButtonEnable)
        .method("setIsButtonEnable", &Button::setIsButtonEnable)
        .method("enableTouchCallbacks", &Button::enableTouchCallbacks)
        .method("disableTouchCallbacks", &Button::disableTouchCallbacks)
        .method("getColorMaskLayer",
                [](Button& button) {
                    // The wrapper makes the script see the layer as "engine::ColorLayer", not as
                    // "ColorLayer".
                    return Qualified<engine::ColorLayer*>{button.getColorMaskLayer()};
                })
        .method("getMaskColor", [](Button& button) { return MaskColor{button.getMaskColor()}; })
        .method("setMaskColor",
                [](Button& button, MaskColor color) { button.setMaskColor(color.value); })
        .method("getButtonStatus", &Button::getButtonStatus)
        .method("setButtonStatus", &Button::setButtonStatus)
        .method("getIsSelected", &Button::getIsSelected)
        .method("setIsSelected", &Button::setIsSelected)
        .method("getIsButtonDisable", &Button::getIsButtonDisable)
        .method("setIsButtonDisable", &Button::setIsButtonDisable)
        .variable("buttonIntName", &Button::buttonIntName)
        .variable("buttonStrName", &Button::buttonStrName)
        .classVariable("defaultAutoColorMaskEnable", &Button::defaultAutoColorMaskEnable);
}

void defineMovieClipFactory(Api& api) {
    // There are only class functions here, so scripts need no factory object. The lookups of
    // clips, sprites and buttons echo the name and the other three do not, which a script that
    // collects all results will notice. Without its last argument, `getParticleByName` passes 1.
    api.define<QXMovieClipFactory>("QXMovieClipFactory")
        .function("getMovieClipByName", &QXMovieClipFactory::getMovieClipByName, Echo)
        .function("getSimpleSpriteByName", &QXMovieClipFactory::getSimpleSpriteByName, Echo)
        .function("getButtonByName", &QXMovieClipFactory::getButtonByName, Echo)
        .function("getBimapDisplayByName", &QXMovieClipFactory::getBimapDisplayByName)
        .function("getParticleByName", &QXMovieClipFactory::getParticleByName, Defaults{1})
        .function("checkExistByName", &QXMovieClipFactory::checkExistByName);

    // Loading and clearing are class functions too, so they act on shared state and not on an
    // object that the script holds.
    api.define<LoadInfoLib>("LoadInfoLib")
        .function("loadInfoLib", &LoadInfoLib::loadInfoLib)
        .function("clearInfoLib", &LoadInfoLib::clearInfoLib);
}

}  // namespace binding
