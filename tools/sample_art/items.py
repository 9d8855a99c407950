"""The things in the bag, each about 40 points across. Some are tab icons too."""

import actors
from pen import (BLUE, GOLD, GREEN, PARCHMENT, RED, STEEL, TEAL, VIOLET, WHITE, WOOD, box, drawn,
                 oval, star)


def potion(pen, paint):
    flask = "M-5 -14 L5 -14 5 -7 C20 -1 16 18 0 18 C-16 18 -20 -1 -5 -7 Z"
    pen.shape(box(0, -17, 8, 6, 2), WOOD)
    pen.shape(flask, ("#f0f8ff", "#a8bce8"))
    with pen.inside(flask):
        pen.fill("M-18 1 Q-8 -3 0 1 Q8 4 18 0 L18 19 -18 19 Z", paint)
    pen.rod("M-6 -13 L6 -13", STEEL, 2.5, 1.3)
    pen.line("M-9 3 Q-11 8 -7 12", "#ffffffc0", 2.2)


def gem(pen, paint):
    pen.shape("M-10 -13 L10 -13 18 -3 0 17 -18 -3 Z", paint)
    pen.fill("M-10 -13 L0 -13 -7 -3 -18 -3 Z M0 -13 L7 -3 -7 -3 Z", "#ffffff60")
    pen.fill("M7 -3 L18 -3 0 17 Z", "#241a3d40")
    pen.fill(star(-8, -9, 5, 1.2, 4), WHITE)


def ring(pen, paint):
    pen.rod(oval(0, 5, 11), GOLD, 4)
    with pen.at(0, -9, 0.58):
        gem(pen, paint)


def book(pen, paint):
    with pen.at(turn=-8):
        pen.shape(box(1, 3, 26, 30, 3), PARCHMENT)
        pen.shape(box(0, -1, 28, 30, 3), paint)
        pen.line("M-9 -15 L-9 13", "#241a3d60", 1.4)
        pen.shape(star(2.5, -1, 7.5, 3.4), GOLD, 0.8)


def staff(pen, paint):
    pen.rod("M-15 17 L6 -6", WOOD, 4)
    pen.glow(8, -9, 16, paint[0])
    pen.shape(oval(8, -9, 7.5), paint)
    pen.rod("M-1 -10 Q-1 0 9 0", GOLD, 2.6, 1.2)
    pen.fill(oval(6.5, -12, 2.2), WHITE)


def sword(pen):
    with pen.at(-10, 10, 0.7, 45):
        actors.sword(pen)


def key(pen):
    with pen.at(turn=45):
        pen.rod(oval(0, -12, 7) + "M0 -5 L0 20 M0 18 L7 18 M0 11 L6 11", GOLD, 4)


def chart(pen):
    pen.shape("M-18 -12 L-6 -16 6 -12 18 -16 18 12 6 16 -6 12 -18 16 Z", PARCHMENT)
    pen.fill("M-6 -16 L6 -12 6 16 -6 12 Z", "#a8703830")
    pen.line("M-13 9 Q-10 -4 -2 2 Q4 6 6 0", TEAL[1], 1.8)
    pen.line("M7 -9 L13 -3 M13 -9 L7 -3", RED[1], 2.4)


def pouch(pen):
    pen.shape("M-6 -8 L-11 -17 Q0 -14 11 -17 L6 -8 C22 0 22 17 0 17 C-22 17 -22 0 -6 -8 Z",
              ("#e8a860", "#a05a30"))
    pen.rod("M-7 -8 L7 -8", RED, 3, 1.2)
    with pen.at(0, 6, 0.55):
        actors.coin(pen)


def pictures():
    colors = {"red": RED, "blue": BLUE, "green": GREEN, "violet": VIOLET}
    return {f"item_{draw.__name__}_{name}": drawn(48, 48, draw, paint)
            for draw in (potion, gem, ring, book, staff) for name, paint in colors.items()} | {
        f"item_{draw.__name__}": drawn(48, 48, draw) for draw in (sword, actors.shield, key, chart)}
