"""What moves: parts, each drawn around its pivot, and the timelines that put them together."""

import math

import people
from pen import GOLD, GREEN, INK, RED, STEEL, TEAL, WHITE, WOOD, box, drawn, oval, star
from timeline import Clip, Particles, Picture, Symbol, still, tween


def head(pen):
    with pen.at(0, -23):
        people.head(pen, people.HERO)


def plume(pen):
    pen.shape("M3 2 C8 -20 -16 -27 -30 -14 Q-36 -8 -40 2 Q-32 0 -29 -4 Q-29 2 -26 6 "
              "Q-20 -8 -4 2 Z", RED)
    pen.line("M-3 -10 Q-10 -19 -22 -14", "#ffffff70", 2)


def body(pen):
    pen.shape("M-14 -32 L14 -32 Q19 -14 20 3 Q0 9 -20 3 Q-19 -14 -14 -32 Z", TEAL)
    pen.line("M-18 1 Q0 6.5 18 1", GOLD, 2)
    pen.shape("M-14 -32 L14 -32 Q17 -20 14 -13 Q0 -8 -14 -13 Q-17 -20 -14 -32 Z", STEEL, 1.2)
    pen.rod("M-16 -8 Q0 -4 16 -8", WOOD, 4, 1.2)
    pen.shape(box(1, -6, 7, 7, 2), GOLD, 1.2)
    pen.rod("M-13 -31 Q0 -24 13 -31", RED, 6)


def leg(pen):
    pen.shape(box(0, -16, 10, 16, 3), "#4a4278")
    pen.shape("M-6 -12 L6 -12 6 -8 Q13 -7 12 0 L-6 0 Z", WOOD)
    pen.shape(box(0, -12, 14, 4, 2), STEEL, 1.2)


def cape(pen):
    pen.shape("M10 -2 L-8 -2 Q-22 10 -40 32 Q-30 32 -25 40 Q-14 37 -6 43 Q4 38 12 40 Z", RED)
    pen.line("M-9 8 Q-18 22 -23 34", "#8f1f4570", 2)


def sword(pen):
    """Its grip is at the origin."""
    pen.shape("M-4.5 -8 L-5 -44 0 -54 5 -44 4.5 -8 Z", STEEL)
    pen.fill("M0 -8 L0 -54 5 -44 4.5 -8 Z", "#5868b04d")
    pen.rod("M0 -6 L0 8", WOOD, 3.5)
    pen.rod("M-10 -9 Q0 -5 10 -9", GOLD, 4)
    pen.shape(oval(0, 10, 3), GOLD)


def sword_arm(pen):
    pen.rod("M0 0 Q8 12 19 11", TEAL, 8)
    with pen.at(22, 10, turn=24):
        sword(pen)
    pen.shape(oval(21, 11, 5.5), people.FAIR)
    pen.shape(oval(1, 1, 7.5, 6.5), STEEL)


def shield(pen):
    outline = "M0 -17 Q8 -12 15 -13 Q17 10 0 19 Q-17 10 -15 -13 Q-8 -12 0 -17 Z"
    pen.shape(outline, GOLD)
    with pen.at(scale=0.76):
        pen.shape(outline, ("#5b86f0", "#30349c"), 1)
    pen.fill(star(0, 0, 8, 3.5), GOLD)


def slash(pen):
    pen.fill("M-16 -46 C34 -40 44 16 6 46 C26 12 18 -28 -16 -46 Z", ("#ffffff20", WHITE, "#9ff5ff"))


def slime(pen, is_hurt):
    pen.shape("M-30 -10 C-31 -30 -12 -38 -3 -43 Q2 -46 3 -51 Q10 -46 11 -40 C24 -34 31 -24 30 -10 "
              "C29 3 -29 3 -30 -10 Z", GREEN)
    pen.fill("M-26 -8 Q0 2 26 -8 C20 2 -20 2 -26 -8 Z", "#d9ff9c90")
    pen.line("M13 -33 Q20 -29 23 -22", "#ffffffc0", 3.2)
    with pen.at(-5, -20):
        for _ in pen.both_sides():
            pen.fill(oval(16, 6, 4, 2.4), "#ff7d8a90")
            if is_hurt:
                pen.line("M13 -4 L6 0 13 3", INK, 2.2)
        if is_hurt:
            pen.shape(oval(0, 8, 3, 3.5), RED, 1)
        else:
            pen.line("M-4 6 Q0 10 4 6")
            with pen.at(scale=0.78):
                people.eyes(pen, GREEN)


def hearth(pen):
    for _ in pen.both_sides():
        pen.rod("M-17 1 L13 -8", WOOD, 7)
    for x, y in ((-22, 3), (22, 3), (-11, 7), (11, 7), (0, 8)):
        pen.shape(oval(x, y, 6, 4), ("#b7a6c9", "#655a8c"), 1.3)


def flame(pen):
    tongue = ("M0 0 C-20 0 -17 -18 -10 -27 Q-9 -21 -6 -20 Q-8 -34 3 -44 "
              "Q3 -32 11 -24 C19 -14 17 0 0 0 Z")
    paints = {1: ("#ff5a47", "#ff9130"), 0.7: ("#ffb238", "#ffdd55"), 0.4: "#fff8d0"}
    for scale, paint in paints.items():
        with pen.at(scale=scale):
            pen.fill(tongue, paint)


def coin(pen):
    pen.shape(oval(0, 0, 10), GOLD, 1.4)
    pen.line(oval(0, 0, 7.4), "#c26e14a0", 1.1)
    pen.fill(star(0, 0.4, 5.2, 2.4), "#c9741a")


def chest_base(pen):
    pen.shape("M-54 -10 L54 -10 50 40 -50 40 Z", WOOD, 2)
    pen.line("M-52 7 L52 7 M-51 23 L51 23", "#4d261c80", 1.4)
    for _ in pen.both_sides():
        pen.shape("M42 -10 L55 -10 51 41 39 41 Z", GOLD)
        pen.fill(oval(47, 6, 1.8) + oval(46, 30, 1.8), "#a85a14")
    pen.shape(box(0, -9, 114, 8, 3), GOLD)
    pen.shape("M-11 -14 L11 -14 11 6 Q0 18 -11 6 Z", GOLD)
    pen.fill(oval(0, -3, 3.2) + box(0, 2, 2.8, 9, 1), INK)


def chest_lid(pen):
    pen.shape("M-54 0 Q-56 -40 -36 -40 L36 -40 Q56 -40 54 0 Z", ("#d9924f", "#8f4e2e"), 2)
    pen.line("M-53 -14 L53 -14 M-50 -28 L50 -28", "#4d261c80", 1.4)
    for _ in pen.both_sides():
        pen.shape("M42 0 Q44 -36 28 -41 L38 -41 Q57 -40 55 0 Z", GOLD)
    pen.shape("M0 -31 L8 -21 0 -11 -8 -21 Z", TEAL)


def chest_hoard(pen):
    pen.shape("M-52 0 L-57 -48 Q0 -62 57 -48 L52 0 Z", GOLD, 2)
    pen.shape("M-44 0 L-48 -42 Q0 -54 48 -42 L44 0 Z", ("#5a2a35", "#b5562e"), 1)
    pen.glow(0, -10, 55, "#ffe98a")
    for row, count in ((2, 3), (1, 5), (0, 6)):
        for place in range(count):
            with pen.at((place - (count - 1) / 2) * 16, -4 - row * 9 + place % 2 * 3, 0.9):
                coin(pen)


def rays(pen):
    for turn in range(0, 360, 30):
        with pen.at(turn=turn), pen.inside("M0 0 L-17 -130 17 -130 Z"):
            pen.glow(0, 0, 130, "#ffdf80")
    pen.glow(0, 0, 110, "#ffc94dc0")


def sparkle(pen):
    pen.glow(0, 0, 8, WHITE)
    pen.fill(star(0, 0, 7.5, 1.6, 4), WHITE)


def pictures():
    return {
        "hero_head": drawn(76, 140, head),
        "hero_eyes": drawn(36, 16, people.eyes, TEAL),
        "hero_plume": drawn(86, 50, plume),
        "hero_body": drawn(46, 74, body),
        "hero_leg": drawn(30, 54, leg),
        "hero_cape": drawn(86, 92, cape),
        "hero_arm": drawn(96, 86, sword_arm),
        "hero_shield": drawn(38, 44, shield),
        "slash": drawn(80, 96, slash),
        "slime": drawn(66, 108, slime, False),
        "slime_hurt": drawn(66, 108, slime, True),
        "ground_shadow": drawn(76, 20, lambda pen: pen.shadow(oval(0, 0, 31, 5), 3, 0)),
        "hearth": drawn(62, 30, hearth),
        "flame": drawn(40, 92, flame),
        "firelight": drawn(100, 100, lambda pen: pen.glow(0, 0, 50, "#ffa23dd0")),
        "chest_base": drawn(120, 88, chest_base),
        "chest_lid": drawn(120, 88, chest_lid),
        "chest_hoard": drawn(122, 120, chest_hoard),
        "rays": drawn(260, 260, rays),
    }


def hero():
    """Frames 0 to 48 breathe; from 50 on he strikes, and the blow lands at 60."""
    # frame: step forward, hop, crouch, head's tilt, sword arm's swing, cape's swing
    poses = {frame: (0, 0, 1.3 - 1.3 * math.cos(a), 2 * math.sin(a), 4 - 4 * math.cos(a),
                     5 * math.sin(a))
             for frame, a in ((frame, frame / 48 * math.tau) for frame in range(0, 49, 6))}
    poses |= {50: poses[0], 55: (-8, 0, 4, -8, -30, -6), 58: (20, 16, 0, -2, -40, 24),
              60: (40, 0, 4, 9, 62, 34), 66: (42, 0, 3, 7, 68, 10), 71: (20, 7, 0, 0, 20, -8),
              76: poses[0]}

    def part(element, x, y, turn=lambda head, arm, cape: 0, sinks=1):
        return tween({frame: element.at(x + step, y + hop - crouch * sinks, turn=turn(*angles))
                      for frame, (step, hop, crouch, *angles) in poses.items()})

    arc = Picture("slash")
    return Symbol(
        77,
        tween({frame: Picture("ground_shadow").at(pose[0], 0) for frame, pose in poses.items()}),
        part(Picture("hero_cape"), -4, 48, lambda head, arm, cape: cape),
        part(Picture("hero_leg"), -9, 0, sinks=0),
        part(Picture("hero_leg"), 9, 0, sinks=0),
        part(Picture("hero_body"), 0, 19),
        part(Clip("hero_face"), 1, 50, lambda head, arm, cape: head, sinks=1.4),
        part(Picture("hero_arm"), 16, 42, lambda head, arm, cape: arm),
        part(Picture("hero_shield"), -17, 30, lambda head, arm, cape: -8 - head),
        tween({59: arc.at(78, 46, turn=-25), 65: arc.at(92, 38, turn=15, alpha=0), 66: None}))


def symbols():
    eyes, feather, fire = Picture("hero_eyes"), Picture("hero_plume"), Picture("flame")
    blob, hurt, light = Picture("slime"), Picture("slime_hurt"), Picture("firelight")
    lid, hoard, shine = Picture("chest_lid"), Picture("chest_hoard"), Picture("rays")
    return {
        "hero": hero(),
        "hero_face": Symbol(
            90,
            tween({frame: feather.at(0, 63, turn=turn)
                   for frame, turn in ((0, -4), (22, 7), (45, -4), (67, 7), (89, -4))}),
            still(Picture("hero_head")),
            tween({0: eyes.at(1, 18), 80: eyes.at(1, 18), 83: eyes.at(1, 17, scale=(1.1, 0.12)),
                   86: eyes.at(1, 18)})),
        # Frames 0 to 30 wobble; from 32 on it takes a blow.
        "slime": Symbol(
            51,
            still(Picture("ground_shadow")),
            tween({0: blob, 15: blob.at(scale=(1.07, 0.91)), 30: blob,
                   32: hurt.at(4, 0, scale=(1.25, 0.65)),
                   37: hurt.at(12, 14, turn=14, scale=(0.9, 1.1)),
                   43: hurt.at(4, 0, scale=(1.15, 0.8)), 49: hurt, 50: blob})),
        "campfire": Symbol(
            24,
            tween({0: light.at(0, 14, scale=(2, 1.7)),
                   12: light.at(0, 14, scale=(2.2, 1.9), alpha=0.8),
                   23: light.at(0, 14, scale=(2, 1.7))}),
            still(Picture("hearth")),
            tween({0: fire.at(0, 2), 6: fire.at(0, 2, turn=4, scale=(0.92, 1.12)),
                   12: fire.at(0, 2, scale=(1.05, 0.92)),
                   18: fire.at(0, 2, turn=-4, scale=(0.95, 1.08)),
                   23: fire.at(0, 2)}),
            still(Particles("embers").at(0, 24))),
        # Shut on the first frame, open on the last.
        "chest": Symbol(
            25,
            tween({8: shine.at(0, 16, scale=(0.3, 0.3), alpha=0), 14: shine.at(0, 16, turn=18),
                   24: shine.at(0, 16, turn=30)}),
            still(Picture("ground_shadow").at(0, -41, scale=(2, 1.6))),
            tween({0: lid.at(0, 12), 3: lid.at(0, 14, turn=-3), 6: lid.at(0, 15, turn=3),
                   8: hoard.at(0, 12, scale=(1, 0.5)), 12: hoard.at(0, 12, scale=(1, 1.12)),
                   16: hoard.at(0, 12)}),
            still(Picture("chest_base"))),
    }


def emitter(picture, count, life, size, colors, **more):
    """A particle description. `size` and `colors` are pairs: at birth, and at death."""
    description = {"QXAssetID": f"asset/particle/{picture}.png", "emitterType": 0, "duration": -1,
                   "maxParticles": count, "particleLifespan": life, "angle": 90,
                   "particleLifespanVariance": life / 4, "startParticleSize": size[0],
                   "startParticleSizeVariance": size[0] / 4, "finishParticleSize": size[1],
                   "blendFuncSource": 770, "blendFuncDestination": 1}
    for moment, color in zip(("start", "finish"), colors):
        for channel, value in zip(("Red", "Green", "Blue", "Alpha"), color):
            description[f"{moment}Color{channel}"] = value
    return description | more


PARTICLES = {
    "embers": emitter("sparkle", 16, 1.6, (9, 3), ((1, 0.8, 0.3, 1), (1, 0.3, 0.1, 0.2)), speed=32,
                      speedVariance=10, angleVariance=20, sourcePositionVariancex=9, gravityy=8),
    "fireflies": emitter("sparkle", 18, 4, (2, 13), ((0.8, 1, 0.5, 1), (0.6, 1, 0.7, 0)), speed=6,
                         angleVariance=180, sourcePositionVariancex=170,
                         sourcePositionVariancey=70),
    "sparks": emitter("sparkle", 80, 0.6, (15, 4), ((1, 0.9, 0.5, 1), (1, 0.6, 0.2, 0.4)),
                      duration=0.1, speed=170, speedVariance=70, angleVariance=110, gravityy=-220),
}
