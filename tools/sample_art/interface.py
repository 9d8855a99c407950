"""Bars, panels, buttons and tabs."""

import actors
import items
import people
from pen import GOLD, INK, NIGHT, PANEL, PARCHMENT, RED, TEAL, box, drawn, mix, oval, star
from timeline import Picture, Symbol, still

BUTTONS = {"red": RED, "teal": TEAL}
# A button finds its two looks by these instance names.
STATES = {"normal": False, "down": True}


def bar(pen, height, flip):
    """The same all along, so that it stretches to any window. Its rim and shadow are at one end."""
    edge = flip * (height / 2 - 6)
    pen.fill(box(0, edge + flip * 3, 8, 6), ("#0d082280", "#0d082200")[::flip])
    pen.fill(box(0, -flip * 3, 8, height - 6), NIGHT)
    pen.fill(box(0, edge - flip * 1.5, 8, 3), INK)
    pen.fill(box(0, edge - flip * 1.5, 8, 1.5), GOLD)


def panel(pen, width, height, radius, paint=PANEL, rim=("#8478d0", "#4a4088")):
    outline = box(0, 0, width, height, radius)
    pen.shadow(outline, 1.5, 1.5)
    pen.shape(outline, paint, 1)
    pen.line(box(0, 0, width - 1, height - 1, radius - 0.5), rim, 1)


def well(pen, width):
    pen.fill(box(0, 0, width, 28, 14), ("#0f0b28", "#1b1540"))
    pen.line(box(0, 0, width, 28, 14), ("#0b0820", "#6a5fb4"), 1)


def name_well(pen):
    well(pen, 136)
    with pen.at(54, 0, turn=45):
        pen.fill("M-2 -7 L2 -7 2 4 0 8 -2 4 Z", "#9d92dc")


def button(pen, paint, is_down):
    light, dark = (mix(color, INK, 0.25 * is_down) for color in paint)
    pen.shadow(box(0, 2, 128, 38, 13), 1.5, 1.5)
    pen.shape(box(0, 2, 128, 38, 13), mix(dark, INK, 0.45))
    with pen.at(0, 1 if is_down else -2):
        pen.shape(box(0, 0, 128, 38, 13), (light, dark), 1.2)
        pen.line(box(0, 0, 126, 36, 12), ("#ffffffb0", "#ffffff10"), 1.2)
        pen.fill(box(0, -8, 118, 15, 7.5), ("#ffffff40", "#ffffff08"))


def fire_icon(pen):
    with pen.at(0, 12, 0.68):
        actors.hearth(pen)
        with pen.at(0, -2):
            actors.flame(pen)


def hero_icon(pen):
    with pen.at(0, 6, 0.54):
        people.head(pen, people.HERO)
        with pen.at(0, 5):
            people.eyes(pen, TEAL)


def chest_icon(pen):
    with pen.at(0, 3, 0.36):
        with pen.at(0, -12):
            actors.chest_lid(pen)
        actors.chest_base(pen)


TABS = {"camp": fire_icon, "heroes": hero_icon, "world": items.chart, "bag": items.pouch,
        "chest": chest_icon}


def tab(pen, icon, is_down):
    if is_down:
        panel(pen, 58, 52, 11, ("#7a5cd6", "#463596"), GOLD)
        pen.glow(0, -7, 24, "#ffe9a890")
    with pen.at(0, -6, 0.76 if is_down else 0.7):
        icon(pen)


def flourish(pen):
    pen.line("M-16 0 L22 0", "#ffc53d90", 1.2)
    pen.shape(star(-18, 0, 5.5, 2.4, 4), GOLD, 1)


def ledge(pen):
    """What a list slides under."""
    pen.fill(box(0, 3, 304, 6), ("#0d082290", "#0d082200"))
    pen.rod("M-152 0 L152 0", "#8478d0", 1.5, 0.8)


def pictures():
    made = {
        "header": drawn(4, 62, bar, 62, 1),
        "footer": drawn(4, 70, bar, 70, -1),
        "name_well": drawn(138, 30, name_well),
        "gold_well": drawn(102, 30, well, 100),
        "coin": drawn(24, 24, actors.coin),
        "row": drawn(304, 66, panel, 296, 58, 12),
        "slot": drawn(74, 74, panel, 66, 66, 12),
        "card": drawn(280, 300, panel, 272, 292, 16),
        "plaque": drawn(280, 64, panel, 272, 56, 14),
        "notice": drawn(304, 44, panel, 296, 36, 18, PARCHMENT, GOLD),
        "flourish": drawn(50, 14, flourish),
        "ledge": drawn(310, 14, ledge),
        "dot": drawn(12, 12, lambda pen: pen.shape(oval(0, 0, 4), GOLD, 1)),
        "star": drawn(14, 14, lambda pen: pen.shape(star(0, 0.5, 5.5, 2.7), GOLD, 0.9)),
        # The library's stand-in when it cannot render a node grey; it takes it for 8 points square.
        "GreyMaskForBtn": drawn(8, 8, lambda pen: pen.fill(box(0, 0, 8, 8), "#606060")),
    }
    for state, is_down in STATES.items():
        for name, paint in BUTTONS.items():
            made[f"button_{name}_{state}"] = drawn(136, 52, button, paint, is_down)
        for name, icon in TABS.items():
            made[f"tab_{name}_{state}"] = drawn(64, 60, tab, icon, is_down)
    return made


def symbols():
    names = [f"button_{name}" for name in BUTTONS] + [f"tab_{name}" for name in TABS]
    return {name: Symbol(1, *(still(Picture(f"{name}_{state}", state)) for state in STATES))
            for name in names}


def missing_picture(pen):
    pen.shape(box(0, 0, 28, 28, 6), RED)
    pen.line("M-6 -6 L6 6 M6 -6 L-6 6", PARCHMENT[0], 3.5)
