"""Checks what libulvo.so shows of itself: surface_test.py LIBRARY JAVA_FOLDER NM READELF

The Java side loads the library by name and calls it through the natives of its game classes,
and the script runtime opens the binding by its module name. Nothing else may be visible, and the
library may need nothing of the desktop host that stands in for the phone.
"""

import re
import subprocess
import sys
import unittest
from pathlib import Path

LIBRARY, JAVA, NM, READELF = sys.argv[1:5]
# The classes of the game's Java side. The host's own classes bind natives of the host program.
GAME_PACKAGES = ["com/vostrel/engine", "com/vostrel/ulvo"]
HOST_LIBRARIES = re.compile(r"SDL|jvm|java|jawt|X11|xcb|wayland|libGL\.|libGLX|libOpenGL")
NATIVE = re.compile(r"\bnative\b[^(]*?(\w+)\s*\(")


def jni_name(java_class, method):
    def mangle(part):
        return part.replace("_", "_1")

    return "Java_" + "_".join(mangle(part) for part in [*java_class.split("/"), method])


def declared_natives():
    names = set()
    for package in GAME_PACKAGES:
        for source in sorted((Path(JAVA) / package).glob("*.java")):
            java_class = f"{package}/{source.stem}"
            names |= {jni_name(java_class, m) for m in NATIVE.findall(source.read_text())}
    return names


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


class Surface(unittest.TestCase):
    def test_exports_the_natives_of_the_game_classes_and_the_binding_only(self):
        natives = declared_natives()
        self.assertGreater(len(natives), 10)
        exported = {line.split()[-1] for line in run(NM, "-D", "--defined-only", LIBRARY).splitlines()}
        self.assertEqual(exported, natives | {"JNI_OnLoad", "luaopen_Vostrel"})

    def test_needs_nothing_of_the_host(self):
        dynamic = run(READELF, "-d", "-W", LIBRARY)
        needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]", dynamic)
        self.assertIn("liblua5.1-c++.so.0", needed)
        self.assertEqual([name for name in needed if HOST_LIBRARIES.search(name)], [])
        self.assertNotRegex(dynamic, r"\((RPATH|RUNPATH)\)")
        undefined = run(NM, "-D", "--undefined-only", LIBRARY).split()
        self.assertEqual([name for name in undefined if re.match(r"SDL_|JNI_(Create|Get)", name)], [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
