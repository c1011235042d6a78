"""What every drawing script of the game shares: the outline colour, where the pictures go, how a
number is written (whole numbers bare, the rest to one decimal, so the files stay small and the same
from run to run) and how a colour is blended toward another."""
from pathlib import Path

INK = "#1e1a18"  # the warm near-black outline of every thing
SVG_ROOT = Path(__file__).resolve().parents[2] / "assets" / "svg"


def num(v):
    """A coordinate as written: whole numbers bare, the rest to one decimal."""
    r = round(float(v), 1)
    return str(int(r)) if r == int(r) else str(r)


def mix(a, b, t):
    """Colour a blended toward colour b by t (0..1), both '#rrggbb'."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca, cb))
