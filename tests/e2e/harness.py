"""Packs a game and plays it in the real host, with the JVM checking every JNI call.

    class Greeting(GameTest):
        def test_is_shown(self):
            self.pack('QXAlertView:alert("Hello", "there"); print("done")')
            run = self.play("frames 1; screenshot first.png")
            self.assertEqual(run.calls("alert"), [["Hello", "there"]])
            self.assertEqual(run.printed, ["done"])
            self.assertEqual(self.picture("first.png").at(0, 0), BLACK)

One file or case runs alone with `python3 -m unittest boot_test[.Class.case]` in this folder.
"""

import json
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from pictures import Picture

REPOSITORY = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ.get("ULVO_BUILD", REPOSITORY / "build"))
HOST = BUILD / "bin/ulvo-host"
TIMEOUT = 120
STREAMS = ("stdout.txt", "stderr.txt")

TRACE = "[java] "
SCRIPT_ERROR = "[script error] "
JNI_WARNING = re.compile(r"^(?:WARNING|Warning|FATAL ERROR)(?: in native method|: JNI|: SIG).*",
                         re.MULTILINE)
# What a host built with a sanitizer prints of a fault: its exit status alone could pass for one
# that a test expects.
SANITIZER_REPORT = re.compile(r"^==\d+==ERROR: \w+Sanitizer|: runtime error: ", re.MULTILINE)
# The JDK's own font code earns these. The library calls only the functions that end in MethodA.
OF_JDK_FONTS = re.compile(r".* without checking exceptions .* from Call(?!Static)\w+MethodV?")
JVM_NOISE = re.compile(rf"^(?:Picked up JAVA_TOOL.*|{OF_JDK_FONTS.pattern}|\t(?:at|-) .*)\n", re.MULTILINE)


class Run:
    """What a run of the host has written so far."""

    def __init__(self, folder):
        stdout, stderr = ((folder / name).read_text(errors="replace") for name in STREAMS)
        self.stderr = JVM_NOISE.sub("", stderr)  # The platform log, and the host's complaints.
        self.output = stdout + self.stderr
        self.lines = stdout.splitlines()
        self.trace = [json.loads(line) for line in self._after(TRACE)]
        self.script_errors = self._after(SCRIPT_ERROR)
        self.printed = [line for line in self.lines if not line.startswith((TRACE, SCRIPT_ERROR))]

    def _after(self, prefix):
        return [line.removeprefix(prefix) for line in self.lines if line.startswith(prefix)]

    def calls(self, method):
        """The arguments of each traced call of a Java method."""
        return [call[1:] for call in self.trace if call[0] == method]


class GameTest(unittest.TestCase):
    """Each test has a folder of its own, in which the host runs. The data folder lasts between
    runs."""

    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="ulvo-e2e-")
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name).resolve()
        self.data = self.folder / "data"
        self.environment = {name: value for name, value in os.environ.items()
                            if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        self.environment["JAVA_TOOL_OPTIONS"] = "-Xcheck:jni -XX:+DisplayVMOutputToStderr"
        # For a host built with AddressSanitizer: the JVM handles faults of its own, and what it
        # keeps at its exit is not ours to free.
        self.environment["ASAN_OPTIONS"] = ":".join(
            filter(None, [os.environ.get("ASAN_OPTIONS"), "handle_segv=0:handle_sigbus=0",
                          "detect_leaks=0"]))

    def write(self, name, content):
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content.encode() if isinstance(content, str) else content)
        return path

    def pack(self, boot, files=None):
        """Packs a game whose boot script is prelude.lua, then `boot`. `files` maps more names in
        the game folder to texts or bytes."""
        shutil.copytree(REPOSITORY / "sample/script/runtime", self.folder / "game/script/runtime",
                        dirs_exist_ok=True)
        files = {"script/prelude.lua": Path(__file__).with_name("prelude.lua").read_bytes(),
                 "script/bootstrap/GameUpdater.lua": 'require "prelude"; ' + boot, **(files or {})}
        for name, content in files.items():
            self.write("game/" + name, content)
        self.pack_folder(self.folder / "game")

    def pack_folder(self, game):
        subprocess.run([BUILD / "bin/ulvo-pack", game, self.folder / "game.apk"], check=True,
                       stdout=subprocess.DEVNULL)

    def play(self, lines="", *options, **expected):
        """Plays the packed game to its end. Lines are parted by line feeds or by "; ". It is
        headless, unless the test has opened a display. See `finish` for what is expected."""
        return self.finish(self.start(lines, *options), **expected)

    def start(self, lines, *options):
        """Like `play`, but answers the running process. With None there is no play file."""
        if lines is not None:
            options += ("--play", self.write("test.play", lines.replace("; ", "\n")))
        if "DISPLAY" not in self.environment:
            options += ("--headless",)
        return self.start_host("game.apk", "--data", "data", *options)

    def start_host(self, *arguments):
        stdout, stderr = (self.enterContext(open(self.folder / name, "w")) for name in STREAMS)
        process = self.enterContext(subprocess.Popen(
            [HOST, *arguments], cwd=self.folder, env=self.environment, stdout=stdout, stderr=stderr))
        self.addCleanup(process.kill)
        return process

    def await_line(self, line, times=1):
        """Waits until the running host has printed a line so many times."""
        deadline = time.monotonic() + TIMEOUT
        while (run := Run(self.folder)).lines.count(line) < times:
            self.assertLess(time.monotonic(), deadline, f"no {line!r} in:\n{run.output}")
            time.sleep(0.05)

    def finish(self, process, status=0, allow_script_errors=False):
        """Waits for the host. Another status, a JNI warning or a script error fails the test."""
        process.wait(TIMEOUT)
        run = Run(self.folder)
        self.assertEqual(process.returncode, status, run.output)
        self.assertIsNone(SANITIZER_REPORT.search(run.stderr), run.stderr)
        self.assertEqual(JNI_WARNING.findall(run.stderr), [])
        if not allow_script_errors:
            self.assertFalse(run.script_errors, run.output)
        return run

    def open_display(self):
        """From now on the host runs in a window, on an X server of this test's own."""
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24",
                                   "-nolisten", "tcp", "-noreset"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.enterContext(server)
        self.addCleanup(server.terminate)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()

    def picture(self, name):
        return Picture((self.folder / name).read_bytes())

    def log(self, name="debug"):
        return (self.data / f"ulvo.{name}.log").read_text()
