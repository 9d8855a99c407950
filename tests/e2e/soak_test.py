"""Taps through the sample's tabs round after round in the real host, with pauses and lost contexts
among them, and checks at the first round and the last that nothing has piled up: JNI references
(from a heap dump's roots), open files, callback ids and registry references.
ULVO_SOAK_ROUNDS (20) sets the run."""

import os
import shutil
import socket
import struct
import subprocess
import time
from pathlib import Path

from harness import REPOSITORY, TIMEOUT, GameTest, Run

ROUNDS = int(os.environ.get("ULVO_SOAK_ROUNDS", "20"))
JCMD = Path(os.environ.get("ULVO_JDK", "/usr")) / "bin/jcmd"
TABS_X, TABS_Y = (72, 196, 320, 444, 568), 900

# What the game prints at a checkpoint, and how it learns that the test has looked.
CHECKPOINT = """
local callbacks = require "runtime.callbacks"

function soakCheckpoint(round)
    collectgarbage()
    collectgarbage()
    local references = require("registry_references")()
    local functions, targets, events = callbacks.liveCounts()
    print(("checkpoint %s: %d %d %d %d"):format(round, functions, targets, events, references))
    local id
    id = Scheduler:instance():schedule(function()
        local go = io.open("go-" .. round)
        if not go then return end
        go:close()
        os.remove("go-" .. round)
        Scheduler:instance():unschedule(id)
        PlatformTool:doAction('{"action":"HostContinue"}')
    end, 0)
end
"""


def jni_roots(path):
    """How many JNI global and local references a heap dump holds as roots."""
    data = path.read_bytes()
    at = data.index(b"\0") + 1
    id_size = struct.unpack_from(">I", data, at)[0]
    at += 12
    sizes = {2: id_size, 4: 1, 5: 2, 6: 4, 7: 8, 8: 1, 9: 2, 10: 4, 11: 8}
    roots = {0x01: 0, 0x02: 0}
    # The fixed sizes of the heap dump's sub-records, other than classes and objects.
    fixed = {0xFF: id_size, 0x01: 2 * id_size, 0x02: id_size + 8, 0x03: id_size + 8,
             0x04: id_size + 4, 0x05: id_size, 0x06: id_size + 4, 0x07: id_size,
             0x08: id_size + 8, 0x89: id_size, 0x8A: id_size, 0x8B: id_size, 0x8C: id_size,
             0x8D: id_size, 0x8E: id_size + 8, 0x90: id_size, 0xC3: id_size + 8}
    while at < len(data):
        tag, _, length = struct.unpack_from(">BII", data, at)
        at += 9
        end = at + length
        if tag in (0x0C, 0x1C):
            while at < end:
                sub = data[at]
                at += 1
                if sub in roots:
                    roots[sub] += 1
                if sub in fixed:
                    at += fixed[sub]
                elif sub == 0x20:  # A class: constants, statics and the names of fields.
                    at += 7 * id_size + 8
                    count = struct.unpack_from(">H", data, at)[0]
                    at += 2
                    for _ in range(count):
                        at += 3 + sizes[data[at + 2]]
                    count = struct.unpack_from(">H", data, at)[0]
                    at += 2
                    for _ in range(count):
                        at += id_size + 1 + sizes[data[at + id_size]]
                    count = struct.unpack_from(">H", data, at)[0]
                    at += 2 + count * (id_size + 1)
                elif sub == 0x21:  # An instance.
                    at += 2 * id_size + 4
                    at += 4 + struct.unpack_from(">I", data, at)[0]
                elif sub == 0x22:  # An array of objects.
                    count = struct.unpack_from(">I", data, at + id_size + 4)[0]
                    at += 2 * id_size + 8 + count * id_size
                elif sub == 0x23:  # An array of primitives.
                    count, kind = struct.unpack_from(">IB", data, at + id_size + 4)
                    at += id_size + 9 + count * sizes[kind]
                else:
                    raise ValueError(f"sub-record {sub:#x} at {at - 1}")
        at = end
    return roots[0x01], roots[0x02]


class Soak(GameTest):
    def checkpoint(self, process, round, seconds=TIMEOUT):
        """Waits for the game's counts, adds the JNI references and the open files, and lets it
        go on."""
        prefix = f"checkpoint {round}: "
        deadline = time.monotonic() + seconds
        while not (lines := [line for line in Run(self.folder).lines if line.startswith(prefix)]):
            self.assertLess(time.monotonic(), deadline, Run(self.folder).output)
            self.assertIsNone(process.poll(), Run(self.folder).output)
            time.sleep(0.05)
        dump = self.folder / f"heap-{round}.hprof"
        subprocess.run([JCMD, str(process.pid), "GC.heap_dump", dump], check=True,
                       stdout=subprocess.DEVNULL, timeout=TIMEOUT)
        counts = {"script": lines[0].removeprefix(prefix), "jni": jni_roots(dump),
                  "files": len(os.listdir(f"/proc/{process.pid}/fd"))}
        dump.unlink()
        self.write(f"go-{round}", "")
        return counts

    def test_rounds_of_screens_leave_nothing_behind(self):
        game = self.folder / "game"
        shutil.copytree(REPOSITORY / "sample", game)
        self.write("game/script/soak.lua", CHECKPOINT)
        shutil.copy(REPOSITORY / "tests/support/lua/registry_references.lua", game / "script")
        with open(game / "script/bootstrap/GameUpdater.lua", "a") as boot:
            boot.write('\nrequire "soak"\n')
        self.pack_folder(game)
        nobody = self.enterContext(socket.socket())  # The servers are away.
        nobody.bind(("127.0.0.1", 0))
        self.environment["ULVO_SAMPLE_API"] = f"http://127.0.0.1:{nobody.getsockname()[1]}/"

        # The game lets a waiting tour go on once it knows that it is offline, and says so in a
        # notice that lasts three seconds.
        lines = [f"wait {TIMEOUT}", "frames 200"]
        for round in range(1, ROUNDS + 1):
            for index, x in enumerate(TABS_X):
                lines += [f"down 0 {x} {TABS_Y}", f"up 0 {x} {TABS_Y}", "frames 2"]
                if (round + index) % 7 == 1:
                    lines += ["pause", "frames 1", "resume"]
                if (round + index) % 11 == 1:
                    lines += ["lose-context", "frames 30"]
            if round in (1, ROUNDS):
                lines += ["down 0 72 900", "up 0 72 900", "frames 120",
                          f"call soakCheckpoint {round}", f"wait {TIMEOUT}"]
        process = self.start("\n".join(lines))
        # Where the JVM listens for jcmd. It outlives a host that ends without shutting the JVM down.
        self.addCleanup(Path(f"/tmp/.java_pid{process.pid}").unlink, missing_ok=True)
        # A round takes well under a second.
        first = self.checkpoint(process, 1)
        last = self.checkpoint(process, ROUNDS, TIMEOUT + ROUNDS)
        self.finish(process)
        self.assertEqual(last, first)
