"""The script API in the real host, where errors unwind through the JVM's process."""

import re

from harness import REPOSITORY, GameTest
from pictures import BLACK, BLUE, RED, png

SCENE = """
local scene, sprite = Scene:create(), Sprite:create("static/red.png")
scene:addChild(ColorLayer:create(ColorRGBA8(0, 0, 255, 255), 320, 240))
scene:addChild(sprite)
sprite:setPosition(50, 100)
sprite:runAction(MoveTo:create(0.5, PointF(250, 400)))
Director:instance():runScene(scene)
"""


class Binding(GameTest):
    def test_the_conventions_hold(self):
        source = (REPOSITORY / "tests/binding/conventions_test.lua").read_text()
        cases = re.findall(r"^function Case\.(\w+)", source, re.MULTILINE)
        self.pack('Case, Expect = {}, require "expect"; require "conventions"\n'
                  'function RunCase(name) Case[name](); print(name) end',
                  {"script/conventions.lua": source,
                   "script/expect.lua": (REPOSITORY / "tests/support/lua/expect.lua").read_text()})
        run = self.play("; ".join(f"call RunCase {case}; frames 1" for case in cases))
        self.assertTrue(cases)
        self.assertEqual(run.printed, cases)

    def test_an_action_moves_a_sprite_over_a_layer(self):
        self.pack(SCENE, {"static/red.png": png(40, 40, RED)})
        self.play("frames 1; screenshot start.png; frames 40; screenshot end.png")
        places = [(100, 760), (500, 160), (500, 760), (100, 160)]
        for name, colors in ("start", [RED, BLACK, BLUE, BLACK]), ("end", [BLUE, RED, BLUE, BLACK]):
            picture = self.picture(name + ".png")
            self.assertEqual([picture.at(*place) for place in places], colors, name)
