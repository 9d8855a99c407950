#!/usr/bin/env python3
"""Writes the seeds of the picture target into corpus/picture: PNGs by hand, JPEGs with
GraphicsMagick (gm). Run it from anywhere; it replaces the files that it writes."""

import struct
import subprocess
import tempfile
import zlib
from pathlib import Path

OUT = Path(__file__).resolve().parent / "corpus" / "picture"

# Adam7: each pass's first column, first row, column step and row step.
PASSES = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2),
          (0, 1, 1, 2)]


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(rows, colour_type, depth, interlaced=False, gamma=None):
    """`rows` hold one tuple of samples a pixel."""
    height, width = len(rows), len(rows[0])
    fmt = ">H" if depth == 16 else ">B"

    def scanlines(pixels):
        return b"".join(b"\0" + b"".join(struct.pack(fmt, s) for p in row for s in p)
                        for row in pixels)

    if interlaced:
        data = b"".join(scanlines([row[x0::dx] for row in rows[y0::dy]])
                        for x0, y0, dx, dy in PASSES if x0 < width and y0 < height)
    else:
        data = scanlines(rows)
    header = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, int(interlaced))
    extra = chunk(b"gAMA", struct.pack(">I", round(gamma * 100000))) if gamma else b""
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra +
            chunk(b"IDAT", zlib.compress(data)) + chunk(b"IEND", b""))


def gm_jpeg(*arguments):
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder) / "out.jpg"
        subprocess.run(["gm", "convert", *arguments, str(out)], check=True)
        return out.read_bytes()


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    stripes = [[(65535, 0, 0) if y % 2 == 0 else (0, 0, 65535)] * 8 for y in range(8)]
    (OUT / "interlaced16.png").write_bytes(png(stripes, 2, 16, interlaced=True, gamma=1.0))
    grey = [[(x * 30 + y, 200) for x in range(8)] for y in range(6)]
    (OUT / "grey_alpha_gamma.png").write_bytes(png(grey, 4, 8, gamma=1.0))
    (OUT / "cmyk.jpg").write_bytes(gm_jpeg("-size", "8x8", "xc:#ff8000", "-colorspace", "CMYK"))
    plain = gm_jpeg("-size", "8x8", "xc:#808080", "-colorspace", "Gray")
    # Stray bytes after the first marker segment, which readers pass over with a warning.
    after = 4 + struct.unpack(">H", plain[4:6])[0]
    (OUT / "stray_bytes.jpg").write_bytes(plain[:after] + b"\1\2\3" + plain[after:])


if __name__ == "__main__":
    main()
