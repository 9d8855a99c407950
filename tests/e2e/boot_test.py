"""From the package to a running script, at each stage of an installation's life."""

import sqlite3
import subprocess
import unittest
from contextlib import closing

from harness import BUILD, GameTest

REPORT = """
    local app = AppInformation:getInstance()
    print(app.is_first_run_after_install, app.is_first_run_after_upgrade, app.mode,
          app.currentVersion, app.search_file_from_reslib)
"""
INSTALLED = {"BundleVersion": "26997", "version": "26997", "apk_extracted": "0"}


class Boot(GameTest):
    def settings(self, **changes):
        with closing(sqlite3.connect(self.data / "setting")) as database, database:
            database.executemany("REPLACE INTO app_setting VALUES (?, ?)", changes.items())
            return dict(database.execute("SELECT name, value FROM app_setting"))

    def report(self):
        (line,) = self.play().printed
        return line.split("\t")

    def test_an_encrypted_script_requires_another(self):
        self.pack('print(require("lib.words").greeting)',
                  {"script/lib/words.lua": 'return {greeting = "你好 secret"}'})
        run = self.play()
        self.assertEqual(run.printed, ["你好 secret"])
        self.assertEqual(run.lines[:2], [
            r'[java] ["doPlatformAction","{\"action\":\"reloadChannel\",\"component\":\"account\"}"]',
            r'[java] ["doPlatformAction","{\"action\":\"BasePlatformToolGetExternalStoragePath\"}"]'])
        self.assertIn("mode[3] version[26997]", self.log())

    def test_first_run_second_run_and_upgrade(self):
        self.pack(REPORT)
        self.assertEqual(self.report(), ["true", "true", "3", "26997", "true"])
        self.assertEqual(self.settings(), INSTALLED)

        self.settings(apk_extracted="1")
        self.assertEqual(self.report(), ["false", "false", "3", "26997", "true"])
        self.assertEqual(self.settings()["apk_extracted"], "1")

        # Only the new package's library lists this module.
        self.pack('require "added"', {"script/added.lua": REPORT})
        self.settings(BundleVersion="100", version="100")
        self.assertEqual(self.report(), ["false", "true", "3", "26997", "true"])
        self.assertEqual(self.settings(), INSTALLED)

    def test_the_development_mode_leaves_the_package_alone(self):
        self.pack('print("packaged")')
        self.play()
        self.settings(version="dev")
        # The development folder is a fixed path of the phone, so Lua's own search stands in.
        self.write("loose/bootstrap/GameUpdater.lua", REPORT)
        self.environment["LUA_PATH"] = "loose/?.lua"
        self.assertEqual(self.report(), ["false", "false", "1", "dev", "false"])
        self.assertEqual(self.settings(), {**INSTALLED, "version": "dev"})
        self.assertIn("/data/local/tmp/com.vostrel.ulvo/Resources/script/bootstrap/GameUpdater.lua",
                      self.log())

    def test_the_folders_and_the_device_reach_the_scripts(self):
        self.pack("""
            local app = AppInformation:getInstance()
            print(app.writeablePath)
            print((app:getValue("external_asset_path")))
            print(getCFUUID())
        """)
        self.environment.update(LC_ALL="C", XDG_DATA_HOME=str(self.folder / "数据"))
        arguments = ["game.apk", "--headless", "--play", self.write("empty.play", "")]
        first = self.finish(self.start_host(*arguments)).printed
        second = self.finish(self.start_host(*arguments, "--external", "card")).printed
        self.assertEqual(first[:2], [f"{self.folder}/数据/ulvo/", ""])
        self.assertEqual(second[1:], [f"{self.folder}/card/.com.vostrel.ulvo/", first[2]])
        self.assertRegex(first[2], "^[-0-9a-f]{36}$")


class Library(unittest.TestCase):
    def listing(self, *command):
        return subprocess.check_output([*command, BUILD / "lib/libulvo.so"], text=True)

    def test_exports_only_its_entries(self):
        names = self.listing("nm", "--dynamic", "--defined-only", "--just-symbols").split()
        self.assertEqual({name for name in names if not name.startswith("Java_com_vostrel_")},
                         {"JNI_OnLoad", "luaopen_Vostrel"})

    def test_links_nothing_of_the_host(self):
        self.assertNotRegex(self.listing("readelf", "--dynamic"), "SDL|jvm|host[.]")
