"""A small kit for writing the game's SVG pictures in the house style.

Only what the game's loader draws is written: shapes, groups with transforms and linear or radial
gradients in user-space units. Numbers are rounded to one decimal so the files stay small and
stable from run to run.
"""
from svg_base import INK, SVG_ROOT as ROOT, mix, num as n  # noqa: F401 (INK is the kit's too)

SNOW = "#f4f8fb"
NIGHT_TOP, NIGHT_BOTTOM = "#1c2a3a", "#0f1a26"
GOLD = "#e8b64c"


def lighter(c, t=0.35):
    return mix(c, "#ffffff", t)


def darker(c, t=0.35):
    return mix(c, "#000000", t)


def attrs(**kw):
    """Presentation attributes; python names with '_' become '-'."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        if isinstance(v, float):
            v = n(v)
        out.append(f'{k.replace("_", "-")}="{v}"')
    return (" " + " ".join(out)) if out else ""


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self._ids = 0

    # ---- paints ----
    def lin(self, c1, c2, x1, y1, x2, y2, o1=1, o2=1):
        """A linear gradient from c1 at (x1, y1) to c2 at (x2, y2); returns its url()."""
        self._ids += 1
        gid = f"g{self._ids}"
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{n(x1)}" y1="{n(y1)}" '
            f'x2="{n(x2)}" y2="{n(y2)}"><stop offset="0" stop-color="{c1}"{stop_op(o1)}/>'
            f'<stop offset="1" stop-color="{c2}"{stop_op(o2)}/></linearGradient>')
        return f"url(#{gid})"

    def vlin(self, c, y1, y2, t=0.3, o1=1, o2=1):
        """The house light: a lighter tint of c at y1 to a deeper shade at y2."""
        return self.lin(lighter(c, t), darker(c, t), 0, y1, 0, y2, o1, o2)

    def rad(self, c1, c2, cx, cy, r, o1=1, o2=1):
        self._ids += 1
        gid = f"g{self._ids}"
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{n(cx)}" cy="{n(cy)}" '
            f'r="{n(r)}"><stop offset="0" stop-color="{c1}"{stop_op(o1)}/>'
            f'<stop offset="1" stop-color="{c2}"{stop_op(o2)}/></radialGradient>')
        return f"url(#{gid})"

    # ---- shapes ----
    def add(self, s):
        self.body.append(s)

    def rect(self, x, y, w, h, fill, stroke=INK, sw=2, rx=0, **kw):
        self.add(f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"'
                 f'{attrs(rx=rx if rx else None)}{paint(fill, stroke, sw)}{attrs(**kw)}/>')

    def circle(self, cx, cy, r, fill, stroke=INK, sw=2, **kw):
        self.add(f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{paint(fill, stroke, sw)}{attrs(**kw)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, stroke=INK, sw=2, **kw):
        self.add(f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}"'
                 f'{paint(fill, stroke, sw)}{attrs(**kw)}/>')

    def path(self, d, fill, stroke=INK, sw=2, **kw):
        self.add(f'<path d="{d}"{paint(fill, stroke, sw)}{attrs(**kw)}/>')

    def poly(self, pts, fill, stroke=INK, sw=2, closed=True, **kw):
        tag = "polygon" if closed else "polyline"
        p = " ".join(f"{n(x)},{n(y)}" for x, y in pts)
        self.add(f'<{tag} points="{p}"{paint(fill, stroke, sw)}{attrs(**kw)}/>')

    def line(self, x1, y1, x2, y2, stroke=INK, sw=2, **kw):
        self.add(f'<line x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}"'
                 f'{paint("none", stroke, sw)}{attrs(**kw)}/>')

    def group(self, transform, build):
        """Shapes added by build() inside <g transform=...>."""
        outer = self.body
        self.body = []
        build()
        inner, self.body = self.body, outer
        self.add(f'<g transform="{transform}">' + "".join(inner) + "</g>")

    # ---- house details ----
    def shadow(self, cx, cy, rx, ry, op=0.3):
        self.ellipse(cx, cy, rx, ry, "#000000", stroke=None, opacity=op)

    def gloss(self, x, y, w, h, rx=0, op=0.25):
        self.rect(x, y, w, h, "#ffffff", stroke=None, rx=rx, opacity=op)

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {n(self.w)} {n(self.h)}" '
                f'width="{n(self.w)}" height="{n(self.h)}">'
                + ("<defs>" + "".join(self.defs) + "</defs>" if self.defs else "")
                + "".join(self.body) + "</svg>\n")


def stop_op(o):
    return "" if o == 1 else f' stop-opacity="{n(o)}"'


def paint(fill, stroke, sw):
    s = f' fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{n(sw)}" stroke-linejoin="round" stroke-linecap="round"'
    return s


def write(key, svg, written):
    """Writes assets/svg/KEY.svg and adds KEY to `written`."""
    path = ROOT / f"{key}.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(svg.text())
    written.add(key)


# ---- digits drawn as strokes: numbers that belong to a thing stay readable without text ----
_SEGMENTS = {"a": ((0, 0), (1, 0)), "b": ((1, 0), (1, .5)), "c": ((1, .5), (1, 1)), "d": ((0, 1), (1, 1)),
             "e": ((0, .5), (0, 1)), "f": ((0, 0), (0, .5)), "g": ((0, .5), (1, .5))}
_DIGITS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
           "7": "abc", "8": "abcdefg", "9": "abcdfg", "-": "g"}


_NARROW = {"-": 0.45, "1": 0.3}  # a dash and a one take less room than the other digits


def digits_width(s, h):
    w = 0.55 * h
    return sum(_NARROW.get(c, 1) * w for c in s) + 0.3 * h * (len(s) - 1)


def digits(svg, s, x, y, h, color, sw=None, halo=None):
    """Draws the digits and dashes of s, top-left at (x, y), h tall; a halo is a wider stroke beneath."""
    w, gap = 0.55 * h, 0.3 * h
    sw = sw or max(2.0, h / 7)
    d, cx = [], x
    for c in s:
        cw = _NARROW.get(c, 1) * w
        for seg in _DIGITS[c]:
            (x1, y1), (x2, y2) = _SEGMENTS[seg]
            if c == "-":
                x1, x2 = 0, 1
            d.append(f"M{n(cx + x1 * cw)} {n(y + y1 * h)}L{n(cx + x2 * cw)} {n(y + y2 * h)}")
        cx += cw + gap
    d = "".join(d)
    if halo:
        svg.path(d, "none", halo, sw + 3)
    svg.path(d, "none", color, sw)


def digits_centred(svg, s, cx, y, h, color, sw=None, halo=None):
    digits(svg, s, cx - digits_width(s, h) / 2, y, h, color, sw, halo)
