"""Small SVG writer shared by the greenhouse and hall drawings.

Writes only what the game's SVG loader draws: shapes, groups with transforms and linear/radial
gradients in user space. Colours are shaded from one base colour so every thing gets the same soft
light from the upper left.
"""
import os

from svg_base import INK, SVG_ROOT as ROOT, mix, num as n  # noqa: F401 (INK and mix are the kit's too)


def tint(c, t=0.25):
    return mix(c, "#ffffff", t)


def shade(c, t=0.25):
    return mix(c, "#000000", t)


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self.grads = {}

    # gradients -----------------------------------------------------------------------------------
    def lin(self, c1, c2, x1, y1, x2, y2, o1=1, o2=1):
        """A linear gradient in user space; returns the fill value naming it."""
        key = ("l", c1, c2, n(x1), n(y1), n(x2), n(y2), o1, o2)
        if key not in self.grads:
            gid = "g%d" % len(self.grads)
            self.grads[key] = gid
            self.defs.append(
                '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">'
                '<stop offset="0" stop-color="%s"%s/><stop offset="1" stop-color="%s"%s/></linearGradient>'
                % (gid, n(x1), n(y1), n(x2), n(y2), c1, _op(o1), c2, _op(o2)))
        return "url(#%s)" % self.grads[key]

    def rad(self, c1, c2, cx, cy, r, o1=1, o2=1):
        key = ("r", c1, c2, n(cx), n(cy), n(r), o1, o2)
        if key not in self.grads:
            gid = "g%d" % len(self.grads)
            self.grads[key] = gid
            self.defs.append(
                '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">'
                '<stop offset="0" stop-color="%s"%s/><stop offset="1" stop-color="%s"%s/></radialGradient>'
                % (gid, n(cx), n(cy), n(r), c1, _op(o1), c2, _op(o2)))
        return "url(#%s)" % self.grads[key]

    def vgrad(self, c, y, h, t=0.22):
        """Vertical shading of base colour c over [y, y+h]."""
        return self.lin(tint(c, t), shade(c, t), 0, y, 0, y + h)

    def dgrad(self, c, x, y, w, h, t=0.22):
        """Diagonal shading of base colour c over the box, lighter at the upper left."""
        return self.lin(tint(c, t), shade(c, t), x, y, x + w, y + h)

    # shapes --------------------------------------------------------------------------------------
    def add(self, tag, **a):
        attrs = []
        for k, v in a.items():
            if v is None:
                continue
            k = k.rstrip("_").replace("_", "-")
            attrs.append('%s="%s"' % (k, n(v) if isinstance(v, (int, float)) else v))
        self.body.append("<%s %s/>" % (tag, " ".join(attrs)))

    def _stroke(self, stroke, sw):
        return dict(stroke=stroke, stroke_width=sw if stroke != "none" else None,
                    stroke_linejoin="round" if stroke != "none" else None)

    def rect(self, x, y, w, h, fill, stroke=INK, sw=2, rx=0, **kw):
        self.add("rect", x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, **self._stroke(stroke, sw), **kw)

    def box(self, x, y, w, h, base, stroke=INK, sw=2, rx=0, t=0.22, diag=False, **kw):
        """A shaded box of base colour."""
        fill = self.dgrad(base, x, y, w, h, t) if diag else self.vgrad(base, y, h, t)
        self.rect(x, y, w, h, fill, stroke, sw, rx, **kw)

    def ellipse(self, cx, cy, rx, ry, fill, stroke=INK, sw=2, **kw):
        self.add("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **self._stroke(stroke, sw), **kw)

    def circle(self, cx, cy, r, fill, stroke=INK, sw=2, **kw):
        self.add("circle", cx=cx, cy=cy, r=r, fill=fill, **self._stroke(stroke, sw), **kw)

    def path(self, d, fill, stroke=INK, sw=2, **kw):
        self.add("path", d=d, fill=fill, **self._stroke(stroke, sw), stroke_linecap="round" if stroke != "none" else None, **kw)

    def poly(self, pts, fill, stroke=INK, sw=2, **kw):
        self.add("polygon", points=" ".join("%s,%s" % (n(x), n(y)) for x, y in pts), fill=fill,
                 **self._stroke(stroke, sw), **kw)

    def line(self, x1, y1, x2, y2, stroke=INK, sw=2, **kw):
        self.add("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, stroke_linecap="round", **kw)

    def polyline(self, pts, stroke=INK, sw=2, **kw):
        self.add("polyline", points=" ".join("%s,%s" % (n(x), n(y)) for x, y in pts), fill="none",
                 stroke=stroke, stroke_width=sw, stroke_linecap="round", stroke_linejoin="round", **kw)

    def shadow(self, cx, cy, rx, ry, op=0.3):
        self.ellipse(cx, cy, rx, ry, "#000000", "none", opacity=op)

    def hl(self, x, y, w, h, rx=3, op=0.25):
        """A small white highlight."""
        self.rect(x, y, w, h, "#ffffff", "none", rx=rx, opacity=op)

    def band(self, h=54, c="#0b1410"):
        """A dark band at the top where a close-up's status line is written."""
        self.rect(0, 0, self.w, h, self.lin(c, c, 0, 0, 0, h, 0.8, 0.45), "none")

    def group(self, dx, dy, fn, *args):
        """Draws fn(self, *args) moved by (dx, dy) (gradients are in the group's own units)."""
        self.body.append('<g transform="translate(%s %s)">' % (n(dx), n(dy)))
        fn(self, *args)
        self.body.append("</g>")

    def place(self, dx, dy, sc, fn, *args):
        """Draws fn(self, *args) at its own size, moved by (dx, dy) and scaled by sc."""
        self.body.append('<g transform="translate(%s %s) scale(%s)">' % (n(dx), n(dy), sc))
        fn(self, *args)
        self.body.append("</g>")

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n' % (self.w, self.h, self.w, self.h, "".join(self.defs),
                                                   "\n".join(self.body)))


def drop_zone(s, colour, w=160, h=120):
    """Where an item is dropped in a close-up: a soft glow with corner marks."""
    s.ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, s.rad(colour, colour, w / 2, h / 2, w / 2, 0.22, 0), "none")
    for sx, sy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        x, y = (6, w - 6)[sx], (6, h - 6)[sy]
        dx, dy = (14, -14)[sx], (14, -14)[sy]
        s.polyline([(x, y + dy), (x, y), (x + dx, y)], colour, 3, opacity=0.7)


def tap_glow(s, colour, w, h):
    """A tap area over a thing in a close-up: a faint lit frame."""
    s.rect(3, 3, w - 6, h - 6, s.rad("#ffffff", "#ffffff", w / 2, h / 2, w / 2, 0.14, 0.02), colour, 2, rx=10, opacity=0.8)


def back_button(s, w, h):
    """A close-up's own back button: the teal of the game's arrows, an arrow pointing back."""
    teal = "#2a9d8f"
    s.rect(2, 2, w - 4, h - 4, s.vgrad(teal, 2, h - 4, 0.25), INK, 2, rx=12)
    s.path("M%s %s l14 -12 l0 7 l16 0 l0 10 l-16 0 l0 7Z" % (w / 2 - 15, h / 2), "#f4f8fb", INK, 1.5)
    s.hl(8, 6, w - 16, 6, rx=3, op=0.22)


def cast_shadow(s, w, h):
    """Under a thing whose state is drawn by a clip on top: a faint shadow where it meets what it
    stands or hangs on, a little to the lower right (the light comes from the upper left)."""
    s.ellipse(w / 2 + 4, h - 5, w * 0.46, 5, s.rad("#000000", "#000000", w / 2 + 4, h - 5, w * 0.46, 0.25, 0), "none")


def _op(o):
    return "" if o == 1 else ' stop-opacity="%s"' % o


def write(key, w, h, fn, *args):
    """Draws fn(svg, *args) on a w x h picture and writes assets/svg/KEY.svg."""
    s = Svg(w, h)
    fn(s, *args)
    path = os.path.join(ROOT, key + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(s.text())
    return path
