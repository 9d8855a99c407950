"""Describes symbols, and writes them in the vocabulary of timeline files. Points, y up."""

from pen import PIXELS_PER_POINT

FRAME_RATE = 30


def pair(x, y):
    return f"{{{round(x, 2):g},{round(y, 2):g}}}"


def numbered(entries):
    return {str(index): entry for index, entry in enumerate(entries)}


class Element:
    def __init__(self, **keys):
        self.keys = {"position": pair(0, 0), "scaleValue": pair(1, 1), "rotation": 0} | keys

    def at(self, x=0, y=0, turn=0, scale=(1, 1), alpha=1):
        return Element(**self.keys | {
            "position": pair(x * PIXELS_PER_POINT, y * PIXELS_PER_POINT),
            "scaleValue": pair(*scale), "rotation": round(turn, 2), "alpha": round(100 * alpha)})


class Picture(Element):
    def __init__(self, frame, name=""):
        super().__init__(type=2, libName=f"{frame}.png", sourceName=f"{frame}.png",
                         instanceName=name)


class Clip(Element):
    def __init__(self, symbol):
        super().__init__(type=1, libName=symbol)


class Particles(Element):
    def __init__(self, description):
        super().__init__(type=11, libName=description, particle=description, particleType=1)


def tween(elements):
    """A layer from {frame: element, or None for nothing}. Like neighbours are tweened."""
    frames = sorted(elements)
    return [{"startFrame": frame, "motionEndFrameIndex": following,
             "elementNum": 1 if elements[frame] else 0,
             "elementDict": numbered([elements[frame].keys] if elements[frame] else [])}
            for frame, following in zip(frames, frames[1:] + [-1])]


def still(element):
    return tween({0: element})


class Symbol:
    """Layers are given from the back to the front; a file holds them the other way round."""

    def __init__(self, frame_count, *layers):
        self.keys = {
            "frameCount": frame_count, "frameRate": FRAME_RATE, "layerCount": len(layers),
            "layerDict": numbered({"frameCount": frame_count, "keyFrameCount": len(layer),
                                   "keyFrameDict": numbered(layer)} for layer in reversed(layers))}


def library(symbols):
    return {"fileInfo": {"pix": PIXELS_PER_POINT},
            "libItemDict": {name: symbol.keys for name, symbol in symbols.items()}}
