"""Checks ulvo-pack from outside: pack_test.py [EMULATOR...] ULVO_PACK SETTINGS.json"""

import json
import sqlite3
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile
import zlib
from contextlib import closing
from pathlib import Path

*PACKER, SETTINGS = sys.argv[1:]  # The packer with what runs it, when it was cross-built.
LIBRARY = "assets/release/214/2031lanternsglowsoftlyoverthequietbays"


def asset_key():
    keys = json.loads(Path(SETTINGS).read_text())["keys"]
    pairs = zip(keys["assetA"], keys["assetB"])
    return struct.pack("<8I", *(keys["words"][a] ^ keys["words"][b] for a, b in pairs))


class Pack(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.package = self.root / "game.apk"

    def write(self, files):
        for name, content in files.items():
            path = self.root / "game" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)

    def run_packer(self, *arguments):
        return subprocess.run([*PACKER, *arguments], cwd=self.root, capture_output=True, text=True)

    def pack(self, files):
        self.write(files)
        self.assertEqual(self.run_packer("game/", "game.apk").returncode, 0)
        with zipfile.ZipFile(self.package) as archive:
            return {name: archive.read(name) for name in archive.namelist()}

    def assert_refused(self, arguments, words):
        result = self.run_packer(*arguments)
        self.assertGreater(result.returncode, 0)
        self.assertIn(words, result.stderr)
        self.assertEqual(result.stderr.count("\n"), 1)
        self.assertEqual([path.name for path in self.root.iterdir()], ["game"])

    def test_places_and_lists_each_kind_of_file(self):
        entries = self.pack({"script/a/b.lua": b"", "script/notes.txt": b"notes",
                             "static/x.png": b"static", "p/图's.png": b""})
        library = self.root / "library"
        library.write_bytes(entries.pop(LIBRARY))
        del entries["assets/release/script/a/b.lua"]
        self.assertEqual(entries, {"assets/release/p/图's.png": b"",
                                   "assets/release/script/notes.txt": b"notes",
                                   "assets/static/x.png": b"static"})
        with closing(sqlite3.connect(library)) as database:
            query = "SELECT type, filename, url, isload FROM version_26997"
            self.assertEqual(database.execute(query).fetchall(), [
                ("asset", "p/图's.png", "p/图's.png", 2),
                ("script", "a.b", "script/a/b.lua", 2),
                ("asset", "script/notes.txt", "script/notes.txt", 2)])
            plan = database.execute(f"EXPLAIN QUERY PLAN {query} WHERE type = 1 AND filename = 2")
            self.assertIn("(type=? AND filename=?)", plan.fetchone()[-1])

    def test_openssl_and_zlib_recover_a_script(self):
        source = "return '你好'\n".encode()
        stored = self.pack({"script/a.lua": source})["assets/release/script/a.lua"]
        command = ["openssl", "enc", "-d", "-aes-256-cbc",
                   "-K", asset_key().hex(), "-iv", stored[:16].hex()]
        plain = subprocess.run(command, input=stored[16:], capture_output=True, check=True).stdout
        self.assertEqual(zlib.decompress(plain[:-4]), source)
        self.assertEqual(plain[-4:], struct.pack("<i", len(source)))

    def test_a_script_that_does_not_compile_leaves_no_package(self):
        self.pack({"script/good.lua": b""})
        name = "script/" + "deep/" * 20 + "bad.lua"
        self.write({name: b"local a\n\nlocal = [[x\ny]]"})
        self.assert_refused(["game", "game.apk"], f"game/{name}:3:")

    def test_bad_input_gets_one_line(self):
        self.write({"script/a/b.lua": b""})
        self.assert_refused(["game"], "usage")
        self.assert_refused(["nowhere", "game.apk"], "nowhere")
        self.assert_refused(["game", "nowhere/game.apk"], "nowhere/game.apk")
        self.assert_refused(["game", "game"], "not a file")
        self.write({"script/a.b.lua": b""})
        self.assert_refused(["game", "game.apk"], "the module a.b")
        (self.root / "game/loop").symlink_to(".")
        self.assert_refused(["game", "game.apk"], "symbolic links")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
