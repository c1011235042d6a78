#!/usr/bin/env python3
"""Writes the item pictures: assets/svg/items/NAME.svg (80 x 80, the item picture that flies in,
follows a drag and shows an examined item large), assets/svg/items/icon/NAME.svg (72 x 56, the
icon in the inventory bar), the small set pieces under assets/svg/items/set/ and the bar's own
parts under assets/svg/ui/.

Every item is drawn once, by a function of this file, in an 80 x 80 design box; the icon places
the same drawing at 0.7 scale with outlines widened so that they keep the game's stroke width at
the bar's size. Run it from anywhere: python3 scripts/art/items.py
"""
import math
import os

from svg_base import INK, SVG_ROOT as ROOT, mix, num as n


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def dark(c, t=0.3):
    return mix(c, "#000000", t)



class Pic:
    """One drawing: its gradients and its shapes. `k` widens every outline (the icon's)."""

    def __init__(self, k=1.0):
        self.k = k
        self.defs = []
        self.body = []

    def sw(self, w):
        return n(w * self.k)

    def grad(self, c, x1, y1, x2, y2, top=0.35, bottom=0.3):
        gid = "g%d" % len(self.defs)
        self.defs.append(
            '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
            % (gid, n(x1), n(y1), n(x2), n(y2), light(c, top), dark(c, bottom)))
        return "url(#%s)" % gid

    def rgrad(self, c, cx, cy, r):
        gid = "g%d" % len(self.defs)
        self.defs.append(
            '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
            % (gid, n(cx), n(cy), n(r), light(c, 0.45), dark(c, 0.25)))
        return "url(#%s)" % gid

    def add(self, s):
        self.body.append(s)

    def stroke(self, w=2):
        return ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (INK, self.sw(w))

    # Filled, outlined shapes. `box` gives the gradient's span (x1, y1, x2, y2); default vertical.
    def path(self, d, c, box, w=2, flat=False, rule=None):
        fill = c if flat else self.grad(c, *box)
        extra = ' fill-rule="%s"' % rule if rule else ""
        self.add('<path d="%s" fill="%s"%s%s/>' % (d, fill, extra, self.stroke(w) if w else ""))

    def poly(self, pts, c, w=2, flat=False):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        fill = c if flat else self.grad(c, min(xs), min(ys), max(xs), max(ys))
        self.add('<polygon points="%s" fill="%s"%s/>' % (" ".join(n(x) + "," + n(y) for x, y in pts), fill,
                                                          self.stroke(w) if w else ""))

    def rect(self, x, y, wd, ht, c, rx=0, w=2, flat=False, diag=False):
        fill = c if flat else self.grad(c, x, y, x + (wd if diag else 0), y + ht)
        r = ' rx="%s"' % n(rx) if rx else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s/>'
                 % (n(x), n(y), n(wd), n(ht), r, fill, self.stroke(w) if w else ""))

    def circle(self, cx, cy, r, c, w=2, flat=False, radial=False):
        if flat:
            fill = c
        elif radial:
            fill = self.rgrad(c, cx - r * 0.35, cy - r * 0.35, r * 1.4)
        else:
            fill = self.grad(c, cx - r, cy - r, cx + r, cy + r)
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (n(cx), n(cy), n(r), fill,
                                                                   self.stroke(w) if w else ""))

    def ellipse(self, cx, cy, rx, ry, c, w=2, flat=False):
        fill = c if flat else self.grad(c, cx - rx, cy - ry, cx + rx, cy + ry)
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s/>' % (n(cx), n(cy), n(rx), n(ry), fill,
                                                                            self.stroke(w) if w else ""))

    def line(self, pts, c, w, outline=True):
        """A thick stroked line (a rod, a string, a wire) with its dark outline around it."""
        d = "M" + " L".join(n(x) + "," + n(y) for x, y in pts)
        self.curve(d, c, w, outline)

    def curve(self, d, c, w, outline=True):
        cap = ' fill="none" stroke-linecap="round" stroke-linejoin="round"'
        if outline:
            self.add('<path d="%s"%s stroke="%s" stroke-width="%s"/>' % (d, cap, INK, n(w + 3 * self.k)))
        self.add('<path d="%s"%s stroke="%s" stroke-width="%s"/>' % (d, cap, c, n(w)))

    def detail(self, d, c=INK, w=1.5):
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                 'stroke-linejoin="round"/>' % (d, c, self.sw(w)))

    def shine(self, d, o=0.3):
        self.add('<path d="%s" fill="#ffffff" opacity="%s"/>' % (d, o))

    def group(self, transform, draw):
        self.add('<g transform="%s">' % transform)
        draw()
        self.add('</g>')

    def svg(self, w, h):
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s%s</svg>\n'
                % (w, h, w, h, defs, "".join(self.body)))


def star_points(cx, cy, ro, ri, k=5, turn=-90):
    pts = []
    for i in range(2 * k):
        a = math.radians(turn + i * 180 / k)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arc_points(cx, cy, r, a0, a1, steps):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def ring_path(cx, cy, ro, ri):
    """A ring (a key's bow, a scissors' eye) as one even-odd path."""
    def circ(r):
        return "M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0 Z" % (n(cx - r), n(cy), n(r), n(r), n(2 * r), n(r), n(r),
                                                                 n(-2 * r))
    return circ(ro) + " " + circ(ri)


def pts_path(pts):
    return "M" + " L".join(n(x) + "," + n(y) for x, y in pts) + " Z"


# ---- palette -------------------------------------------------------------------------------------
BRASS = "#c9a227"
GOLD = "#e8b64c"
STEEL = "#9aa7b0"
WOOD = "#a8743f"
PAPER = "#efe6d2"
RED = "#d13b3b"
BLUE = "#2f7fd6"
YELLOW = "#f2c81e"
GREEN = "#3fa34d"
ROSE = "#d98c9a"
TEAL = "#2a9d8f"
ORANGE = "#e07a2f"
PLASTIC = "#3b4248"
STRIP = "#16212c"  # the inventory bar's inside, behind its arrows and under every icon


# ---- shared parts ---------------------------------------------------------------------------------
def key(p, cx, cy, colour, bow="round", length=38, scale=1.0, teeth=((0.7, 9), (0.86, 6))):
    """A key lying left to right: its bow centred on (cx, cy), its blade `length` long."""
    s = scale
    x0 = cx + 9 * s
    x1 = x0 + length * s
    p.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (n(x0), n(cy - 3.5 * s), n(x1), n(cy - 3.5 * s), n(x1), n(cy + 3.5 * s),
                                              n(x0), n(cy + 3.5 * s)), colour, (x0, cy - 4 * s, x0, cy + 4 * s))
    for at, depth in teeth:
        tx = x0 + length * s * at
        p.rect(tx - 3 * s, cy + 2 * s, 6 * s, depth * s, colour, w=1.5)
    if bow == "round":
        p.path(ring_path(cx, cy, 12 * s, 5 * s), colour, (cx - 12 * s, cy - 12 * s, cx + 12 * s, cy + 12 * s),
               rule="evenodd")
    elif bow == "square":
        p.path("M%s,%s h%s v%s h%s Z M%s,%s h%s v%s h%s Z"
               % (n(cx - 11 * s), n(cy - 11 * s), n(22 * s), n(22 * s), n(-22 * s),
                  n(cx - 4 * s), n(cy - 1.5 * s), n(8 * s), n(3 * s), n(-8 * s)),
               colour, (cx - 11 * s, cy - 11 * s, cx + 11 * s, cy + 11 * s), rule="evenodd")
    else:  # trefoil
        for dx, dy in ((-6, -5), (-6, 5), (2, 0)):
            p.circle(cx + dx * s, cy + dy * s, 6 * s, colour, w=1.5)
        p.circle(cx - 3 * s, cy, 2.5 * s, INK, w=0, flat=True)
    p.shine("M%s,%s h%s v%s h%s Z" % (n(x0 + 2 * s), n(cy - 2.5 * s), n(length * s - 4 * s), n(1.8 * s),
                                      n(-(length * s - 4 * s))))


def coin(p, cx, cy, r, numeral, w=2):
    """A gold coin marked with its number in strokes (I, II, III)."""
    p.circle(cx, cy, r, GOLD, w=w, radial=True)
    p.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s" opacity="0.6"/>'
          % (n(cx), n(cy), n(r * 0.78), dark(GOLD, 0.35), p.sw(w * 0.6)))
    gap = r * 0.3
    x = cx - gap * (numeral - 1) / 2
    for i in range(numeral):
        p.line([(x + i * gap, cy - r * 0.38), (x + i * gap, cy + r * 0.38)], light(GOLD, 0.5), r * 0.14)
    p.shine("M%s,%s A%s,%s 0 0,1 %s,%s" % (n(cx - r * 0.7), n(cy - r * 0.2), n(r * 0.75), n(r * 0.75),
                                           n(cx - r * 0.1), n(cy - r * 0.72)) + " Z", 0.3)


# The colour pieces: the same tile in four colours, each with its own emblem so that colour is not the
# only thing that tells them apart.
PIECES = {"blue": (BLUE, "square"), "yellow": (YELLOW, "triangle"), "red": (RED, "circle"), "green": (GREEN, "diamond")}


def colour_tile(p, x, y, s, colour, emblem, w=2):
    p.rect(x, y, s, s, colour, rx=s * 0.18, w=w, diag=True)
    cx, cy, e = x + s / 2, y + s / 2, s * 0.24
    mark = light(colour, 0.55)
    if emblem == "square":
        p.rect(cx - e, cy - e, 2 * e, 2 * e, mark, w=w * 0.6, flat=True)
    elif emblem == "triangle":
        p.poly([(cx, cy - e * 1.2), (cx + e * 1.2, cy + e), (cx - e * 1.2, cy + e)], mark, w=w * 0.6, flat=True)
    elif emblem == "circle":
        p.circle(cx, cy, e * 1.05, mark, w=w * 0.6, flat=True)
    else:
        p.poly([(cx, cy - e * 1.3), (cx + e * 1.1, cy), (cx, cy + e * 1.3), (cx - e * 1.1, cy)], mark, w=w * 0.6,
               flat=True)
    p.shine("M%s,%s h%s l%s,%s h%s Z" % (n(x + s * 0.2), n(y + s * 0.1), n(s * 0.6), n(-s * 0.08), n(s * 0.1),
                                        n(-s * 0.44)), 0.3)


def stick_shape(p, x0, y0, x1, y1, w=7):
    p.line([(x0, y0), (x1, y1)], WOOD, w)
    p.line([(x0 + (x1 - x0) * 0.1, y0 + (y1 - y0) * 0.1 - 1), (x1 - (x1 - x0) * 0.1, y1 - (y1 - y0) * 0.1 - 1)],
           light(WOOD, 0.3), w * 0.25, outline=False)


def horseshoe(p, cx, cy, s=1.0):
    """A red horseshoe magnet, open end up, centred on (cx, cy)."""
    def X(v):
        return n(cx + v * s)

    def Y(v):
        return n(cy + v * s)
    d = ("M%s,%s L%s,%s A%s,%s 0 0,0 %s,%s L%s,%s L%s,%s L%s,%s A%s,%s 0 0,1 %s,%s L%s,%s Z"
         % (X(-22), Y(-20), X(-22), Y(2), n(22 * s), n(22 * s), X(22), Y(2), X(22), Y(-20), X(8), Y(-20),
            X(8), Y(2), n(8 * s), n(8 * s), X(-8), Y(2), X(-8), Y(-20)))
    p.path(d, RED, (cx - 22 * s, cy - 20 * s, cx + 22 * s, cy + 24 * s))
    p.rect(cx - 22 * s, cy - 26 * s, 14 * s, 9 * s, STEEL, w=2)
    p.rect(cx + 8 * s, cy - 26 * s, 14 * s, 9 * s, STEEL, w=2)
    p.shine("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (X(-19), Y(-16), X(-19), Y(2), X(-15), Y(2), X(-15), Y(-16)), 0.3)


def blade(p, mirror, handle):
    """Half a pair of scissors: an eye at the bottom and a blade to the top; `mirror` flips it."""
    def m(x):
        return 80 - x if mirror else x
    p.poly([(m(30), 50), (m(66), 10), (m(70), 12), (m(44), 52)], STEEL)
    p.detail("M%s,48 L%s,14" % (n(m(35)), n(m(65))), light(STEEL, 0.6), 1.2)
    p.line([(m(34), 52), (m(28), 58)], handle, 5)
    p.path(ring_path(m(22), 62, 11, 6), handle, (m(22) - 11, 51, m(22) + 11, 73), rule="evenodd")
    p.circle(m(38), 48, 2.5, "#cfd6db", w=1.5)


def pen_body(p, barrel, cap_on=True):
    """A pen lying diagonally; with its cap on, or apart with the nib out."""
    def draw():
        p.rect(12, 35, 44, 10, barrel, rx=3)
        p.poly([(12, 36), (3, 40), (12, 44)], "#d8c79a" if not cap_on else barrel, w=1.5)
        if cap_on:
            p.rect(42, 34, 24, 12, dark(barrel, 0.2), rx=3)
            p.rect(48, 30, 16, 4, STEEL, rx=1.5, w=1.5)
        else:
            p.poly([(3, 40), (0, 40.5), (3, 41)], INK, w=1)
            p.rect(56, 47, 20, 12, dark(barrel, 0.2), rx=3)
            p.rect(60, 43, 14, 4, STEEL, rx=1.5, w=1.5)
        p.shine("M14,37 h26 v2 h-26 Z", 0.3)
    p.group("rotate(-35 40 40)", draw)


def remote(p, working):
    """A television remote; the working one with its lamp lit and sending."""
    p.rect(26, 12, 28, 62, PLASTIC, rx=8, diag=True)
    p.circle(40, 22, 4, "#e04848", w=1.5)
    for row in range(4):
        for col in range(3):
            p.rect(30.5 + col * 7, 31 + row * 8, 5, 5, "#8a949c", rx=1.5, w=1, flat=True)
    p.rect(33, 65, 14, 5, TEAL, rx=2, w=1)
    p.shine("M30,16 q3,-3 8,-3 v58 h-8 Z", 0.2)
    if working:
        p.circle(40, 12, 3, "#7dff6a", w=1.5, flat=True)
        for r in (5, 9):
            p.detail("M%s,%s A%s,%s 0 0,1 %s,%s" % (n(40 - r * 0.7), n(11 - r * 0.7), r, r, n(40 + r * 0.7),
                                                    n(11 - r * 0.7)), "#7dff6a", 2)


def lighter(p, open_):
    p.rect(26, 32, 28, 40, "#b9c3ca", rx=4, diag=True)
    p.detail("M26,44 h28", INK, 1.5)
    if open_:
        p.rect(30, 24, 10, 8, "#7e8a92", rx=1, w=1.5)
        p.path("M54,32 L54,10 Q54,6 58,6 L70,6 L70,30 Z", "#b9c3ca", (54, 6, 70, 32))
        p.path("M35,24 C28,16 34,8 36,2 C40,8 46,12 42,24 Z", ORANGE, (35, 2, 42, 24), w=1.5)
        p.path("M36.5,23 C34,18 36,13 37.5,10 C40,14 41,18 39.5,23 Z", "#ffe680", (36, 10, 40, 23), w=0, flat=True)
    else:
        p.path("M26,32 L26,14 Q26,10 30,10 L50,10 Q54,10 54,14 L54,32 Z", "#b9c3ca", (26, 10, 54, 32))
        p.detail("M26,32 h28", INK, 1.5)
        p.rect(52, 26, 5, 12, "#7e8a92", rx=2, w=1.5)
    p.shine("M29,35 h4 v34 h-4 Z", 0.35)


def spray_can(p, body, band, tall):
    top = 20 if tall else 28
    p.rect(24, top, 32, 72 - top, body, rx=4, diag=True)
    p.rect(24, top + 12, 32, 14, band, w=1.5, diag=True)
    p.path("M28,%s Q28,%s 40,%s Q52,%s 52,%s Z" % (top, top - 8, top - 8, top - 8, top), "#d6dde2",
           (28, top - 8, 52, top))
    p.rect(35, top - 16, 10, 8, "#eef2f4" if tall else "#2b2f33", rx=2, w=1.5)
    p.rect(45, top - 14, 5, 3, INK, w=0, flat=True)
    for i, (dx, dy) in enumerate(((56, -15), (61, -12), (59, -18), (64, -16))):
        p.circle(dx, top + dy, 1.6 if i % 2 else 1.2, "#ffffff", w=0, flat=True)
    p.shine("M28,%s h4 v%s h-4 Z" % (top + 2, 66 - top), 0.3)


def set_tray(p, wells, y=39, well_w=16):
    """The strip the set pieces sit in, drawn in the icon's own 72 x 56 box."""
    p.rect(3, y - 4, 66, 20, "#6d4c33", rx=5)
    for x in wells:
        p.rect(x - 0.5, y - 0.5, well_w + 1, 15, "#2c1f16", rx=4, w=1.2, flat=True)


# ---- the items -----------------------------------------------------------------------------------
def i_shape(p):
    pts = [(31, 12), (40, 4), (49, 12), (49, 30), (68, 30), (68, 50), (49, 50), (49, 70), (31, 70), (31, 50),
           (12, 50), (12, 30), (31, 30)]
    p.poly([(x, y + 4) for x, y in pts], dark(BRASS, 0.45), w=2, flat=True)
    p.poly(pts, BRASS)
    p.circle(40, 40, 5, dark(BRASS, 0.5), w=1.5, flat=True)
    p.shine("M33,14 L40,7 L40,28 L33,28 Z", 0.3)


def i_piece1(p):
    d = "M20,38 L33,38 A9,9 0 1,1 47,38 L60,38 L60,66 L20,66 Z"
    p.path("M20,43 L33,43 A9,9 0 1,1 47,43 L60,43 L60,71 L20,71 Z", dark(WOOD, 0.45), (0, 0, 0, 1), flat=True)
    p.path(d, WOOD, (20, 24, 60, 66))
    p.detail("M24,52 h30 M24,59 h22", dark(WOOD, 0.3), 1.2)
    p.shine("M23,41 h10 v3 h-10 Z", 0.3)


def i_piece2(p):
    p.rect(10, 20, 60, 46, WOOD, rx=4, diag=True)
    p.path("M26,34 L35,34 A7,7 0 1,1 45,34 L54,34 L54,56 L26,56 Z", "#3a2616", (26, 24, 54, 56), w=1.5)
    p.detail("M14,28 h8 M58,62 h8", dark(WOOD, 0.3), 1.2)
    p.shine("M13,23 h54 v3 h-54 Z", 0.3)


def i_pin(p):
    p.line([(16, 68), (56, 26)], "#d4dade", 3.2)
    p.line([(18, 64), (52, 28)], "#ffffff", 1, outline=False)
    p.circle(60, 21, 9, "#d63a5a", radial=True)
    p.shine("M55,18 a4,4 0 0,1 6,-3 a2,2 0 0,1 -6,3 Z", 0.5)


def i_magnet(p):
    horseshoe(p, 40, 44, 1.05)


def i_lens(p):
    p.line([(48, 48), (70, 70)], "#5a3a22", 8)
    p.circle(34, 34, 22, BRASS)
    p.circle(34, 34, 16, "#bfe3f0", w=1.5)
    p.add('<circle cx="34" cy="34" r="16" fill="#ffffff" opacity="0.2"/>')
    p.shine("M24,28 A12,12 0 0,1 34,20 L34,24 A8,8 0 0,0 27,29 Z", 0.5)


def i_heart(p):
    d = "M40,68 C22,56 10,44 12,30 C14,16 32,12 40,26 C48,12 66,16 68,30 C70,44 58,56 40,68 Z"
    p.path(d, "#d9384a", (12, 14, 68, 68))
    p.shine("M20,28 C20,20 30,18 33,24 C28,22 24,25 22,31 Z", 0.4)


def i_scissors_half1(p):
    blade(p, False, RED)


def i_scissors_half2(p):
    blade(p, True, BLUE)


def i_scissors(p):
    blade(p, True, BLUE)
    blade(p, False, RED)
    p.circle(40, 46, 3, "#cfd6db", w=1.5)


def i_key1(p):
    key(p, 18, 40, BRASS, "round", 36, scale=1.3, teeth=((0.62, 8), (0.84, 6)))


def i_money_box_key(p):
    key(p, 20, 40, "#c3ccd2", "square", 32, scale=1.2, teeth=((0.6, 7), (0.84, 9)))
    p.add('<rect x="7" y="27" width="26" height="26" fill="%s" opacity="0.55"/>' % ROSE)


def i_small_key(p):
    key(p, 24, 40, "#8e9aa6", "trefoil", 30, scale=1.15, teeth=((0.75, 6),))


def i_keys(p):
    p.add('<circle cx="40" cy="16" r="10" fill="none" stroke="%s" stroke-width="%s"/>' % (INK, p.sw(5.5)))
    p.add('<circle cx="40" cy="16" r="10" fill="none" stroke="#d6dde2" stroke-width="2.5"/>')
    for angle, colour in ((130, BRASS), (90, "#c3ccd2"), (50, "#b87333")):
        bx = 40 + 16 * math.cos(math.radians(angle))
        by = 16 + 16 * math.sin(math.radians(angle))
        p.group("rotate(%d %s %s)" % (angle, n(bx), n(by)),
                lambda c=colour, bx=bx, by=by: key(p, bx, by, c, "round", 30, scale=0.72, teeth=((0.75, 8),)))


def i_battery(p):
    p.rect(36, 8, 10, 7, "#c8ced2", rx=1.5, w=1.5)
    p.rect(26, 14, 30, 56, "#33363b", rx=4, diag=True)
    p.rect(26, 14, 30, 18, "#d08a3a", rx=4, diag=True)
    p.line([(41, 40), (41, 52)], "#e8e8e8", 2.4, outline=False)
    p.line([(35, 46), (47, 46)], "#e8e8e8", 2.4, outline=False)
    p.shine("M29,17 h4 v50 h-4 Z", 0.3)


def i_symbol(p):
    p.circle(38, 38, 24, "#b87333", radial=True)
    p.poly([(38, 22), (52, 48), (24, 48)], light("#b87333", 0.45), w=2, flat=True)
    p.circle(38, 40, 4, dark("#b87333", 0.3), w=1.5, flat=True)


def i_wire(p):
    d = "M14,60 C10,40 30,36 36,46 C42,56 58,54 56,38 C54,26 40,22 36,30"
    p.curve(d, "#d64541", 5)
    p.line([(14, 60), (14, 68)], "#d08a3a", 3)
    p.line([(36, 30), (42, 16)], "#d08a3a", 3)
    p.rect(10, 66, 8, 8, "#3b4248", rx=1.5, w=1.5)
    p.rect(39, 8, 8, 8, "#3b4248", rx=1.5, w=1.5)


def i_wire1(p):
    for i, (rx, ry) in enumerate(((24, 20), (19, 15.5), (14, 11))):
        p.add('<ellipse cx="38" cy="40" rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="%s"/>'
              % (rx, ry, INK, n(9 * p.k)))
        p.add('<ellipse cx="38" cy="40" rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="5.5"/>'
              % (rx, ry, mix("#c9a46a", "#8a6a3a", i * 0.3)))
    p.curve("M58,50 C66,58 68,66 74,70", "#c9a46a", 5.5)
    p.detail("M20,30 l4,3 M52,28 l-3,4 M22,52 l4,-3", "#7a5a2a", 1.2)


def i_zip(p):
    tape, tooth = "#4a5868", "#d6dde2"
    p.poly([(8, 6), (24, 6), (38, 36), (28, 36)], tape, w=1.5)
    p.poly([(56, 6), (72, 6), (52, 36), (42, 36)], tape, w=1.5)
    p.rect(24, 36, 32, 40, tape, w=1.5)
    for i in range(5):  # the open teeth along the two tapes' inner edges
        t = i / 5
        p.rect(24 + 13 * t - 3, 6 + 28 * t, 6, 3.2, tooth, rx=1, w=0.8)
        p.rect(56 - 13 * t - 3, 6 + 28 * t, 6, 3.2, tooth, rx=1, w=0.8)
    for i in range(6):  # and the closed ones below the slider
        p.rect(34 if i % 2 else 40, 48 + i * 4.6, 6, 3.2, tooth, rx=1, w=0.8)
    p.path("M28,30 L52,30 L48,46 L32,46 Z", "#c3ccd2", (28, 30, 52, 46))
    p.path("M35,42 L45,42 L47,64 Q40,68 33,64 Z", "#c3ccd2", (33, 42, 47, 68))
    p.rect(37.5, 54, 5, 6, tape, rx=2, w=1)
    p.shine("M30,32 h20 l-1,3 h-18 Z", 0.35)


def i_shovel(p):
    p.line([(40, 44), (62, 14)], WOOD, 6)
    p.line([(56, 10), (68, 18)], dark(WOOD, 0.2), 6)
    p.path("M38,38 L50,46 L36,66 Q28,74 18,70 Q14,60 22,52 Z", STEEL, (16, 38, 50, 72))
    p.shine("M24,56 L36,44 L38,46 L26,60 Z", 0.35)


def i_pen(p):
    pen_body(p, "#2f5fb3", cap_on=True)


def i_pen1(p):
    pen_body(p, "#2f5fb3", cap_on=False)


def i_balloon(p):
    p.curve("M40,56 C34,64 46,68 40,76", "#f4f8fb", 1.5)
    p.poly([(37, 58), (43, 58), (40, 53)], "#c2336f", w=1.5)
    p.ellipse(40, 30, 20, 24, "#e0508a")
    p.shine("M28,22 C28,14 36,10 40,12 C34,14 31,18 31,26 Z", 0.45)


def i_pad(p):
    p.rect(14, 14, 52, 60, "#e8b64c", rx=3, diag=True)
    p.rect(17, 18, 46, 53, PAPER, rx=2, w=1.5)
    for y in (32, 40, 48, 56, 64):
        p.detail("M21,%d h38" % y, "#9cc0d8", 1)
    for x in range(20, 62, 8):
        p.rect(x, 9, 4, 12, "#c3ccd2", rx=2, w=1.2)


def i_power_band(p):
    p.rect(18, 16, 44, 52, "#2a4d63", rx=5, diag=True)
    p.rect(26, 10, 8, 7, BRASS, rx=1, w=1.5)
    p.rect(46, 10, 8, 7, BRASS, rx=1, w=1.5)
    p.poly([(44, 24), (30, 44), (40, 44), (34, 60), (50, 38), (40, 38), (46, 24)], YELLOW, w=1.5)
    p.shine("M21,19 h4 v46 h-4 Z", 0.25)


def i_remote(p):
    remote(p, False)


def i_remote1(p):
    remote(p, True)


def i_stick_piece(p):
    stick_shape(p, 24, 56, 56, 24, 9)
    p.ellipse(56, 24, 4, 4, light(WOOD, 0.2), w=1.5)


def i_net(p):
    p.line([(44, 44), (70, 70)], WOOD, 6)
    cx, cy, r = 30, 30, 21
    p.add('<circle cx="%d" cy="%d" r="%d" fill="#ffffff" opacity="0.15"/>' % (cx, cy, r))
    mesh = []
    for off in (-14, -7, 0, 7, 14):
        h = math.sqrt(r * r - off * off)
        mesh.append("M%s,%s L%s,%s" % (n(cx + off), n(cy - h), n(cx + off), n(cy + h)))
        mesh.append("M%s,%s L%s,%s" % (n(cx - h), n(cy + off), n(cx + h), n(cy + off)))
    p.detail(" ".join(mesh), "#e8e0c8", 1.2)
    p.add('<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="%s"/>' % (cx, cy, r, INK, p.sw(6)))
    p.add('<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="3"/>' % (cx, cy, r, STEEL))


def i_coin1(p):
    coin(p, 40, 40, 26, 1)


def i_coin2(p):
    coin(p, 40, 40, 26, 2)


def i_coin3(p):
    coin(p, 40, 40, 26, 3)


def make_piece(name):
    def draw(p):
        colour, emblem = PIECES[name]
        colour_tile(p, 14, 14, 52, colour, emblem)
    return draw


def flower(p, petal, centre, tulip=False):
    p.curve("M40,44 C42,56 38,64 40,76", "#3f8a3a", 4)
    p.path("M40,62 C48,52 58,54 60,56 C54,64 46,66 40,62 Z", "#6fbf4a", (40, 52, 60, 66), w=1.5)
    if tulip:
        p.path("M26,18 L33,28 L40,14 L47,28 L54,18 L54,36 Q54,48 40,48 Q26,48 26,36 Z", petal, (26, 14, 54, 48))
        p.detail("M40,22 L40,46", dark(petal, 0.3), 1.2)
    else:
        for i in range(6):
            a = math.radians(i * 60 - 90)
            p.ellipse(40 + 12 * math.cos(a), 30 + 12 * math.sin(a), 8, 8, petal, w=1.5)
        p.circle(40, 30, 7, centre, w=1.5, radial=True)


def i_flower1(p):
    flower(p, "#f07aa0", YELLOW)


def i_flower2(p):
    flower(p, "#8a5cd6", None, tulip=True)


def i_wheel(p):
    cx, cy = 40, 40
    for a in range(0, 360, 72):
        x, y = cx + 22 * math.cos(math.radians(a - 90)), cy + 22 * math.sin(math.radians(a - 90))
        p.line([(cx, cy), (x, y)], "#b83a32", 3.5)
    p.add('<circle cx="40" cy="40" r="24" fill="none" stroke="%s" stroke-width="%s"/>' % (INK, p.sw(9)))
    p.add('<circle cx="40" cy="40" r="24" fill="none" stroke="#c8423a" stroke-width="5.5"/>')
    p.circle(cx, cy, 7, STEEL, radial=True)
    p.circle(cx, cy, 2.5, INK, w=0, flat=True)
    p.circle(60, 22, 5, "#3b2a20", w=1.5)
    p.add('<path d="M26,22 A20,20 0 0,1 40,17" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.35"/>')


def i_rectangle(p):
    p.poly([(12, 30), (24, 20), (68, 20), (56, 30)], light(ORANGE, 0.2))
    p.poly([(56, 30), (68, 20), (68, 50), (56, 60)], dark(ORANGE, 0.2))
    p.rect(12, 30, 44, 30, ORANGE)
    p.shine("M15,33 h38 v3 h-38 Z", 0.3)


def i_chain(p):
    links = [(14, 14), (22, 22), (30, 30), (38, 38), (46, 46)]
    for i, (x, y) in enumerate(links):
        if i % 2 == 0:
            p.group("rotate(45 %d %d)" % (x, y), lambda x=x, y=y: p.add(
                '<ellipse cx="%d" cy="%d" rx="8" ry="5" fill="none" stroke="%s" stroke-width="%s"/>'
                '<ellipse cx="%d" cy="%d" rx="8" ry="5" fill="none" stroke="%s" stroke-width="2.4"/>'
                % (x, y, INK, p.sw(5), x, y, STEEL)))
        else:
            p.line([(x - 5, y - 5), (x + 5, y + 5)], STEEL, 3)
    p.line([(49, 49), (54, 54)], STEEL, 3)
    p.path("M50,54 L62,50 L72,60 L62,72 L50,68 Z", BRASS, (50, 50, 72, 72))
    p.circle(55, 58, 2.5, INK, w=0, flat=True)
    p.circle(63, 62, 4, GREEN, w=1.2)


def i_stick(p):
    stick_shape(p, 8, 70, 70, 10, 7)
    p.line([(42, 38), (52, 40)], WOOD, 3.5)
    p.ellipse(30, 49, 2.5, 2, dark(WOOD, 0.4), w=0, flat=True)


def i_magnetic_stick(p):
    stick_shape(p, 8, 72, 48, 18, 6)
    p.curve("M48,18 C56,12 62,18 60,38", "#c9a46a", 3)
    p.group("rotate(180 60 48)", lambda: horseshoe(p, 60, 48, 0.42))


def i_spray(p):
    spray_can(p, "#c8423a", "#f4f8fb", tall=True)


def i_spray1(p):
    spray_can(p, TEAL, "#f2c81e", tall=False)


def i_pump_handle(p):
    p.line([(14, 64), (60, 22)], "#3d7a4a", 7)
    p.line([(56, 26), (70, 12)], "#2b2f33", 9)
    p.circle(22, 57, 5, STEEL)
    p.circle(22, 57, 2, INK, w=0, flat=True)
    p.line([(16, 60), (38, 40)], light("#3d7a4a", 0.4), 1.5, outline=False)


def i_cupboard_handle(p):
    p.path("M16,30 L16,50 L24,50 L24,40 L56,40 L56,50 L64,50 L64,30 Z", BRASS, (16, 30, 64, 50))
    p.rect(10, 48, 20, 8, dark(BRASS, 0.2), rx=2)
    p.rect(50, 48, 20, 8, dark(BRASS, 0.2), rx=2)
    p.shine("M18,32 h44 v3 h-44 Z", 0.35)


def i_spanner(p):
    def jaw(cx, cy, r, facing):
        gap = 24
        pts = arc_points(cx, cy, r, facing + gap, facing + 360 - gap, 14)
        inner = (cx + r * 0.15 * math.cos(math.radians(facing)), cy + r * 0.15 * math.sin(math.radians(facing)))
        return pts + [inner]

    def draw():
        p.rect(18, 35, 44, 10, STEEL, rx=3)
        p.poly(jaw(14, 40, 11, 180), STEEL)
        p.poly(jaw(66, 40, 9, 0), STEEL)
        p.shine("M22,37 h36 v2 h-36 Z", 0.35)
    p.group("rotate(-40 40 40)", draw)


def i_mobile_phone(p):
    p.rect(22, 8, 36, 64, "#2b2f33", rx=6, diag=True)
    p.rect(26, 15, 28, 46, "#1c2a3a", rx=1.5, w=1.5)
    p.path("M26,40 L54,20 L54,30 L26,50 Z", "#ffffff", (0, 0, 0, 1), w=0, flat=True)
    p.body[-1] = p.body[-1].replace('/>', ' opacity="0.12"/>')
    p.circle(40, 66, 3, "#4a5058", w=1.2)
    p.rect(35, 10.5, 10, 2, "#4a5058", rx=1, w=0, flat=True)


def i_clue(p):
    p.rect(14, 14, 52, 52, "#e8d9b0", rx=3, diag=True)
    p.path("M14,14 L66,14 L66,30 L14,30 Z", "#b98a5a", (14, 14, 14, 30))
    p.curve("M32,40 C32,30 48,30 48,40 C48,47 40,47 40,54", "#7a4a2a", 3.5)
    p.circle(40, 60, 2.5, "#7a4a2a", w=1)
    p.detail("M20,22 h40", dark("#b98a5a", 0.3), 1.2)


def i_sheet1(p):
    p.path("M16,18 L56,18 L66,28 L66,62 L16,62 Z", "#f4f8fb", (16, 18, 66, 62))
    p.rect(24, 30, 20, 16, GOLD, rx=2, w=1.5)
    p.detail("M24,38 h20 M31,30 v16 M37,30 v16", dark(GOLD, 0.4), 1)
    p.detail("M50,52 h10", "#9aa7b0", 1.2)


def i_book(p):
    p.poly([(18, 16), (62, 12), (66, 16), (22, 20)], PAPER, w=1.5)
    p.rect(22, 20, 44, 50, PAPER, w=1.5)
    p.rect(14, 16, 46, 56, "#8c2f3c", rx=2, diag=True)
    p.rect(14, 16, 8, 56, dark("#8c2f3c", 0.25), rx=2)
    p.rect(28, 28, 24, 4, BRASS, w=0, flat=True)
    p.rect(31, 36, 18, 2.5, BRASS, w=0, flat=True)
    p.path("M46,72 L46,78 L50,75 L54,78 L54,72 Z", "#2a9d8f", (46, 72, 54, 78), w=1.2)


def i_lighter(p):
    lighter(p, False)


def i_lighter1(p):
    lighter(p, True)


def i_star(p):
    pts = star_points(40, 42, 30, 13)
    p.poly(pts, GOLD)
    p.poly([(40, 42)] + pts[0:2], "#ffffff", w=0, flat=True)
    p.body[-1] = p.body[-1].replace('/>', ' opacity="0.3"/>')


def i_candle(p):
    p.detail("M40,18 v-6", INK, 2)
    p.rect(30, 18, 20, 52, "#f5ecd4", rx=3, diag=True)
    p.path("M30,24 Q36,28 38,22 Q40,34 44,24 Q48,28 50,24 L50,20 L30,20 Z", "#fffaf0", (30, 20, 30, 34), w=1.2)
    p.ellipse(40, 71, 16, 4, BRASS, w=1.5)
    p.shine("M33,28 h3 v38 h-3 Z", 0.35)


def i_gum(p):
    p.rect(50, 30, 22, 14, "#f08cb4", rx=2, w=1.5)
    p.rect(12, 26, 50, 28, "#5fc9a8", rx=4, diag=True)
    p.rect(12, 34, 50, 12, "#f4f8fb", w=1.5)
    for x in (20, 30, 40, 50):
        p.circle(x, 40, 3, "#e0508a", w=1, flat=True)
    p.shine("M15,28 h44 v3 h-44 Z", 0.3)


def i_gum1(p):
    p.path("M14,52 L36,46 L40,70 L18,74 Z", "#c3ccd2", (14, 46, 40, 74))
    p.rect(22, 12, 20, 44, "#f08cb4", rx=3, diag=True)
    p.detail("M26,20 h12 M26,28 h12", light("#f08cb4", 0.4), 1.5)
    p.path("M42,50 L58,42 L64,60 L46,66 Z", "#c3ccd2", (42, 42, 64, 66))
    p.shine("M25,15 h3 v38 h-3 Z", 0.35)


def i_ladder(p):
    def draw():
        p.rect(26, 2, 6, 76, WOOD, rx=2)
        p.rect(48, 2, 6, 76, WOOD, rx=2)
        for y in range(10, 76, 12):
            p.rect(31, y, 18, 4.5, light(WOOD, 0.1), rx=1, w=1.5)
    p.group("rotate(30 40 40)", draw)


def i_nail(p):
    p.poly([(22, 62), (54, 26), (57, 29), (25, 65), (18, 70)], "#8e9aa6")
    p.group("rotate(-48 56 27)", lambda: p.ellipse(56, 27, 4, 11, "#b4bec6"))


def i_paper(p):
    p.path("M18,12 L54,12 L64,22 L64,68 Q52,62 40,68 Q28,74 18,68 Z", PAPER, (18, 12, 64, 74))
    p.path("M54,12 L54,22 L64,22 Z", dark(PAPER, 0.15), (54, 12, 64, 22), w=1.5)
    p.shine("M22,16 h28 v3 h-28 Z", 0.4)


def i_screwdriver(p):
    def draw():
        p.rect(38, 37, 34, 6, "#c8d0d6", rx=1)
        p.rect(70, 36, 6, 8, "#c8d0d6", rx=1, w=1.5)
        p.rect(8, 31, 32, 18, "#e2b021", rx=7)
        for y in (36, 40, 44):
            p.detail("M12,%d h24" % y, dark("#e2b021", 0.35), 1.2)
        p.rect(34, 32, 6, 16, "#c8423a", rx=2, w=1.5)
    p.group("rotate(-40 40 40)", draw)


def i_diamond(p):
    c = "#7fd6f0"
    p.poly([(22, 30), (30, 18), (50, 18), (58, 30), (40, 66)], c)
    p.poly([(22, 30), (58, 30), (40, 66)], dark(c, 0.15), w=1.5)
    p.detail("M30,18 L35,30 L40,18 L45,30 L50,18 M35,30 L40,66 L45,30", "#ffffff", 1.2)
    p.shine("M30,20 L35,29 L24,29 Z", 0.5)


def i_unused18(p):
    p.ellipse(40, 44, 24, 17, "#8a8f94")
    p.shine("M24,38 Q30,30 40,30 Q32,34 28,40 Z", 0.3)


def i_unused38(p):
    p.ellipse(40, 42, 19, 22, "#7d8288")
    p.shine("M28,32 Q32,24 40,23 Q34,28 31,36 Z", 0.3)


def i_smiley_set(p):
    """Frame 55, large: the smiley plate the three coins go onto."""
    p.circle(40, 40, 32, "#f2c81e", radial=True)
    for x in (27, 53):
        p.circle(x, 32, 8, dark("#f2c81e", 0.45), w=1.5, flat=True)
    p.path("M24,50 Q40,66 56,50 L56,54 Q40,72 24,54 Z", dark("#f2c81e", 0.45), (24, 50, 56, 70), w=1.5)
    p.shine("M18,30 A24,24 0 0,1 36,12 L36,17 A19,19 0 0,0 23,31 Z", 0.35)


def i_colour_set(p):
    """Frame 58, large: the colour plate the four pieces go onto."""
    p.rect(8, 8, 64, 64, "#6d4c33", rx=8, diag=True)
    for (x, y), name in zip(((14, 14), (42, 14), (14, 42), (42, 42)), ("blue", "yellow", "red", "green")):
        p.rect(x, y, 24, 24, "#2c1f16", rx=4, w=1.2, flat=True)
        colour, emblem = PIECES[name]
        p.add('<g opacity="0.45">')
        colour_tile(p, x + 2, y + 2, 20, colour, emblem, w=1.2)
        p.add('</g>')


# The icons of the two sets are drawn for the icon's box: the pieces (b1..b4, drawn on top by the
# game when placed) sit in the tray's wells at the icon's bottom.
def icon_smiley_set(p):
    p.circle(36, 17, 15, "#f2c81e", w=2, radial=True)
    for x in (31, 41):
        p.circle(x, 14, 2.2, dark("#f2c81e", 0.5), w=0, flat=True)
    p.detail("M29,21 Q36,27 43,21", dark("#f2c81e", 0.5), 2)
    set_tray(p, (10, 28, 46))


def icon_colour_set(p):
    for i, name in enumerate(("blue", "yellow", "red", "green")):
        a0 = -90 + i * 90
        pts = [(36, 16)] + arc_points(36, 16, 14, a0, a0 + 90, 6)
        p.poly(pts, PIECES[name][0], w=1.5)
    set_tray(p, (5, 20, 35, 50), well_w=15)


ITEMS = [
    (1, "shape", i_shape), (2, "piece1", i_piece1), (3, "pin", i_pin), (4, "magnet", i_magnet),
    (5, "lens", i_lens), (6, "heart", i_heart), (7, "scissors_half1", i_scissors_half1), (8, "key1", i_key1),
    (9, "battery", i_battery), (10, "symbol", i_symbol), (11, "wire", i_wire), (12, "zip", i_zip),
    (13, "piece2", i_piece2), (14, "shovel", i_shovel), (15, "pen", i_pen), (16, "balloon", i_balloon),
    (17, "pad", i_pad), (18, "unused18", i_unused18), (19, "power_band", i_power_band), (20, "remote", i_remote),
    (21, "stick_piece", i_stick_piece), (22, "net", i_net), (23, "coin1", i_coin1),
    (24, "blue_piece", make_piece("blue")), (25, "yellow_piece", make_piece("yellow")),
    (26, "flower1", i_flower1), (27, "flower2", i_flower2), (28, "green_piece", make_piece("green")),
    (29, "wheel", i_wheel), (30, "rectangle", i_rectangle), (31, "chain", i_chain), (32, "coin2", i_coin2),
    (33, "stick", i_stick), (34, "spray", i_spray), (35, "pump_handle", i_pump_handle),
    (36, "money_box_key", i_money_box_key), (37, "spanner", i_spanner), (38, "unused38", i_unused38),
    (39, "cupboard_handle", i_cupboard_handle), (40, "mobile_phone", i_mobile_phone), (41, "clue", i_clue),
    (42, "sheet1", i_sheet1), (43, "scissors_half2", i_scissors_half2), (44, "coin3", i_coin3),
    (45, "book", i_book), (46, "lighter", i_lighter), (47, "wire1", i_wire1), (48, "star", i_star),
    (49, "candle", i_candle), (50, "gum_open", i_gum1), (51, "keys", i_keys), (52, "lighter1", i_lighter1),
    (53, "pen1", i_pen1), (54, "remote1", i_remote1), (55, "smiley_set", i_smiley_set),
    (56, "magnetic_stick", i_magnetic_stick), (57, "scissors", i_scissors), (58, "colour_set", i_colour_set),
    (59, "small_key", i_small_key), (60, "red_piece", make_piece("red")), (61, "gum", i_gum),
    (62, "ladder", i_ladder), (63, "nail", i_nail), (64, "paper", i_paper), (65, "screwdriver", i_screwdriver),
    (66, "diamond", i_diamond), (67, "spray1", i_spray1),
]
COUNTED = {9, 10, 21, 63}
SET_ICONS = {55: icon_smiley_set, 58: icon_colour_set}
ICON_K = 1.0 / 0.7  # the icon shows the 80-unit drawing at 56 units: widen outlines to keep them at 2


def count_badge(p):
    """The dark round badge under the count text (gtxt at x 4..28, y 7..25 of the icon's clip)."""
    p.rect(46, 35, 20, 18, "#0f1a26", rx=9, w=1.5, flat=True)


def picture(draw):
    p = Pic()
    draw(p)
    return p.svg(80, 80)


def icon(item_id, draw):
    """The bar's icon: opaque over its box (its look is filled with STRIP), a slot tile, the item."""
    p = Pic(ICON_K)
    p.rect(0, 0, 72, 56, STRIP, w=0, flat=True)
    p.k = 1.0
    slot_tile(p, 11, 3)
    p.k = ICON_K
    if item_id in SET_ICONS:
        p.k = 1.0
        SET_ICONS[item_id](p)
    else:
        p.add('<g transform="translate(8 0) scale(0.7)">')
        draw(p)
        p.add('</g>')
        if item_id in COUNTED:
            count_badge(p)
    return p.svg(72, 56)


def set_piece_coin(numeral):
    p = Pic(0.45)
    coin(p, 8, 8, 7, numeral)
    return p.svg(16, 16)


def set_piece_tile(name):
    p = Pic(0.5)
    colour, emblem = PIECES[name]
    colour_tile(p, 1, 1.5, 13, colour, emblem, w=1.2)
    return p.svg(15, 16)


# ---- the bar's own parts --------------------------------------------------------------------------
def bar_panel():
    """The bar: flat inside, in the colour every icon's box is filled with, so icons join it seamlessly."""
    p = Pic()
    p.rect(0, 0, 80, 448, STRIP, w=0, flat=True)
    p.add('<rect x="1" y="1" width="78" height="446" rx="4" fill="none" stroke="#34495e" stroke-width="2"/>')
    p.add('<line x1="2.5" y1="6" x2="2.5" y2="442" stroke="#ffffff" stroke-width="1" opacity="0.15"/>')
    return p.svg(80, 448)


def slot_tile(p, x, y):
    """An inventory slot: a lighter tile under the item, so the item's dark outlines read on the bar."""
    p.rect(x + 1, y + 1, 48, 48, "#5d7186", rx=7, w=1.5)
    p.add('<rect x="%s" y="%s" width="42" height="42" rx="5" fill="#ffffff" opacity="0.1"/>' % (n(x + 4), n(y + 4)))


def bar_slot():
    p = Pic()
    slot_tile(p, 0, 0)
    return p.svg(50, 50)


def bar_arrow(up):
    """An arrow of the bar: opaque over its whole box, since the strip's icons scroll under it."""
    p = Pic()
    p.rect(0, 0, 80, 48, STRIP, w=0, flat=True)
    p.rect(4, 3, 72, 42, TEAL, rx=10, w=2)
    tip, base = (12, 34) if up else (36, 14)
    p.poly([(40, tip), (56, base), (24, base)], "#f4f8fb", w=2, flat=True)
    p.shine("M10,6 h60 q4,0 4,4 v4 h-68 v-4 q0,-4 4,-4 Z", 0.2)
    return p.svg(80, 48)


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main():
    for item_id, name, draw in ITEMS:
        write("items/%s.svg" % name, picture(draw))
        write("items/icon/%s.svg" % name, icon(item_id, draw))
    for numeral in (1, 2, 3):
        write("items/set/coin%d.svg" % numeral, set_piece_coin(numeral))
    for name in PIECES:
        write("items/set/%s_piece.svg" % name, set_piece_tile(name))
    write("ui/inventory_bar.svg", bar_panel())
    write("ui/inventory_slot.svg", bar_slot())
    write("ui/bar_arrow_up.svg", bar_arrow(True))
    write("ui/bar_arrow_down.svg", bar_arrow(False))


if __name__ == "__main__":
    main()
