"""A small SVG writer for the game's drawings: only what the game's SVG loader draws (shapes, paths,
groups with transforms, linear and radial gradients in user space), with the shared style built in:
the warm near-black outline, round joins, soft shadows and white highlights."""
import os

from svg_base import INK, mix, num  # noqa: F401 (the kit's own names for the drawings)


def light(c, t=0.25):
    return mix(c, "#ffffff", t)


def dark(c, t=0.3):
    return mix(c, "#000000", t)


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self.grads = {}
        self.scale = [1.0]  # stroke widths are given at stage scale and divided by the group's scale

    # gradients ---------------------------------------------------------------------------------
    def lin(self, c1, c2, x1, y1, x2, y2, mid=None):
        key = ("l", c1, c2, num(x1), num(y1), num(x2), num(y2), mid)
        if key not in self.grads:
            gid = "g%d" % len(self.grads)
            stops = [(0, c1)] + ([mid] if mid else []) + [(1, c2)]
            s = "".join('<stop offset="%s" stop-color="%s"/>' % (num(o), c) for o, c in stops)
            self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                             '</linearGradient>' % (gid, num(x1), num(y1), num(x2), num(y2), s))
            self.grads[key] = gid
        return "url(#%s)" % self.grads[key]

    def vgrad(self, c, y, h, t1=0.18, t2=0.25):
        """The style's light from above: a tint at the top, a shade at the bottom."""
        return self.lin(light(c, t1), dark(c, t2), 0, y, 0, y + h)

    def dgrad(self, c, x, y, w, h, t1=0.2, t2=0.3):
        """Light from the upper left, across the shape's diagonal."""
        return self.lin(light(c, t1), dark(c, t2), x, y, x + w, y + h)

    def rad(self, c1, c2, cx, cy, r, o1=1.0, o2=1.0):
        key = ("r", c1, c2, num(cx), num(cy), num(r), o1, o2)
        if key not in self.grads:
            gid = "g%d" % len(self.grads)
            self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">'
                             '<stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                             '<stop offset="1" stop-color="%s" stop-opacity="%s"/></radialGradient>'
                             % (gid, num(cx), num(cy), num(r), c1, num(o1), c2, num(o2)))
            self.grads[key] = gid
        return "url(#%s)" % self.grads[key]

    # shapes ------------------------------------------------------------------------------------
    def _paint(self, fill, stroke, sw, extra):
        s = ' fill="%s"' % (fill or "none")
        if stroke and sw:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
                stroke, num(sw / self.scale[-1]))
        for k, v in extra.items():
            s += ' %s="%s"' % (k.replace("_", "-"), num(v) if isinstance(v, (int, float)) else v)
        return s

    def rect(self, x, y, w, h, fill, sw=2, stroke=INK, rx=0, **extra):
        r = ' rx="%s"' % num(rx) if rx else ""
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (
            num(x), num(y), num(w), num(h), r, self._paint(fill, stroke, sw, extra)))

    def circle(self, cx, cy, r, fill, sw=2, stroke=INK, **extra):
        self.body.append('<circle cx="%s" cy="%s" r="%s"%s/>' % (num(cx), num(cy), num(r),
                                                                self._paint(fill, stroke, sw, extra)))

    def ellipse(self, cx, cy, rx, ry, fill, sw=2, stroke=INK, **extra):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
            num(cx), num(cy), num(rx), num(ry), self._paint(fill, stroke, sw, extra)))

    def poly(self, pts, fill, sw=2, stroke=INK, closed=True, **extra):
        tag = "polygon" if closed else "polyline"
        p = " ".join("%s,%s" % (num(a), num(b)) for a, b in pts)
        self.body.append('<%s points="%s"%s/>' % (tag, p, self._paint(fill if closed else None, stroke, sw, extra)))

    def line(self, x1, y1, x2, y2, sw=2, stroke=INK, **extra):
        self.body.append('<line x1="%s" y1="%s" x2="%s" y2="%s"%s/>' % (
            num(x1), num(y1), num(x2), num(y2), self._paint(None, stroke, sw, extra)))

    def path(self, d, fill, sw=2, stroke=INK, **extra):
        self.body.append('<path d="%s"%s/>' % (d, self._paint(fill, stroke, sw, extra)))

    # the style's touches -----------------------------------------------------------------------
    def shadow(self, cx, cy, rx, ry, opacity=0.3):
        self.ellipse(cx, cy, rx, ry, "#000000", sw=0, opacity=opacity)

    def shine(self, x, y, w, h, opacity=0.25, rx=2):
        self.rect(x, y, w, h, "#ffffff", sw=0, rx=rx, opacity=opacity)

    def box(self, x, y, w, h, c, sw=2, rx=0, diag=False):
        """A solid shape lit from above (or from the upper left)."""
        fill = self.dgrad(c, x, y, w, h) if diag else self.vgrad(c, y, h)
        self.rect(x, y, w, h, fill, sw=sw, rx=rx)

    # groups ------------------------------------------------------------------------------------
    class _Group:
        def __init__(self, svg, tx, ty, s, rot):
            self.svg, self.s = svg, s
            t = "translate(%s %s)" % (num(tx), num(ty))
            if rot:
                t += " rotate(%s)" % num(rot)
            if s != 1:
                t += " scale(%s)" % ("%g" % round(s, 4))
            self.open = '<g transform="%s">' % t

        def __enter__(self):
            self.svg.body.append(self.open)
            self.svg.scale.append(self.svg.scale[-1] * self.s)
            return self.svg

        def __exit__(self, *a):
            self.svg.scale.pop()
            self.svg.body.append("</g>")

    def group(self, tx=0, ty=0, s=1.0, rot=0):
        return Svg._Group(self, tx, ty, s, rot)

    def text(self):
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n%s%s\n</svg>\n'
                % (num(self.w), num(self.h), num(self.w), num(self.h), defs, "\n".join(self.body)))


def write(path, svg):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(svg.text())
