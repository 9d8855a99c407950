"""The palette, and a pen that draws in points, y down, from the middle of its picture."""

import math
import re
from contextlib import contextmanager

import cairo
from PIL import Image

PIXELS_PER_POINT = 2

# A pair is a gradient from top to bottom. A fourth byte is alpha.
INK, WHITE, CREAM = "#241a3d", "#ffffff", "#fff4dc"
NIGHT = ("#2f2a5e", "#1d1840")
PANEL = ("#453d80", "#332c66")
GOLD = ("#fff0a0", "#ffc53d", "#e8891c")
STEEL = ("#f4f8ff", "#9aa9d0")
WOOD = ("#b9743f", "#7a4229")
RED = ("#ff7d6b", "#cf3552")
TEAL = ("#4fe0c4", "#16899a")
BLUE = ("#78b9ff", "#3d5fd6")
VIOLET = ("#c08cff", "#6f42cf")
GREEN = ("#a8ec6a", "#36a659")
PARCHMENT = (CREAM, "#ecd0a0")


def rgba(color):
    return [byte / 255 for byte in bytes.fromhex(color[1:].ljust(8, "f"))]


def mix(one, other, share):
    blend = (a + (b - a) * share for a, b in zip(rgba(one), rgba(other)))
    return "#" + bytes(round(255 * channel) for channel in blend).hex()


def oval(x, y, rx, ry=None):
    ry = ry or rx
    u, v = 0.5523 * rx, 0.5523 * ry
    return (f"M{x - rx} {y} C{x - rx} {y - v} {x - u} {y - ry} {x} {y - ry} "
            f"{x + u} {y - ry} {x + rx} {y - v} {x + rx} {y} "
            f"{x + rx} {y + v} {x + u} {y + ry} {x} {y + ry} "
            f"{x - u} {y + ry} {x - rx} {y + v} {x - rx} {y} Z")


def box(x, y, width, height, radius=0):
    """A rounded rectangle around (x, y)."""
    l, r, t, b = x - width / 2, x + width / 2, y - height / 2, y + height / 2
    c, k = radius, radius * 0.4477
    return (f"M{l + c} {t} L{r - c} {t} C{r - k} {t} {r} {t + k} {r} {t + c} "
            f"L{r} {b - c} C{r} {b - k} {r - k} {b} {r - c} {b} "
            f"L{l + c} {b} C{l + k} {b} {l} {b - k} {l} {b - c} "
            f"L{l} {t + c} C{l} {t + k} {l + k} {t} {l + c} {t} Z")


def star(x, y, outer, inner, tips=5):
    corners = ((inner if i % 2 else outer, i * math.pi / tips) for i in range(2 * tips))
    return "M" + " L".join(f"{x + r * math.sin(a)} {y - r * math.cos(a)}" for r, a in corners) + "Z"


class Pen:
    """Paths are texts of absolute M, L, Q, C and Z commands."""

    def __init__(self, width, height):
        self.size = (width * PIXELS_PER_POINT, height * PIXELS_PER_POINT)
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *self.size)
        self.context = cairo.Context(self.surface)
        self.context.scale(PIXELS_PER_POINT, PIXELS_PER_POINT)
        self.context.translate(width / 2, height / 2)
        self.context.set_line_cap(cairo.LINE_CAP_ROUND)
        self.context.set_line_join(cairo.LINE_JOIN_ROUND)

    def fill(self, path, paint):
        self._trace(path)
        self._dip(paint)
        self.context.fill()

    def line(self, path, paint=INK, width=1.6):
        self._trace(path)
        self._dip(paint)
        self.context.set_line_width(width)
        self.context.stroke()

    def shape(self, path, paint, outline=1.6):
        """Filled and outlined in ink."""
        self.line(path, INK, 2 * outline)
        self.fill(path, paint)

    def rod(self, path, paint, width, outline=1.6):
        """A thick line, outlined in ink."""
        self.line(path, INK, width + 2 * outline)
        self.line(path, paint, width)

    def glow(self, x, y, radius, color):
        *rgb, alpha = rgba(color)
        fade = cairo.RadialGradient(x, y, 0, x, y, radius)
        for step in range(9):
            fade.add_color_stop_rgba(step / 8, *rgb, alpha * (1 - step / 8) ** 2)
        self.context.set_source(fade)
        self.context.paint()

    def shadow(self, path, blur=2, drop=2):
        with self.at(0, drop):
            for step in range(6):
                self.line(path, "#0d08221a", blur * (step + 1) / 2)
            self.fill(path, "#0d082266")

    @contextmanager
    def at(self, x=0, y=0, scale=1, turn=0, flip=1):
        self.context.save()
        self.context.translate(x, y)
        self.context.scale(scale * flip, scale)
        self.context.rotate(math.radians(turn))
        yield
        self.context.restore()

    @contextmanager
    def inside(self, path):
        with self.at():
            self._trace(path)
            self.context.clip()
            yield

    def both_sides(self):
        """Runs a loop's body twice, the second time mirrored."""
        for flip in (1, -1):
            with self.at(flip=flip):
                yield

    def picture(self):
        return Image.frombytes("RGBA", self.size, bytes(self.surface.get_data()), "raw", "BGRa")

    def _trace(self, path):
        context = self.context
        for command, text in re.findall(r"([MLQCZ])([^MLQCZ]*)", path):
            numbers = [float(word) for word in text.split()]
            if command == "Z":
                context.close_path()
                continue
            count = {"M": 2, "L": 2, "Q": 4, "C": 6}[command]
            draw = {"M": context.move_to, "L": context.line_to, "Q": self._bend,
                    "C": context.curve_to}[command]
            for start in range(0, len(numbers), count):
                draw(*numbers[start:start + count])

    def _bend(self, cx, cy, x, y):
        x0, y0 = self.context.get_current_point()
        self.context.curve_to((x0 + 2 * cx) / 3, (y0 + 2 * cy) / 3,
                              (x + 2 * cx) / 3, (y + 2 * cy) / 3, x, y)

    def _dip(self, paint):
        if isinstance(paint, str):
            return self.context.set_source_rgba(*rgba(paint))
        _, top, _, bottom = self.context.path_extents()
        gradient = cairo.LinearGradient(0, top - 0.5, 0, bottom + 0.5)
        for place, color in enumerate(paint):
            gradient.add_color_stop_rgba(place / (len(paint) - 1), *rgba(color))
        return self.context.set_source(gradient)


def drawn(width, height, draw, *arguments):
    """The picture that draw(pen, *arguments) makes."""
    pen = Pen(width, height)
    draw(pen, *arguments)
    return pen.picture()
