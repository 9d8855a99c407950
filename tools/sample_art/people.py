"""Heads: the roster's portraits, and the hero's own. A head is about 60 points across."""

from typing import Callable, NamedTuple

from pen import (BLUE, CREAM, GOLD, GREEN, INK, RED, STEEL, TEAL, VIOLET, WHITE, WOOD, box, drawn,
                 mix, oval, star)

FAIR, TAN, DARK = ("#ffe6cc", "#ffcba4"), ("#f2bf8f", "#dc9a68"), ("#b57a52", "#8f5a3c")
MOSS = ("#b5dd8a", "#82b866")
GINGER, BLOND, RAVEN = ("#ffa04d", "#d9602b"), ("#ffeb99", "#f0b848"), ("#5b5488", "#37305c")
SNOW, ROSE = (WHITE, "#c3c8e8"), ("#ffb3d1", "#ec6aa5")

FACE = "M-27 -4 C-27 -34 27 -34 27 -4 C28 16 16 25 0 25 C-16 25 -28 16 -27 -4 Z"
CROWN_OF_HAIR = "M-29 6 C-38 -42 38 -42 29 6 "
SPIKY = CROWN_OF_HAIR + "L23 -9 Q19 -7 18 -4 L10 -14 Q6 -8 1 -5 L-4 -14 Q-11 -7 -18 -5 L-22 -10 Z"
PARTED = CROWN_OF_HAIR + "Q24 -8 6 -17 Q-6 -6 -23 -6 Z"


def eyes(pen, iris=BLUE):
    for x in (-12, 12):
        pen.fill(oval(x, 0, 4.8, 6.2), INK)
        pen.fill(oval(x, 2, 3.2, 3.2), iris[::-1])
        pen.fill(oval(x, 0.5, 2.2, 2.8), INK)
        pen.fill(oval(x - 1.5, -2.6, 1.9), WHITE)


def helmet(pen, _):
    pen.shape("M-30 -15 C-30 -52 30 -52 30 -15 Q0 -28 -30 -15 Z", STEEL)
    pen.line("M-20 -29 Q-16 -36 -9 -38", WHITE, 2.5)
    pen.rod("M-30 -15 Q0 -30 30 -15", GOLD, 4.5)
    pen.shape("M0 -34 L5.5 -25 0 -17 -5.5 -25 Z", TEAL)


def horned_helmet(pen, look):
    for _ in pen.both_sides():
        pen.shape("M24 -18 Q46 -20 39 -46 Q35 -32 20 -31 Z", (WHITE, "#e3c08f"))
    helmet(pen, look)


def pointed_hat(pen, look):
    pen.shape(oval(0, -17, 41, 8), look.cloth)
    pen.shape("M-24 -19 Q-14 -52 10 -52 Q24 -51 30 -40 Q20 -43 16 -40 L24 -19 Q0 -12 -24 -19 Z",
              look.cloth)
    pen.rod("M-22 -22 Q0 -16 22 -22", GOLD, 3.5, 1)
    pen.fill(star(0, -34, 6, 2.6), GOLD)


def hood(pen, look):
    pen.shape("M0 -44 C26 -38 42 -10 34 16 Q28 26 14 28 Q34 6 22 -12 Q12 -20 0 -24 "
              "Q-12 -20 -22 -12 Q-34 6 -14 28 Q-28 26 -34 16 C-42 -10 -26 -38 0 -44 Z", look.cloth)
    pen.line("M-27 -12 Q-14 -24 0 -28 Q14 -24 27 -12", GOLD, 1.5)


def crown(pen, _):
    pen.shape("M-17 -24 L-22 -42 -10 -34 0 -46 10 -34 22 -42 17 -24 Q0 -28 -17 -24 Z", GOLD)
    pen.shape(oval(0, -33, 2.6), RED, 1)


def cat_ears(pen, look):
    for _ in pen.both_sides():
        pen.shape("M9 -28 Q18 -42 30 -43 Q33 -28 27 -17 Q20 -26 9 -28 Z", look.hair)
        pen.fill("M17 -29 Q21 -36 27 -37 Q28 -30 26 -24 Z", ROSE)


def headband(pen, look):
    pen.shape("M28 -16 Q40 -22 42 -10 Q34 -8 28 -14 Z", look.cloth)
    pen.rod("M-28 -13 Q0 -23 28 -13", look.cloth, 6)


def blossom(pen, _):
    for turn in range(0, 360, 72):
        with pen.at(20, -22, turn=turn):
            pen.shape(oval(0, -6, 4, 5), (WHITE, "#ffd0e0"), 1)
    pen.shape(oval(20, -22, 3), GOLD, 1)


class Look(NamedTuple):
    skin: tuple
    hair: tuple
    cloth: tuple
    headgear: Callable
    traits: str = ""


HERO = Look(FAIR, GINGER, TEAL, helmet)
LOOKS = [
    HERO,
    Look(FAIR, ROSE, VIOLET, pointed_hat, "long"),
    Look(TAN, GINGER, RED, horned_helmet, "beard"),
    Look(FAIR, BLOND, GREEN, blossom, "long elf"),
    Look(DARK, RAVEN, BLUE, crown, "long"),
    Look(TAN, SNOW, RED, cat_ears),
    Look(FAIR, RAVEN, GREEN, hood),
    Look(FAIR, SNOW, BLUE, pointed_hat, "beard"),
    Look(MOSS, RAVEN, RED, headband, "elf"),
    Look(DARK, SNOW, VIOLET, hood),
    Look(TAN, WOOD, TEAL, cat_ears, "long"),
    Look(FAIR, BLOND, RED, crown, "beard"),
    Look(DARK, RAVEN, GOLD, headband),
    Look(TAN, BLUE, VIOLET, blossom, "long"),
    Look(FAIR, BLOND, BLUE, horned_helmet, "long"),
    Look(FAIR, TEAL, BLUE, crown, "elf"),
]


def head(pen, look):
    """All but the eyes, which the hero blinks."""
    for _ in pen.both_sides():
        pen.shape("M25 -3 L43 -9 Q38 9 25 11 Z" if "elf" in look.traits else oval(27, 6, 4, 5),
                  look.skin)
    pen.shape(FACE, look.skin)
    for _ in pen.both_sides():
        pen.fill(oval(18, 13, 5, 3), "#ff6b7a59")
    if "beard" in look.traits:
        pen.shape("M-26 10 Q-14 18 0 11 Q14 18 26 10 Q26 32 0 41 Q-26 32 -26 10 Z", look.hair)
    pen.shape("M-4 15.5 Q0 16.5 4 15.5 Q3 20 0 20 Q-3 20 -4 15.5 Z", RED, 0.9)
    pen.shape(PARTED if "long" in look.traits else SPIKY, look.hair)
    pen.line("M-19 -19 Q-14 -25 -6 -26", "#ffffff80", 2.2)
    look.headgear(pen, look)


def portrait(pen, look):
    frame = box(0, 0, 46, 46, 10)
    pen.shape(frame, (mix(look.cloth[0], CREAM, 0.55), look.cloth[-1]), 2.5)
    with pen.inside(frame), pen.at(0, 3, 0.52):
        if "long" in look.traits:
            pen.shape("M-29 -10 Q-42 24 -32 40 L32 40 Q42 24 29 -10 Z", look.hair)
        pen.shape("M-30 50 Q-28 22 0 22 Q28 22 30 50 Z", look.cloth)
        pen.shape(oval(0, 32, 3.5), GOLD, 1)
        head(pen, look)
        with pen.at(0, 5):
            eyes(pen, look.cloth)
    pen.line(frame, GOLD, 1.8)


def portraits():
    return {f"portrait_{n}": drawn(52, 52, portrait, look) for n, look in enumerate(LOOKS, 1)}
