"""Landscapes: the camp's backdrop and the paintings of the regions."""

import random

from pen import CREAM, GOLD, INK, RED, TEAL, WHITE, box, drawn, mix, oval, star


def hills(pen, y, heights, paint, width=400):
    """Rolling ground from one edge to the other, and down out of the picture."""
    step = width / (len(heights) - 1)
    path = f"M{-width / 2} {y - heights[0]}"
    for place, (before, after) in enumerate(zip(heights, heights[1:])):
        x = (place + 0.5) * step - width / 2
        path += f" C{x} {y - before} {x} {y - after} {x + step / 2} {y - after}"
    pen.fill(path + f" L{width / 2} {y + 200} {-width / 2} {y + 200} Z", paint)


def mountain(pen, x, y, height, paint, cap=None):
    with pen.at(x, y, height / 100):
        outline = "M-105 0 L-52 -52 -40 -56 -4 -98 Q0 -102 4 -98 L34 -62 46 -58 105 0 Z"
        pen.fill(outline, paint)
        with pen.inside(outline):
            if cap:
                pen.fill("M-50 -110 L-36 -62 -18 -70 -8 -58 6 -72 20 -62 34 -68 50 -110 Z", cap)
            pen.fill("M0 -102 L-6 -70 10 -48 0 -26 18 0 110 0 110 -102 Z",
                     ("#1d184048", "#1d184000"))


def pine(pen, x, y, height, color):
    with pen.at(x, y, height / 100):
        pen.fill(box(0, -6, 8, 16), mix(color, "#1d1840", 0.5))
        for top, half in ((-58, 30), (-80, 23), (-100, 16)):
            bottom = top + half * 1.2 + 12
            pen.fill(f"M0 {top} Q{half / 2} {bottom - 14} {half} {bottom} Q0 {bottom + 9} {-half} "
                     f"{bottom} Q{-half / 2} {bottom - 14} 0 {top} Z",
                     (mix(color, CREAM, 0.14), color))


def stars(pen, count, width, top, bottom):
    chance = random.Random(count)
    for index in range(count):
        x, y = chance.uniform(-width / 2, width / 2), chance.uniform(top, bottom)
        pen.fill(oval(x, y, chance.uniform(0.4, 1)) if index % 9 else star(x, y, 2.2, 0.7, 4),
                 mix("#fff4dc30", "#fff4dcb0", chance.random()))


def cloud(pen, x, y, scale, color):
    with pen.at(x, y, scale):
        pen.fill(box(0, 0, 90, 12, 6) + oval(-14, -7, 16, 12) + oval(10, -5, 15, 9), color)


def orb(pen, x, y, radius, halo):
    pen.glow(x, y, radius * 2.9, halo)
    pen.fill(oval(x, y, radius), (WHITE, "#ffe7b0"))


def castle(pen, x, y, scale, wall, roof):
    with pen.at(x, y, scale):
        pen.fill(box(0, -8, 52, 32), wall)
        for across, height in ((-26, 36), (26, 32), (-8, 58), (9, 44)):
            pen.fill(box(across, 4 - height / 2, 13, height + 8), wall)
            pen.fill(f"M{across - 9} {-height} L{across} {-height - 19} {across + 9} {-height} Z",
                     roof)
            pen.fill(box(across, 9 - height, 3.4, 7, 1.7), "#ffd873")
        pen.fill(box(0, 1, 10, 14, 4), "#ffd873")


def tent(pen):
    pen.shadow(oval(0, 0, 50, 4), 3, 0)
    pen.rod("M0 -60 L0 -76", GOLD, 1.6, 1)
    pen.shape("M1 -76 Q10 -77 18 -72 Q10 -68 1 -68 Z", TEAL, 1)
    canvas = "M0 -62 Q18 -26 48 0 L-48 0 Q-18 -26 0 -62 Z"
    pen.shape(canvas, ("#f5dfc4", "#c99f96"), 1.3)
    with pen.inside(canvas):
        for _ in pen.both_sides():
            pen.fill("M0 -64 Q10 -26 22 0 L36 0 Q14 -28 0 -64 Z", RED)
    pen.shape("M0 -40 Q4 -14 14 0 L-14 0 Q-4 -14 0 -40 Z", ("#3a2448", "#a85438"), 0.8)


def moon(pen):
    orb(pen, 0, 0, 17, "#ffe9c480")
    pen.fill(oval(-5, -5, 4) + oval(6, 5, 3) + oval(-4, 8, 2), "#e8c49a70")


def backdrop(pen):
    """400 by 640 points. The game stands it on the bottom of the window."""
    sky = ("#141138", "#1a1648", "#231d5a", "#32266f", "#553691", "#b25c9e", "#ffa08c", "#ffd9a0")
    pen.fill(box(0, -115, 400, 410), sky)
    stars(pen, 150, 400, -320, -10)
    for x, y, scale in ((-44, -14, 0.8), (150, -24, 0.7), (34, 14, 0.5)):
        cloud(pen, x, y, scale, "#ffd0e024")
    for x, height in ((-128, 96), (176, 80), (-50, 66), (36, 54)):
        mountain(pen, x, 90, height, ("#7d56a6", "#c0769f"), "#ffd9d9c0")
    castle(pen, 84, 68, 0.72, "#4d3d88", "#38296e")
    hills(pen, 104, (26, 18, 16, 35, 22), ("#4d3d88", "#2c3470"))
    chance = random.Random(3)
    for x in range(-200, 201, 11):
        pine(pen, x + chance.uniform(-3, 3), 128, chance.uniform(22, 34) + abs(x) / 9, "#28356e")
    hills(pen, 128, (9, 4, 7, 4, 9), ("#2f7a7c", "#1f4c66", "#1a2450"))
    pen.fill(oval(0, 178, 150, 34), ("#8ab07a48", "#5f947020"))
    for x, y, height in ((-186, 150, 150), (-152, 132, 104), (190, 154, 160), (160, 134, 96)):
        pine(pen, x, y, height, "#1b4660")
    with pen.at(-74, 131, 0.6):
        tent(pen)
    for index in range(46):
        with pen.at(chance.uniform(-200, 200), chance.uniform(150, 262)):
            pen.line("M-3 0 L-5 -4 M0 0 L0 -6 M3 0 L5 -4", "#6cc79a50", 1.2)
            if index % 4 == 0:
                pen.fill(oval(0, -7, 1.8), "#ffd9e8c0")


def forest(pen):
    pen.fill(box(0, 0, 264, 180), ("#5cc2f0", "#d6f7e0", "#fff4c4"))
    orb(pen, -76, -50, 15, "#fffbd0")
    cloud(pen, 60, -56, 0.9, "#ffffffd0")
    mountain(pen, -20, 40, 74, ("#7fb0dc", "#b4e0dc"), WHITE)
    castle(pen, 58, 16, 0.7, ("#fffaf0", "#cbc4e0"), RED)
    hills(pen, 40, (16, 2, 22, 10), ("#94db76", "#1f8a62"), 264)
    pen.fill("M52 21 C10 40 70 52 -20 90 L40 90 C96 50 30 42 62 21 Z", ("#fff0c0", "#e8c080"))
    for x, y, height in ((-62, 54, 48), (-88, 70, 70), (-120, 92, 112), (96, 62, 50),
                         (122, 92, 92)):
        pine(pen, x, y, height, "#1c8060")


def desert(pen):
    pen.fill(box(0, 0, 264, 180), ("#e0608c", "#ffb070", "#fff0b0"))
    orb(pen, 52, -14, 26, "#fff0b0")
    cloud(pen, -70, -56, 0.9, "#ffffff50")
    for x, size in ((-56, 66), (4, 40)):
        pen.fill(f"M{x - size} 40 L{x} {40 - size} {x + size} 40 Z", ("#ffd98a", "#e8964f"))
        pen.fill(f"M{x - size} 40 L{x} {40 - size} {x - size / 5} 40 Z", ("#b85a5c", "#9c4858"))
    hills(pen, 44, (6, 12, 6, 18), ("#f5b060", "#8c3c50"), 264)
    hills(pen, 74, (18, 4, 16, 6), ("#d4784c", "#5c2850"), 264)
    pen.line("M92 76 L92 26 M80 38 L80 48 Q80 55 92 55 M104 32 L104 42 Q104 48 92 48", "#3f6b5c", 8)


def peaks(pen):
    pen.fill(box(0, 0, 264, 180), ("#171b52", "#2c62a8", "#a0e4f0"))
    stars(pen, 50, 264, -90, 0)
    for drop in (0, 16):
        with pen.at(drop * 2, drop):
            pen.fill("M-170 -40 C-60 0 -10 -90 140 -44 L140 -84 C-10 -120 -60 -40 -170 -80 Z",
                     ("#5cffc400", "#5cffc440", "#8affd890"))
    for x, height in ((-90, 76), (96, 84), (4, 108)):
        mountain(pen, x, 66, height, ("#7c9ce0", "#4a68b8"), WHITE)
    hills(pen, 70, (14, 4, 10, 18), (WHITE, "#5c84d0"), 264)
    for x, y, height in ((-112, 84, 60), (-86, 76, 36), (108, 82, 52)):
        pine(pen, x, y, height, "#28588c")


def volcano(pen):
    pen.fill(box(0, 0, 264, 180), ("#26123f", "#8c2850", "#ff8a4a"))
    pen.glow(0, -30, 100, "#ffb040")
    for x, y, scale in ((14, -52, 0.5), (44, -68, 0.8), (-84, -50, 0.7)):
        cloud(pen, x, y, scale, "#3a1c48c0")
    for x in (-104, 110):
        mountain(pen, x, 70, 62, ("#5c2450", "#a03c50"))
    pen.fill("M-110 80 Q-40 36 -20 -28 Q0 -22 20 -28 Q40 36 110 80 Z", ("#54284f", "#2c1840"))
    pen.fill("M-20 -28 Q0 -35 20 -28 L23 -14 Q16 -18 14 -4 Q12 10 22 34 Q4 20 4 -6 Q-2 -16 -6 0 "
             "Q-8 24 -26 52 Q-14 16 -16 -12 L-23 -16 Z", ("#fff0a0", "#ff8a30", "#e03a3a"))
    hills(pen, 74, (10, 2, 8, 4), ("#ffb040", "#d42840", "#d42840"), 264)
    hills(pen, 88, (26, 4, 2, 22), "#211436", 264)


def painting(pen, landscape):
    frame = box(0, 0, 248, 168, 10)
    pen.line(frame, INK, 5)
    with pen.inside(frame):
        landscape(pen)
    pen.line(frame, GOLD, 2)


def sky():
    return {"backdrop": drawn(400, 640, backdrop), "moon": drawn(100, 100, moon)}


def paintings():
    return {f"region_{land.__name__}": drawn(254, 174, painting, land)
            for land in (forest, desert, peaks, volcano)}
