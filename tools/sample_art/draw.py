#!/usr/bin/python3
"""Draws everything in sample/asset and sample/static anew. Needs python3-cairo and python3-pil.

What it writes is committed, so neither the build nor the tests run it. It is kept out of sample/
because all that lies there goes into the package.
"""

import argparse
import json
import plistlib
import shutil
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from PIL import Image

import actors
import interface
import items
import lettering
import people
import scenery
from pen import PIXELS_PER_POINT, drawn
from timeline import library, pair

SAMPLE = Path(__file__).resolve().parents[2] / "sample"
GUTTER = 2


def place(name):
    path = SAMPLE / name
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def write_picture(name, picture):
    picture.save(place(name), optimize=True)


def write_list(name, content):
    place(name).write_bytes(plistlib.dumps(content, sort_keys=False))


def write_json(name, content):
    place(name).write_text(json.dumps(content, separators=(",", ":")) + "\n")


def shelve(pictures, width):
    """Packs pictures on shelves, the tallest first. Answers the sheet and each one's corner."""
    corners, x, y, bottom = {}, GUTTER, GUTTER, 0
    for name, picture in sorted(pictures.items(), key=lambda entry: -entry[1].height):
        if x + picture.width + GUTTER > width:
            x, y = GUTTER, bottom + GUTTER
        corners[name] = x, y
        x += picture.width + 2 * GUTTER
        bottom = max(bottom, y + picture.height + GUTTER)
    sheet = Image.new("RGBA", (width, bottom))
    for name, (x, y) in corners.items():
        # The edges are repeated outwards, or stretching would blend them with the gutter.
        for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
            sheet.paste(pictures[name], (x + dx, y + dy))
    return sheet, corners


def ink_box(picture):
    """What is not transparent, and a clear pixel around it where there is room."""
    left, top, right, bottom = picture.getchannel("A").getbbox()
    return (max(left - 1, 0), max(top - 1, 0),
            min(right + 1, picture.width), min(bottom + 1, picture.height))


def write_atlas(atlas, pictures):
    """Answers the atlas's entry in the texture list."""
    boxes = {name: ink_box(picture) for name, picture in pictures.items()}
    sheet, corners = shelve({name: pictures[name].crop(boxes[name]) for name in pictures}, 1024)
    frames = {}
    for name, (left, top, right, bottom) in boxes.items():
        whole = pictures[name]
        frames[f"{name}.png"] = {
            "frame": f"{{{pair(*corners[name])},{pair(right - left, bottom - top)}}}",
            "offset": pair((left + right - whole.width) / 2, (whole.height - top - bottom) / 2),
            "rotated": False, "sourceSize": pair(*whole.size)}
    picture = f"asset/atlas/{atlas}.png"
    write_picture(picture, sheet)
    write_list(f"asset/atlas/{atlas}.plist", {"frames": frames, "metadata": {"QXAssetID": picture}})
    return {"frames": list(frames)}


def write_font(font):
    glyphs = lettering.pictures()
    sheet, corners = shelve(glyphs, 512)
    height = lettering.LINE_HEIGHT * PIXELS_PER_POINT
    overlap = (2 * lettering.MARGIN - lettering.SPACING) * PIXELS_PER_POINT
    lines = [f'info face="Gold" size={height}',
             f"common lineHeight={height} scaleW={sheet.width} scaleH={sheet.height} pages=1",
             f'page id=0 file="{font}.png"', f"chars count={len(glyphs)}"]
    for character, (x, y) in sorted(corners.items()):
        width = glyphs[character].width
        lines.append(f"char id={ord(character)} x={x} y={y} width={width} height={height} "
                     f"xoffset={-overlap // 2} yoffset=0 xadvance={width - overlap} page=0")
    write_picture(f"asset/fnt/{font}.png", sheet)
    place(f"asset/fnt/{font}.fnt").write_text("\n".join(lines) + "\n")


def write_timelines():
    """One file in each encoding. The library tries a name with ".json" added first."""
    files = {"actors": actors.symbols(), "interface": interface.symbols()}
    write_json("asset/timeline/actors.plist.json", library(files["actors"]))
    write_list("asset/timeline/interface.plist", library(files["interface"]))
    write_list("asset/symbols.plist", {name: {"libItems": list(symbols), "globalItems": []}
                                       for name, symbols in files.items()})


def main():
    argparse.ArgumentParser(description=__doc__).parse_args()
    for folder in ("asset", "static"):
        shutil.rmtree(SAMPLE / folder, ignore_errors=True)
    atlases = {"actors": actors.pictures(), "interface": interface.pictures(),
               "icons": people.portraits() | items.pictures(), "sky": scenery.sky(),
               "regions": scenery.paintings()}
    write_list("asset/textures.plist", {name: write_atlas(name, atlases[name]) for name in atlases})
    write_json("asset/pixel_formats.json", {"rules": [{"interface": "RGBA8888"}], "hd": "1"})
    write_timelines()
    write_font("testBFG")  # The name that number labels fall back on.
    write_picture("asset/particle/sparkle.png", drawn(16, 16, actors.sparkle))
    for name, description in actors.PARTICLES.items():
        write_list(f"asset/particle/{name}.plist", description)
    write_picture("static/WhenCannotFindShowThis.png", drawn(32, 32, interface.missing_picture))


if __name__ == "__main__":
    main()
