"""Clips and buttons from packed content, through all that can happen to their textures."""

import json
import plistlib

from harness import GameTest
from pictures import BLACK, png

BRICK = (200, 24, 24)  # Neither 16-bit format can hold it.


def numbered(count_key, dict_key, entries):
    return {count_key: len(entries), dict_key: {str(i): entry for i, entry in enumerate(entries)}}


def key_frame(start, picture, x, **more):
    element = {"type": 2, "libName": picture, "sourceName": picture, "position": f"{{{x},0}}",
               "scaleValue": "{1,1}", "rotation": 0}
    return {"startFrame": start, **more, **numbered("elementNum", "elementDict", [element])}


def symbol(length, *key_frames):
    layer = {"frameCount": length, **numbered("keyFrameCount", "keyFrameDict", key_frames)}
    return {"frameCount": length, "frameRate": 30, **numbered("layerCount", "layerDict", [layer])}


def atlas(name):
    """Of one picture, which has the atlas's name."""
    frames = {name: {"frame": "{{0,0},{64,64}}"}}
    return {f"art/{name}.png": png(64, 64, BRICK), f"art/{name}.plist": plistlib.dumps(
        {"frames": frames, "metadata": {"QXAssetID": f"art/{name}.png"}})}


PICTURES = ["hero", "plate", "spare"]
SYMBOLS = {
    "walk": symbol(11, key_frame(0, "hero", 0, motionEndFrameIndex=10), key_frame(10, "hero", 200)),
    "ok": symbol(1, key_frame(0, "plate", 0)),
}
CONTENT = {
    "art/game.xml.json": json.dumps({"fileInfo": {"pix": 2}, "libItemDict": SYMBOLS}),
    "art/symbols.plist": plistlib.dumps({"game": {"libItems": list(SYMBOLS), "globalItems": []}}),
    "art/textures.plist": plistlib.dumps({name: {"frames": [name]} for name in PICTURES}),
    "art/rules.json": json.dumps({"rules": [{"hero": "RGB565"}], "hd": "1"}),
    **atlas("hero"), **atlas("plate"), **atlas("spare"),
}

GAME = """
    QXMovieClipInfoLib.animFileUrlPreStr, QXMovieClipInfoLib.animFileExtensionStr = "art/", ".xml"
    QXTextureInfoLib.textureFileUrlPreStr = "art/"
    QXTextureInfoLib.textureFileExtensionStr = ".plist"
    LoadInfoLib:loadInfoLib("art/symbols.plist", "art/textures.plist", "art/rules.json")
    Stage:addChild(QXTouchDelegate:instance())

    local function show(node, x, y)
        Stage:addChild(node)
        node:setPosition(x, y)
        return node
    end
    local clip = show(QXMovieClipFactory:getMovieClipByName("walk"), 50, 400)
    clip:setLuaCallbackAtFrame(4, 0, function() print("frame " .. clip:getCurrentFrameIndex()) end)
    clip:setLuaEndCallback(0, function() print("end"); clip:stop() end)

    local button = show(QXMovieClipFactory:getButtonByName("ok"), 50, 100)
    local click = InitStaticInt:getEventTypeFromStr("TOUCH_EVENT_CLICK")
    button:getEventDispatcher():addEventListenerScript(click, 0, function()
        print("click")
        clip:gotoAndStop(5)
    end, 0)

    QXMovieClipFactory:getBimapDisplayByName("spare")  -- Unused, so the purge takes it.
    function showSpare() show(QXMovieClipFactory:getBimapDisplayByName("spare"), 250, 100) end
    function quality(name) QXTexturePixelFormatRule:instance():setTextureQualitySetting(name) end
"""

# In frame pixels.
MIDWAY, END, BUTTON, SPARE = (200, 160), (300, 160), (100, 760), (500, 760)


class Clips(GameTest):
    def test_play_take_taps_and_outlast_a_quality_change_a_purge_and_a_lost_context(self):
        self.pack(GAME, CONTENT)
        run = self.play("""
            frames 40; screenshot ended.png
            down 0 100 760; frames 1; screenshot pressed.png
            up 0 100 760; frames 1; screenshot tapped.png
            call quality low; frames 1; screenshot low.png
            purge; pause; lose-context; resume; frames 40; screenshot restored.png
            call quality high; frames 1; screenshot high.png
            call showSpare; frames 1; screenshot spare.png
        """)
        self.assertEqual(run.printed, ["frame 4", "end", "click"])
        self.assertEqual(run.calls("messageBox"), [])

        ended, tapped, low = (self.picture(f"{name}.png") for name in ("ended", "tapped", "low"))
        self.assertEqual([ended.at(*at) for at in (MIDWAY, END, BUTTON)], [BLACK, BRICK, BRICK])
        self.assertAlmostEqual(self.picture("pressed.png").at(*BUTTON)[1], 74, delta=2)
        self.assertEqual([tapped.at(*at) for at in (MIDWAY, END, BUTTON)], [BRICK, BLACK, BRICK])

        # The hero by its rule, with six bits of green; the button by the default, with four.
        self.assertNotEqual(low.at(*MIDWAY), BRICK)
        self.assertEqual((low.at(*MIDWAY)[1], low.at(*BUTTON)), (24, (204, 17, 17)))
        self.assertEqual(self.picture("restored.png"), low)
        self.assertEqual(self.picture("high.png"), tapped)

        self.assertEqual(self.picture("spare.png").at(*SPARE), BRICK)
        self.assertEqual([run.stderr.count(f"{name}.plist") for name in PICTURES], [1, 1, 2])
