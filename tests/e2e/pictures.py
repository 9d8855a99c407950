"""As much of PNG as the tests need: writing small pictures, and reading screenshots."""

import struct
import zlib
from collections import Counter

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
RED, GREEN, BLUE = (255, 0, 0), (0, 255, 0), (0, 0, 255)


def png(width, height, color):
    """A PNG file of one RGB or RGBA colour."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2 if len(color) == 3 else 6, 0, 0, 0)
    rows = zlib.compress((b"\0" + bytes(color) * width) * height)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", rows) + chunk(b"IEND", b"")


class Picture:
    """A screenshot, in frame pixels, y down. The JDK writes RGB rows unfiltered."""

    def __init__(self, file):
        self.width, self.height, depth, kind = struct.unpack(">IIBB", file[16:26])
        packed, at = b"", 8
        while at < len(file):
            length, name = struct.unpack_from(">I4s", file, at)
            packed += file[at + 8:at + 8 + length] if name == b"IDAT" else b""
            at += length + 12
        data, stride = zlib.decompress(packed), 1 + 3 * self.width
        assert (depth, kind) == (8, 2) and not any(data[::stride]), "not one of the host's"
        self.rows = [data[start + 1:start + stride] for start in range(0, len(data), stride)]

    def __eq__(self, other):
        return self.rows == other.rows

    def at(self, x, y):
        return tuple(self.rows[y][3 * x:3 * x + 3])

    def worst_tile(self, other, top=0, side=16):
        """The greatest mean difference of a channel in any square tile from row `top` on, and that
        tile's corner."""
        assert (self.width, self.height) == (other.width, other.height)
        sums = Counter({(0, top): 0})
        for y in range(top, self.height):
            if self.rows[y] == other.rows[y]:
                continue
            differences = [abs(a - b) for a, b in zip(self.rows[y], other.rows[y])]
            for x in range(0, self.width, side):
                sums[x, y - y % side] += sum(differences[3 * x:3 * (x + side)])
        [(corner, total)] = sums.most_common(1)
        return total / (3 * side * side), corner

    def ink(self):
        """(left, top, right, bottom) around all that is not black, the last two exclusive; None
        for a black picture."""
        inked = [(y, row) for y, row in enumerate(self.rows) if row.strip(b"\0")]
        if not inked:
            return None
        left = min(len(row) - len(row.lstrip(b"\0")) for _, row in inked) // 3
        right = (max(len(row.rstrip(b"\0")) for _, row in inked) + 2) // 3
        return left, inked[0][0], right, inked[-1][0] + 1
