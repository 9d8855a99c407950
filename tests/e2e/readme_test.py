"""Follows the README's first game, so that its script keeps working."""

import re
import shutil

from harness import REPOSITORY, GameTest


class ReadmeGame(GameTest):
    def test_answers_a_tap(self):
        readme = (REPOSITORY / "README.md").read_text()
        [script] = re.findall(r"^```lua\n(.*?)^```", readme, re.MULTILINE | re.DOTALL)
        game = self.folder / "hello"
        self.write("hello/script/bootstrap/GameUpdater.lua", script)
        shutil.copytree(REPOSITORY / "sample/script/runtime", game / "script/runtime")
        self.pack_folder(game)

        self.play("frames 2; screenshot before.png; down 0 320 480; up 0 320 480; frames 2; "
                  "screenshot after.png")
        before, after = self.picture("before.png"), self.picture("after.png")
        self.assertIsNotNone(before.ink())
        self.assertNotEqual(before.ink(), after.ink())
