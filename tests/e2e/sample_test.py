"""Plays the sample's tour, and compares its pictures with those in tour/.

After a change that is meant to show, store the new ones (and look at them) with
`ULVO_STORE_TOUR=1 python3 -m unittest sample_test`.
"""

import os
import shutil
import socket
import subprocess
from pathlib import Path

from harness import BUILD, REPOSITORY, GameTest
from pictures import Picture

SAMPLE = REPOSITORY / "sample"
STORED = Path(__file__).with_name("tour")
# The pictures that show what the network said. Offline they have stored ones of their own.
FROM_NETWORK = ("notice", "chest-answered")
# Gold differs offline too, so there the rest is compared below the header.
HEADER_HEIGHT = 112
# The mean difference of a channel, of 255, that a tile may have: room for another driver's
# rounding and another JDK's smoothing, but not for another digit.
TOLERANCE = 6


# Asks the library for what it reads under fixed names, with the sample's content only.
FIXED_ASSETS = """
require("view.assets").load()
local missing = QXMovieClipFactory:getBimapDisplayByName("no such picture.png")
local size = missing:getContentSize()
print("stand-by", size.width, size.height)

local button = QXBaseNode:node()
button:setContentSize(SizeF(40, 16))
button.isNotUseRenderGrey = true
button:setIsGrey(true)
local mask = tolua.cast(button:getChildren():getAt(0), "Node")
print("grey", mask:getContentSize().width, mask:getScaleX(), mask:getScaleY())

local label = QXNumberTextNode:node(0, "", 24)
label:setString("1250")
print("font", label:getContentSize().width > 0)
print("particles", QXMovieClipFactory:getParticleByName("sparks") ~= nil)
PlatformTool:doAction('{"action":"HostContinue"}')
"""


class FixedAssets(GameTest):
    def test_the_library_finds_its_fixed_assets_in_the_sample(self):
        game = shutil.copytree(SAMPLE, self.folder / "game")
        self.write("game/script/prelude.lua", Path(__file__).with_name("prelude.lua").read_bytes())
        self.write("game/script/bootstrap/GameUpdater.lua", 'require "prelude"' + FIXED_ASSETS)
        self.pack_folder(game)
        run = self.play("wait 30")
        self.assertEqual(run.calls("messageBox"), [])
        self.assertEqual(run.printed, ["stand-by\t32\t32", "grey\t8\t5\t2", "font\ttrue",
                                       "particles\ttrue"])


class Tour(GameTest):
    def play_tour(self, api_port):
        self.environment["ULVO_SAMPLE_API"] = f"http://127.0.0.1:{api_port}/"
        self.pack_folder(SAMPLE)
        run = self.finish(self.start(None, "--play", SAMPLE / "tour.play"))
        self.assertEqual(run.calls("messageBox"), [])  # A missing asset would be one.
        self.assertEqual(run.calls("keyboard"), [[True], [False]])
        self.assertEqual([call[0] for call in run.calls("alertWithTwoButton")], ["Star Shield"])
        return sorted(path.stem for path in self.folder.glob("*.png"))

    def assert_looks_like(self, name, stored, top=0, may_store=True):
        taken = self.folder / f"{name}.png"
        if may_store and os.environ.get("ULVO_STORE_TOUR"):
            stored.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy(taken, stored)
        with self.subTest(name):
            difference, place = self.picture(taken).worst_tile(Picture(stored.read_bytes()), top)
            if difference > TOLERANCE:
                kept = shutil.copy(taken, BUILD / f"tour-{self._testMethodName}-{name}.png")
                self.fail(f"{kept} differs from {stored} by {difference:.1f} around {place}")

    def test_with_the_servers(self):
        servers = self.enterContext(subprocess.Popen(
            ["node", REPOSITORY / "tools/servers/sample_site.js", self.folder / "certificate.pem"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True))
        names = self.play_tour(servers.stdout.readline().split()[0])
        for name in names:
            self.assert_looks_like(name, STORED / f"{name}.png")
        self.assertEqual(names, sorted(path.stem for path in STORED.glob("*.png")))

    def test_without_them(self):
        nobody = self.enterContext(socket.socket())  # Holds a port and refuses all who call.
        nobody.bind(("127.0.0.1", 0))
        for name in self.play_tour(nobody.getsockname()[1]):
            if name in FROM_NETWORK:
                self.assert_looks_like(name, STORED / f"offline/{name}.png")
            else:
                self.assert_looks_like(name, STORED / f"{name}.png", HEADER_HEIGHT, may_store=False)
