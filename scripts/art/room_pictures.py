"""Drawing kit for the room pictures: an SVG writer limited to what the game's loader draws, and the
shapes the lounge and the workshop share (boxes with light from the upper left, shadows, locks,
dial plates, close-up backdrops).

Every shape is filled with a `userSpaceOnUse` gradient from a lighter tint at the top left to a
deeper shade at the bottom right and outlined in the game's warm near-black. Coordinates are
rounded to one decimal so the files stay small and byte-identical from run to run.
"""

import os

from svg_base import INK, mix, num as _num  # noqa: F401 (INK is the kit's too)


def tint(c, t=0.3):
    return mix(c, "#ffffff", t)


def shade(c, t=0.3):
    return mix(c, "#000000", t)


class Svg:
    """One picture: its size is both the viewBox and width/height (stage units)."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self._grads = {}

    def _attrs(self, **kw):
        out = []
        for k, v in kw.items():
            if v is None:
                continue
            if isinstance(v, float) or isinstance(v, int):
                v = _num(v)
            out.append('%s="%s"' % (k.replace("_", "-"), v))
        return " ".join(out)

    def grad(self, c1, c2, x1, y1, x2, y2, o1=1, o2=1):
        key = (c1, c2, _num(x1), _num(y1), _num(x2), _num(y2), o1, o2)
        if key not in self._grads:
            gid = "g%d" % (len(self._grads) + 1)
            self._grads[key] = gid
            s1 = '<stop offset="0" stop-color="%s"%s/>' % (c1, "" if o1 == 1 else ' stop-opacity="%s"' % _num(o1))
            s2 = '<stop offset="1" stop-color="%s"%s/>' % (c2, "" if o2 == 1 else ' stop-opacity="%s"' % _num(o2))
            self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s%s</linearGradient>'
                             % (gid, _num(x1), _num(y1), _num(x2), _num(y2), s1, s2))
        return "url(#%s)" % self._grads[key]

    def rgrad(self, c1, c2, cx, cy, r, o1=1, o2=0):
        key = ("r", c1, c2, _num(cx), _num(cy), _num(r), o1, o2)
        if key not in self._grads:
            gid = "g%d" % (len(self._grads) + 1)
            self._grads[key] = gid
            self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">'
                             '<stop offset="0" stop-color="%s" stop-opacity="%s"/><stop offset="1" stop-color="%s" stop-opacity="%s"/></radialGradient>'
                             % (gid, _num(cx), _num(cy), _num(r), c1, _num(o1), c2, _num(o2)))
        return "url(#%s)" % self._grads[key]

    def lit(self, c, x, y, w, h, diagonal=True, light=0.25, dark=0.25):
        """The game's light: a tint at the upper left fading to a shade at the lower right."""
        if diagonal:
            return self.grad(tint(c, light), shade(c, dark), x, y, x + w * 0.6, y + h)
        return self.grad(tint(c, light), shade(c, dark), x, y, x, y + h)

    def add(self, tag, **kw):
        self.body.append("<%s %s/>" % (tag, self._attrs(**kw)))

    def rect(self, x, y, w, h, fill, sw=2, rx=None, stroke=INK, opacity=None, lit=True):
        if lit and fill.startswith("#"):
            fill = self.lit(fill, x, y, w, h)
        self.add("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill, stroke=stroke if sw else None,
                 stroke_width=sw or None, stroke_linejoin="round" if sw else None, opacity=opacity)

    def poly(self, pts, fill, sw=2, stroke=INK, opacity=None, lit=True, closed=True):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        if lit and fill.startswith("#"):
            fill = self.lit(fill, min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))
        pts_s = " ".join("%s,%s" % (_num(a), _num(b)) for a, b in pts)
        self.add("polygon" if closed else "polyline", points=pts_s, fill=fill, stroke=stroke if sw else None,
                 stroke_width=sw or None, stroke_linejoin="round" if sw else None,
                 stroke_linecap="round" if sw else None, opacity=opacity)

    def path(self, d, fill="none", sw=2, stroke=INK, opacity=None, box=None):
        if box and fill.startswith("#"):
            fill = self.lit(fill, *box)
        self.add("path", d=d, fill=fill, stroke=stroke if sw else None, stroke_width=sw or None,
                 stroke_linejoin="round" if sw else None, stroke_linecap="round" if sw else None, opacity=opacity)

    def ellipse(self, cx, cy, rx, ry, fill, sw=2, stroke=INK, opacity=None, lit=True):
        if lit and fill.startswith("#"):
            fill = self.lit(fill, cx - rx, cy - ry, 2 * rx, 2 * ry)
        self.add("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke if sw else None,
                 stroke_width=sw or None, opacity=opacity)

    def circle(self, cx, cy, r, fill, sw=2, stroke=INK, opacity=None, lit=True):
        self.ellipse(cx, cy, r, r, fill, sw, stroke, opacity, lit)

    def line(self, x1, y1, x2, y2, sw=1.5, stroke=INK, opacity=None):
        self.add("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, stroke_linecap="round",
                 opacity=opacity)

    def shadow(self, cx, cy, rx, ry, opacity=0.3):
        self.ellipse(cx, cy, rx, ry, "#000000", sw=0, opacity=opacity, lit=False)

    def highlight(self, x, y, w, h, rx=None, opacity=0.25):
        self.rect(x, y, w, h, "#ffffff", sw=0, rx=rx, opacity=opacity, lit=False)

    def text_of(self):
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">\n%s\n%s\n</svg>\n'
                % (self.w, self.h, self.w, self.h, defs, "\n".join(self.body)))

    def save(self, root, key):
        path = os.path.join(root, "assets", "svg", key + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(self.text_of())


# ---- shared pieces ----

def padlock(s, cx, cy, size, body="#c9a227", sw=2):
    """A closed padlock centred on (cx, cy): shackle above a body with a keyhole."""
    w, h = size, size * 0.8
    s.path("M%s %s v%s a%s %s 0 0 1 %s 0 v%s" % (_num(cx - w * 0.3), _num(cy - h * 0.1), _num(-h * 0.35),
                                                   _num(w * 0.3), _num(w * 0.3), _num(w * 0.6), _num(h * 0.35)),
           stroke="#9aa7b0", sw=max(2, size * 0.12))
    s.rect(cx - w / 2, cy - h * 0.1, w, h * 0.7, body, sw=sw, rx=size * 0.1)
    s.circle(cx, cy + h * 0.18, size * 0.09, INK, sw=0, lit=False)
    s.rect(cx - size * 0.03, cy + h * 0.2, size * 0.06, h * 0.2, INK, sw=0, lit=False)


def dial_lock_small(s, x, y, w, h, sw=1.5, plate="#9aa7b0"):
    """The three-wheel code lock seen from afar: a plate with three number wheels."""
    s.rect(x, y, w, h, plate, sw=sw, rx=h * 0.2)
    ww = w * 0.24
    for i in range(3):
        wx = x + w * 0.1 + i * (ww + w * 0.06)
        s.rect(wx, y + h * 0.18, ww, h * 0.64, "#efe6d2", sw=1, rx=1)
        s.line(wx + 1, y + h * 0.5, wx + ww - 1, y + h * 0.5, sw=1, stroke="#7a7060")


def dial_plate(s, x, y, w, h, dials, face="#c9a227", rim="#6b5a2a"):
    """The lock face of a close-up: a plate, screws, and a window behind each dial (x, y, w, h)."""
    s.rect(x, y, w, h, face, sw=3, rx=18)
    s.rect(x + 12, y + 12, w - 24, h - 24, shade(face, 0.15), sw=1.5, rx=12)
    s.highlight(x + 18, y + 16, w - 36, 10, rx=5, opacity=0.25)
    for sx, sy in ((x + 26, y + 26), (x + w - 26, y + 26), (x + 26, y + h - 26), (x + w - 26, y + h - 26)):
        s.circle(sx, sy, 7, "#d8d0c0", sw=1.5)
        s.line(sx - 4, sy - 4, sx + 4, sy + 4, sw=1.5)
    for dx, dy, dw, dh in dials:
        s.rect(dx - 6, dy - 6, dw + 12, dh + 12, rim, sw=2, rx=8)
        s.rect(dx - 2, dy - 2, dw + 4, dh + 4, "#1e1a18", sw=0, rx=6, lit=False)


def closeup_backdrop(s, wall1, wall2, floor, accent):
    """The room seen softly behind an open close-up: its wall, a surface edge and a vignette."""
    W, H = s.w, s.h
    s.add("rect", x=0, y=0, width=W, height=H, fill=s.grad(wall1, wall2, 0, 0, 0, H))
    s.add("rect", x=0, y=H * 0.72, width=W, height=H * 0.28, fill=s.grad(tint(floor, 0.1), shade(floor, 0.35), 0, H * 0.72, 0, H))
    s.line(0, H * 0.72, W, H * 0.72, sw=3, stroke=shade(floor, 0.5))
    s.add("rect", x=0, y=0, width=W, height=H, fill=s.rgrad(tint(accent, 0.4), accent, W * 0.35, H * 0.3, W * 0.6, 0.22, 0))
    s.add("rect", x=1.5, y=1.5, width=W - 3, height=H - 3, fill="none", stroke=INK, stroke_width=3, rx=6)


def backdrop_surface(s, wall1, wall2, top, y_top):
    """Behind a close-up thing: the wall and the top of the surface it stands on."""
    W, H = s.w, s.h
    s.add("rect", x=0, y=0, width=W, height=H, fill=s.grad(wall1, wall2, 0, 0, 0, H))
    s.add("rect", x=0, y=y_top, width=W, height=H - y_top, fill=s.grad(tint(top, 0.15), shade(top, 0.3), 0, y_top, 0, H))
    s.line(0, y_top, W, y_top, sw=2, stroke=shade(top, 0.5))
    s.add("rect", x=1, y=1, width=W - 2, height=H - 2, fill="none", stroke=INK, stroke_width=2, rx=4)


def cabinet(s, x, y, w, h, state, sw=2, lock_at=0.36, body="#8a5a3c", feet="#5e3b28", wood=True):
    """A low cabinet with two doors and a three-wheel code lock on the join; open, its doors stand
    out to the sides and its two shelves are seen."""
    s.shadow(x + w / 2, y + h * 0.97, w * 0.5, h * 0.05)
    s.rect(x + w * 0.02, y + h * 0.04, w * 0.96, h * 0.86, body, sw=sw)
    s.rect(x, y, w, h * 0.08, tint(body, 0.1), sw=sw, rx=2)
    for lx in (x + w * 0.06, x + w * 0.86):
        s.rect(lx, y + h * 0.9, w * 0.08, h * 0.07, feet, sw=sw * 0.75)
    ix, iy, iw, ih = x + w * 0.07, y + h * 0.12, w * 0.86, h * 0.74
    if state == "locked":
        s.rect(ix, iy, iw / 2 - 1, ih, tint(body, 0.05), sw=sw * 0.75)
        s.rect(ix + iw / 2 + 1, iy, iw / 2 - 1, ih, tint(body, 0.05), sw=sw * 0.75)
        for px in (ix + iw * 0.06, ix + iw * 0.56):
            s.rect(px, iy + ih * 0.1, iw * 0.38, ih * 0.8, body, sw=sw * 0.5)
            if sw >= 3 and wood:
                grain(s, px, iy + ih * 0.1, iw * 0.38, ih * 0.8, body, lines=5)
        if sw >= 3:
            for hy in (0.15, 0.85):
                for hx in (ix + 2, ix + iw - 8):
                    s.rect(hx, iy + ih * hy - 8, 6, 16, "#9aa7b0", sw=1)
        lw = w * 0.34
        dial_lock_small(s, x + w / 2 - lw / 2, iy + ih * lock_at, lw, h * 0.16, sw=sw * 0.75)
    else:
        s.rect(ix, iy, iw, ih, "#2a1a14", sw=sw * 0.75, lit=False)
        s.rect(ix, iy + ih * 0.45, iw, ih * 0.05, shade(body, 0.2), sw=sw * 0.5)
        for side in (-1, 1):
            ex = ix if side < 0 else ix + iw
            s.poly([(ex, iy), (ex + side * w * 0.12, iy - h * 0.04), (ex + side * w * 0.12, iy + ih + h * 0.04), (ex, iy + ih)],
                   tint(body, 0.05), sw=sw * 0.75)


def chest(s, x, y, w, h, state, sw=2, lock_at=0.2, body="#8a5a3c", band="#c9a227", wood=True):
    """A chest with two bands and a three-wheel code lock; open, the lid stands up."""
    s.shadow(x + w / 2, y + h * 0.96, w * 0.5, h * 0.06)
    bx, by, bw, bh = x + w * 0.04, y + h * 0.42, w * 0.92, h * 0.52
    if state == "locked":
        s.rect(bx, by, bw, bh, body, sw=sw, rx=3)
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (bx, by, x + w / 2, y + h * 0.04, bx + bw, by), fill=tint(body, 0.1), sw=sw, box=(bx, y, bw, by - y))
        if sw >= 3 and wood:
            grain(s, bx, by, bw, bh, body)
        for k in (0.18, 0.82):
            s.rect(bx + bw * k - w * 0.03, by, w * 0.06, bh, band, sw=sw * 0.6)
            if sw >= 3:
                for ry in (0.15, 0.5, 0.85):
                    s.circle(bx + bw * k, by + bh * ry, 3, tint(band, 0.4), sw=1)
        s.rect(x + w * 0.4, by - h * 0.06, w * 0.2, h * 0.1, band, sw=sw * 0.75, rx=2)
        dial_lock_small(s, x + w * 0.33, by + bh * lock_at, w * 0.34, h * 0.16, sw=sw * 0.75)
    else:
        s.poly([(bx, by), (bx + w * 0.04, by - h * 0.4), (bx + bw - w * 0.04, by - h * 0.4), (bx + bw, by)], tint(body, 0.05), sw=sw)
        s.poly([(bx + w * 0.06, by - h * 0.03), (bx + w * 0.09, by - h * 0.34), (bx + bw - w * 0.09, by - h * 0.34), (bx + bw - w * 0.06, by - h * 0.03)],
               shade(body, 0.3), sw=sw * 0.5)
        s.rect(bx, by, bw, bh, body, sw=sw, rx=3)
        s.poly([(bx + bw * 0.03, by + bh * 0.03), (bx + bw * 0.97, by + bh * 0.03), (bx + bw * 0.93, by + bh * 0.8), (bx + bw * 0.07, by + bh * 0.8)],
               "#2a1a14", sw=sw * 0.5, lit=False)
        for k in (0.18, 0.82):
            s.rect(bx + bw * k - w * 0.03, by + bh * 0.8, w * 0.06, bh * 0.2, band, sw=sw * 0.6)


def dial_closeup(s, dials, back, face, margin=40):
    """The lock face seen close: a plate with a window behind each dial (x, y, w, h); `margin` is the
    plate's edge above and below the dials (less where words stand just above them)."""
    s.add("rect", x=0, y=0, width=s.w, height=s.h, fill=s.grad(shade(back, 0.2), shade(back, 0.55), 0, 0, s.w, s.h))
    x0 = min(d[0] for d in dials) - 40
    x1 = max(d[0] + d[2] for d in dials) + 40
    y0 = min(d[1] for d in dials) - margin
    y1 = max(d[1] + d[3] for d in dials) + margin
    dial_plate(s, x0, y0, x1 - x0, y1 - y0, dials, face=face)


class PictureSet:
    """The pictures of one room folder: each written under assets/svg/FOLDER/ and remembered."""

    def __init__(self, root, folder, wall1, wall2, floor):
        self.root, self.folder = root, folder
        self.wall1, self.wall2, self.floor = wall1, wall2, floor
        self.keys = []

    def save(self, key, s):
        s.save(self.root, self.folder + "/" + key)
        self.keys.append(self.folder + "/" + key)

    def look(self, key, w, h, draw, *args, **kw):
        """A thing drawn to fill its look's rectangle."""
        s = Svg(w, h)
        draw(s, 0, 0, w, h, *args, **kw)
        self.save(key, s)

    def closeup(self, key, size, draw, box, *args, top=250, **kw):
        """A thing seen close, drawn into `box` in front of the wall and the surface it stands on."""
        s = Svg(*size)
        backdrop_surface(s, self.wall1, self.wall2, self.floor, top)
        draw(s, *box, *args, sw=3, **kw)
        self.save("closeup_" + key, s)

    def controls(self, tap, back, face):
        """The close-ups' own controls: where to tap, where to drop, and the lock faces' back button."""
        for key, size, draw in (("hint_tap", tap, hint_tap), ("hint_drop", (160, 120), hint_drop), ("back", back, back_button)):
            s = Svg(*size)
            draw(s, face) if draw is back_button else draw(s)
            self.save(key, s)


def hint_tap(s):
    """Over a part to tap (a lid, a handle, a lock): a soft ring of light that says "here"."""
    W, H = s.w, s.h
    s.add("ellipse", cx=W / 2, cy=H / 2, rx=W / 2 - 2, ry=H / 2 - 2, fill=s.rgrad("#fff3c4", "#fff3c4", W / 2, H / 2, W / 2, 0.3, 0))
    s.add("ellipse", cx=W / 2, cy=H / 2, rx=W / 2 - 6, ry=H / 2 - 6, fill="none", stroke="#fff3c4", stroke_width=2, opacity=0.45)


def hint_drop(s):
    """Where an item is to be dropped: a faint rounded frame with corner marks."""
    W, H = s.w, s.h
    s.add("rect", x=3, y=3, width=W - 6, height=H - 6, rx=12, fill="#ffffff", opacity=0.08)
    m = min(W, H) * 0.22
    for (x, y, dx, dy) in ((4, 4, 1, 1), (W - 4, 4, -1, 1), (4, H - 4, 1, -1), (W - 4, H - 4, -1, -1)):
        s.path("M%s %s v%s M%s %s h%s" % (_num(x), _num(y + dy * m), _num(-dy * m), _num(x), _num(y), _num(dx * m)),
               stroke="#fff3c4", sw=3, opacity=0.7)


def back_button(s, face="#9aa7b0"):
    """The button that leaves a lock's face: a raised plate under its kept words ("< back")."""
    W, H = s.w, s.h
    s.rect(2, 2, W - 4, H - 4, face, sw=2, rx=10)
    s.highlight(8, 6, W - 16, 6, rx=3, opacity=0.3)


def grain(s, x, y, w, h, colour, lines=4):
    """Close up, wood shows its grain: a few long soft waves along the board."""
    for k in range(lines):
        yy = y + h * (k + 0.6) / (lines + 0.2)
        s.path("M%s %s q%s %s %s 0 t%s 0" % (_num(x + w * 0.04), _num(yy), _num(w * 0.23), _num(-h * 0.06), _num(w * 0.46), _num(w * 0.46)),
               stroke=shade(colour, 0.25), sw=1.2, opacity=0.6)


def rivets(s, x, y, w, n, r=2.5, colour="#d8d0c0"):
    """A row of n rivet heads along a band or an edge."""
    for k in range(n):
        s.circle(x + w * (k + 0.5) / n, y, r, colour, sw=1)
