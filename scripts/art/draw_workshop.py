#!/usr/bin/env python3
"""Writes the workshop's pictures (room 3) under assets/svg/workshop/: the room, each thing in the
room in each of its states, and each close-up. Run from anywhere; the files are written into the
tree this script sits in.

Palette: slate-blue walls, a worn concrete floor, orange and steel accents.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from room_pictures import INK, PictureSet, Svg, cabinet, chest, closeup_backdrop, dial_closeup, grain, rivets, shade, tint  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WALL1, WALL2, FLOOR, ORANGE, STEEL = "#3d4d5c", "#2a3642", "#5a5148", "#e07a2f", "#9aa7b0"
PLY, CANVAS, PAPER, IRON = "#c8a46e", "#8a6a3a", "#efe6d2", "#4a4f55"


def tin_box(s, x, y, w, h, state, sw=2):
    """A round-cornered steel tin with an orange label; open, its lid leans against it."""
    s.shadow(x + w / 2, y + h * 0.96, w * 0.42, h * 0.05)
    bx, by, bw, bh = x + w * 0.12, y + h * 0.36, w * 0.76, h * 0.58
    s.rect(bx, by, bw, bh, STEEL, sw=sw, rx=h * 0.08)
    if state == "closed":
        s.rect(bx - w * 0.03, by - h * 0.1, bw + w * 0.06, h * 0.14, tint(STEEL, 0.15), sw=sw, rx=h * 0.06)
        s.rect(bx + bw * 0.15, by + bh * 0.25, bw * 0.7, bh * 0.45, ORANGE, sw=sw * 0.6, rx=3)
        s.circle(bx + bw / 2, by + bh * 0.47, bh * 0.12, PAPER, sw=sw * 0.5)
        s.highlight(bx + 3, by - h * 0.08, bw * 0.5, h * 0.03, rx=1, opacity=0.3)
    else:
        s.poly([(x + w * 0.02, y + h * 0.9), (x + w * 0.04, y + h * 0.22), (x + w * 0.14, y + h * 0.22), (x + w * 0.12, y + h * 0.9)],
               tint(STEEL, 0.15), sw=sw * 0.75)
        s.rect(bx + bw * 0.06, by + bh * 0.06, bw * 0.88, bh * 0.8, shade(STEEL, 0.6), sw=sw * 0.6, rx=h * 0.05, lit=False)
        s.rect(bx + bw * 0.15, by + bh * 0.88, bw * 0.7, bh * 0.1, ORANGE, sw=sw * 0.5)


def shelf_unit(s, x, y, w, h, sw=2, jars=True):
    """A small open shelf unit on the wall: two boards between steel uprights, jars of screws on top."""
    s.shadow(x + w / 2, y + h * 0.99, w * 0.46, h * 0.03, opacity=0.2)
    s.rect(x + w * 0.04, y + h * 0.04, w * 0.92, h * 0.9, shade(WALL2, 0.25), sw=sw * 0.5, lit=False)
    for ux in (x + w * 0.02, x + w * 0.92):
        s.rect(ux, y, w * 0.06, h, STEEL, sw=sw * 0.75)
    for by in (y + h * 0.36, y + h * 0.92):
        s.rect(x, by, w, h * 0.08, PLY, sw=sw)
    if jars:
        for k, col in enumerate(("#c0a060", STEEL, ORANGE)):
            jx = x + w * (0.14 + k * 0.26)
            s.rect(jx, y + h * 0.12, w * 0.18, h * 0.24, "#cfe3ea", sw=sw * 0.6, rx=2, opacity=0.9)
            s.rect(jx - w * 0.01, y + h * 0.08, w * 0.2, h * 0.06, col, sw=sw * 0.6, rx=1)
            for d in range(3):
                s.circle(jx + w * (0.05 + d * 0.045), y + h * 0.3, w * 0.02, "#7a7060", sw=0, lit=False)


def paint_rack(s, x, y, w, h, sw=2):
    """A wall rack of two steel rails: paint tins on the upper rail, the lower one bare."""
    for ry in (y + h * 0.46, y + h * 0.94):
        s.rect(x, ry, w, h * 0.06, STEEL, sw=sw * 0.75)
        for bx in (x + w * 0.08, x + w * 0.88):
            s.rect(bx, ry + h * 0.06, w * 0.04, h * 0.04, shade(STEEL, 0.2), sw=sw * 0.5)
    for k, col in enumerate((ORANGE, "#3a7fc0", "#d8c040", "#b04848")):
        cx = x + w * (0.06 + k * 0.23)
        cw, ch = w * 0.19, h * 0.34
        s.rect(cx, y + h * 0.46 - ch, cw, ch, STEEL, sw=sw * 0.75, rx=2)
        s.rect(cx, y + h * 0.46 - ch * 0.72, cw, ch * 0.42, col, sw=sw * 0.5)
        s.path("M%.1f %.1f q%.1f %.1f %.1f 0" % (cx + cw * 0.2, y + h * 0.46 - ch, cw * 0.3, -ch * 0.35, cw * 0.6), stroke=INK, sw=sw * 0.5)
        s.path("M%.1f %.1f v%.1f" % (cx + cw * 0.3, y + h * 0.46 - ch, ch * 0.3), stroke=col, sw=sw * 1.2)  # a drip


def tool_bag(s, x, y, w, h, state, sw=2):
    """A canvas tool bag with two handles; its front pocket is shut, has its flap open, or is unzipped."""
    s.shadow(x + w / 2, y + h * 0.96, w * 0.48, h * 0.05)
    bx, by, bw, bh = x + w * 0.06, y + h * 0.3, w * 0.88, h * 0.64
    for hx in (0.3, 0.56):
        s.path("M%.1f %.1f q%.1f %.1f %.1f 0" % (x + w * hx, by, w * 0.07, -h * 0.34, w * 0.14), stroke=shade(CANVAS, 0.3), sw=sw * 2)
    s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (bx + bw * 0.06, by, bx + bw * 0.94, by, bx + bw, by + bh, bx, by + bh),
           fill=CANVAS, sw=sw, box=(bx, by, bw, bh))
    s.rect(bx + bw * 0.04, by + bh * 0.04, bw * 0.92, bh * 0.1, ORANGE, sw=sw * 0.5)
    px, py, pw, ph = bx + bw * 0.12, by + bh * 0.46, bw * 0.76, bh * 0.48
    if state == "shut":
        s.rect(px, py, pw, ph, tint(CANVAS, 0.1), sw=sw * 0.75, rx=3)
        s.path("M%.1f %.1f h%.1f v%.1f q%.1f %.1f %.1f 0 Z" % (px, py - ph * 0.2, pw, ph * 0.45, -pw / 2, ph * 0.3, -pw),
               fill=shade(CANVAS, 0.1), sw=sw * 0.75, box=(px, py - ph * 0.2, pw, ph * 0.6))
        s.circle(px + pw / 2, py + ph * 0.4, max(2, w * 0.025), STEEL, sw=sw * 0.5)
    elif state == "flap":
        # The flap is folded up: the pocket shows its two rows of teeth and no pull to open them.
        s.rect(px, py, pw, ph, tint(CANVAS, 0.1), sw=sw * 0.75, rx=3)
        s.path("M%.1f %.1f h%.1f v%.1f q%.1f %.1f %.1f 0 Z" % (px, py - ph * 0.75, pw, ph * 0.45, -pw / 2, -ph * 0.25, -pw),
               fill=shade(CANVAS, 0.1), sw=sw * 0.75, box=(px, py - ph * 0.9, pw, ph * 0.6))
        s.line(px + pw * 0.1, py + ph * 0.3, px + pw * 0.9, py + ph * 0.3, sw=sw * 1.5, stroke="#2a2a2a")
        s.line(px + pw * 0.1, py + ph * 0.3, px + pw * 0.9, py + ph * 0.3, sw=sw * 0.5, stroke=STEEL)
    else:
        s.rect(px, py, pw, ph, tint(CANVAS, 0.1), sw=sw * 0.75, rx=3)
        s.rect(px + pw * 0.06, py + ph * 0.12, pw * 0.88, ph * 0.76, "#2a2016", sw=sw * 0.6, rx=3, lit=False)
        s.line(px + pw * 0.06, py + ph * 0.12, px + pw * 0.94, py + ph * 0.12, sw=sw, stroke=STEEL)
        s.rect(px + pw * 0.9, py + ph * 0.06, pw * 0.06, ph * 0.2, STEEL, sw=sw * 0.5)  # the new zip pull


def note(s, x, y, w, h, state="pinned", sw=2):
    """A paper note: folded and pinned to the wall, or opened flat."""
    if state == "pinned":
        s.poly([(x + w * 0.14, y + h * 0.2), (x + w * 0.86, y + h * 0.16), (x + w * 0.9, y + h * 0.9), (x + w * 0.1, y + h * 0.94)], PAPER, sw=sw)
        s.poly([(x + w * 0.14, y + h * 0.2), (x + w * 0.86, y + h * 0.16), (x + w * 0.7, y + h * 0.46), (x + w * 0.3, y + h * 0.48)],
               shade(PAPER, 0.1), sw=sw * 0.75)
        for k in range(3):
            yy = y + h * (0.62 + k * 0.1)
            s.line(x + w * 0.24, yy, x + w * 0.76, yy - h * 0.01, sw=sw * 0.5, stroke="#8a8070")
        s.circle(x + w * 0.5, y + h * 0.16, max(3, w * 0.06), ORANGE, sw=sw * 0.75)
    else:
        s.rect(x, y, w, h, PAPER, sw=sw, rx=4)
        s.line(x + w / 2, y + 4, x + w / 2, y + h - 4, sw=sw * 0.5, stroke=shade(PAPER, 0.2))
        s.line(x + 4, y + h / 2, x + w - 4, y + h / 2, sw=sw * 0.5, stroke=shade(PAPER, 0.2))
        s.circle(x + w * 0.5, y + h * 0.06, max(3, w * 0.02), ORANGE, sw=sw * 0.75)


def steel_cabinet(s, x, y, w, h, coin, sw=2):
    """A steel cabinet on short legs; the dark gap underneath shows a coin's glint while it is there."""
    s.shadow(x + w / 2, y + h * 0.97, w * 0.5, h * 0.05)
    s.rect(x + w * 0.04, y + h * 0.62, w * 0.92, h * 0.34, "#151a1f", sw=0, lit=False)
    for lx in (x + w * 0.06, x + w * 0.86):
        s.rect(lx, y + h * 0.6, w * 0.08, h * 0.36, shade(STEEL, 0.3), sw=sw * 0.75)
    s.rect(x + w * 0.02, y, w * 0.96, h * 0.62, STEEL, sw=sw, rx=2)
    for k in range(2):
        dy = y + h * (0.05 + k * 0.28)
        s.rect(x + w * 0.08, dy, w * 0.84, h * 0.24, tint(STEEL, 0.1), sw=sw * 0.75)
        s.rect(x + w * 0.4, dy + h * 0.09, w * 0.2, h * 0.05, shade(STEEL, 0.35), sw=sw * 0.5, rx=1)
    if coin:
        cx, cy = x + w * 0.5, y + h * 0.86
        s.ellipse(cx, cy, w * 0.08, h * 0.04, "#c9a227", sw=sw * 0.5)
        s.add("ellipse", cx=cx, cy=cy, rx=w * 0.2, ry=h * 0.1, fill=s.rgrad("#f4d35e", "#f4d35e", cx, cy, w * 0.2, 0.35, 0))


def drain_grate(s, x, y, w, h, handle, sw=2):
    """An iron grate set in the floor, seen from above at a slant; a handle shows below while it is there."""
    pts = [(x + w * 0.1, y + h * 0.04), (x + w * 0.9, y + h * 0.04), (x + w, y + h * 0.96), (x, y + h * 0.96)]
    s.poly(pts, shade(FLOOR, 0.2), sw=sw)
    inner = [(x + w * 0.16, y + h * 0.14), (x + w * 0.84, y + h * 0.14), (x + w * 0.91, y + h * 0.86), (x + w * 0.09, y + h * 0.86)]
    s.poly(inner, "#0e1114", sw=sw * 0.75, lit=False)
    if handle:
        s.path("M%.1f %.1f L%.1f %.1f" % (x + w * 0.3, y + h * 0.6, x + w * 0.66, y + h * 0.44), stroke="#6a5a3a", sw=max(3, h * 0.08))
        s.circle(x + w * 0.68, y + h * 0.43, max(2, h * 0.06), "#8a7a5a", sw=sw * 0.5)
    n = 7
    for k in range(n + 1):
        t = k / n
        s.line(x + w * (0.16 + 0.68 * t) - w * 0.07 * (1 - 2 * t) * 0, y + h * 0.14, x + w * (0.09 + 0.82 * t), y + h * 0.86, sw=max(2, w * 0.025), stroke=IRON)
    s.line(inner[0][0] - w * 0.03, y + h * 0.5, inner[1][0] + w * 0.03, y + h * 0.5, sw=max(2, w * 0.025), stroke=IRON)
    s.poly(pts, "none", sw=sw, lit=False)


def star_box(s, x, y, w, h, state, sw=2):
    """A wooden box with a star-shaped slot on its lid; open, the lid stands up behind it."""
    s.shadow(x + w / 2, y + h * 0.96, w * 0.46, h * 0.05)
    bx, by, bw, bh = x + w * 0.08, y + h * 0.4, w * 0.84, h * 0.54
    if state == "shut":
        s.rect(bx, by, bw, bh, PLY, sw=sw, rx=3)
        if sw >= 3:
            grain(s, bx, by, bw, bh, PLY)
        s.poly([(bx, by), (bx + bw * 0.1, by - h * 0.2), (bx + bw * 0.9, by - h * 0.2), (bx + bw, by)], tint(PLY, 0.1), sw=sw)
        cx, cy, r = x + w / 2, by - h * 0.1, min(w, h) * 0.12
        import math
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.45
            pts.append((cx + rr * math.cos(a) * 1.4, cy + rr * math.sin(a) * 0.6))
        s.poly(pts, INK, sw=0, lit=False)
        s.poly(pts, "none", sw=sw * 0.75, stroke=ORANGE, lit=False)
        for k in (0.2, 0.8):
            s.rect(bx + bw * k - w * 0.03, by, w * 0.06, bh, ORANGE, sw=sw * 0.6)
    else:
        s.poly([(bx, by), (bx + bw * 0.08, by - h * 0.38), (bx + bw * 0.92, by - h * 0.38), (bx + bw, by)], tint(PLY, 0.05), sw=sw)
        s.rect(bx, by, bw, bh, PLY, sw=sw, rx=3)
        s.poly([(bx + bw * 0.04, by + bh * 0.04), (bx + bw * 0.96, by + bh * 0.04), (bx + bw * 0.92, by + bh * 0.82), (bx + bw * 0.08, by + bh * 0.82)],
               "#3a2a4a", sw=sw * 0.5, lit=False)
        for k in (0.2, 0.8):
            s.rect(bx + bw * k - w * 0.03, by + bh * 0.82, w * 0.06, bh * 0.18, ORANGE, sw=sw * 0.6)


def tool_chest(s, x, y, w, h, state, sw=2):
    """A red steel tool chest with a carrying handle; open, its lid stands up and the tray is empty."""
    red = "#c0392b"
    s.shadow(x + w / 2, y + h * 0.96, w * 0.48, h * 0.05)
    bx, by, bw, bh = x + w * 0.05, y + h * 0.4, w * 0.9, h * 0.54
    s.rect(bx, by, bw, bh, red, sw=sw, rx=3)
    s.rect(bx, by + bh * 0.5, bw, bh * 0.06, shade(red, 0.3), sw=sw * 0.5)
    if sw >= 3:
        rivets(s, bx, by + bh * 0.9, bw, 10)
    if state == "closed":
        s.rect(bx - w * 0.01, by - h * 0.12, bw + w * 0.02, h * 0.14, tint(red, 0.1), sw=sw, rx=3)
        s.path("M%.1f %.1f v%.1f h%.1f v%.1f" % (x + w * 0.34, by - h * 0.12, -h * 0.14, w * 0.32, h * 0.14), stroke=STEEL, sw=sw * 2)
        for k in (0.12, 0.88):
            s.rect(bx + bw * k - w * 0.04, by - h * 0.04, w * 0.08, h * 0.1, STEEL, sw=sw * 0.6, rx=1)
        s.highlight(bx + 4, by - h * 0.1, bw * 0.5, h * 0.03, rx=1, opacity=0.3)
    else:
        s.poly([(bx, by), (bx + w * 0.05, by - h * 0.36), (bx + bw - w * 0.05, by - h * 0.36), (bx + bw, by)], tint(red, 0.05), sw=sw)
        # The lid's inside, a shade darker, with the catch that holds it shut.
        s.poly([(bx + w * 0.06, by - h * 0.03), (bx + w * 0.09, by - h * 0.32), (bx + bw - w * 0.09, by - h * 0.32), (bx + bw - w * 0.06, by - h * 0.03)],
               shade(red, 0.3), sw=sw * 0.5)
        s.rect(x + w * 0.46, by - h * 0.1, w * 0.08, h * 0.06, STEEL, sw=sw * 0.5, rx=1)
        s.poly([(bx + bw * 0.04, by + bh * 0.04), (bx + bw * 0.96, by + bh * 0.04), (bx + bw * 0.92, by + bh * 0.46), (bx + bw * 0.08, by + bh * 0.46)],
               "#2a1412", sw=sw * 0.5, lit=False)
        for k in range(1, 3):
            s.line(bx + bw * k / 3, by + bh * 0.06, bx + bw * k / 3, by + bh * 0.44, sw=sw * 0.6, stroke=shade(red, 0.2))


def room():
    s = Svg(800, 480)
    fl = 320
    s.add("rect", x=0, y=0, width=800, height=fl, fill=s.grad(WALL1, WALL2, 0, 0, 0, fl))
    # Breeze-block courses on the wall.
    for row, yy in enumerate(range(20, fl, 34)):
        s.line(0, yy, 800, yy, sw=1, stroke=shade(WALL2, 0.3), opacity=0.5)
        for xx in range(-40 + (row % 2) * 40, 800, 80):
            s.line(xx, yy, xx, yy + 34, sw=1, stroke=shade(WALL2, 0.3), opacity=0.5)
    s.rect(154, 206, 576, 8, shade(STEEL, 0.2), sw=1.5)  # a steel skirting rail
    # The floor: concrete slabs with an oil stain under the bench.
    s.add("rect", x=0, y=fl, width=800, height=480 - fl, fill=s.grad(tint(FLOOR, 0.1), shade(FLOOR, 0.35), 0, fl, 0, 480))
    s.line(0, fl, 800, fl, sw=3, stroke=shade(FLOOR, 0.5))
    for k in range(-4, 14):
        s.line(400 + (k * 90 - 400) * 0.6, fl, 400 + (k * 90 - 400) * 1.4, 480, sw=1.5, stroke=shade(FLOOR, 0.3), opacity=0.6)
    s.line(0, 380, 800, 380, sw=1.5, stroke=shade(FLOOR, 0.3), opacity=0.6)
    s.ellipse(640, 420, 60, 14, "#000000", sw=0, opacity=0.2, lit=False)
    # The shelf the tin box stands on.
    s.rect(300, 186, 140, 8, PLY, sw=2)
    for bx in (316, 414):
        s.poly([(bx, 194), (bx + 10, 194), (bx, 210)], STEEL, sw=1.5)
    # A high window of wired glass with cold daylight.
    s.rect(150, 22, 130, 40, STEEL, sw=3)
    s.add("rect", x=156, y=28, width=118, height=28, fill=s.grad("#d8ecf4", "#8fb0c4", 156, 28, 156, 56))
    for xx in range(170, 274, 16):
        s.line(xx, 28, xx, 56, sw=1, stroke=STEEL, opacity=0.6)
    s.add("polygon", points="156,62 274,62 360,300 60,300", fill="#d8ecf4", opacity=0.06)
    # A strip light on the ceiling.
    s.rect(520, 60, 150, 10, "#f4f8fb", sw=2, rx=4)
    s.add("ellipse", cx=595, cy=90, rx=220, ry=120, fill=s.rgrad("#f4f8fb", "#f4f8fb", 595, 90, 220, 0.12, 0))
    # The workbench the cupboard stands on, with a vice at its end and a shelf below.
    s.shadow(665, 436, 70, 8)
    s.rect(596, 286, 132, 16, PLY, sw=2)
    for lx in (604, 706):
        s.rect(lx, 302, 14, 134, shade(STEEL, 0.2), sw=2)
    s.rect(604, 372, 116, 8, shade(PLY, 0.2), sw=1.5)
    s.rect(716, 270, 22, 16, "#3a7fc0", sw=1.5)
    s.rect(722, 260, 10, 12, STEEL, sw=1.5)
    # A bucket on the bench's lower shelf.
    s.shadow(676, 372, 26, 4)
    s.path("M652 336 L700 336 L694 372 L658 372 Z", fill=STEEL, sw=2, box=(652, 336, 48, 36))
    s.ellipse(676, 336, 24, 5, shade(STEEL, 0.4), sw=1.5)
    s.add("rect", x=0, y=0, width=800, height=480, fill=s.rgrad("#000000", "#000000", 420, 260, 520, 0, 0.4))
    return s


# The hotspots' places in the room (stage units).
LAYOUT = {
    "m1": (310, 96, 120, 90), "m2": (170, 92, 120, 90), "m3": (590, 92, 120, 90), "m4": (320, 345, 120, 90),
    "m5": (170, 228, 120, 90), "m6": (455, 96, 90, 80), "m7": (450, 228, 120, 90), "m8": (600, 196, 120, 90),
    "m9": (180, 360, 112, 64), "m10": (310, 228, 120, 90), "m11": (470, 345, 120, 90),
}
STEELBLUE = "#4c6b8a"


def write_all(root=ROOT):
    p = PictureSet(root, "workshop", WALL1, WALL2, FLOOR)
    p.save("room", room())
    bd = Svg(570, 396)
    closeup_backdrop(bd, WALL1, WALL2, FLOOR, STEEL)
    p.save("closeup", bd)

    # In the room.
    for st in ("closed", "open"):
        p.look("tin_box_" + st, 120, 90, tin_box, st)
        p.look("tool_chest_" + st, 120, 90, tool_chest, st)
    p.look("shelf", 120, 90, shelf_unit)
    p.look("paint_rack", 120, 90, paint_rack)
    for st in ("shut", "open"):
        p.look("tool_bag_" + st, 120, 90, tool_bag, st)
        p.look("star_box_" + st, 120, 90, star_box, st)
    for st in ("locked", "open"):
        p.look("chest_" + st, 120, 90, chest, st, body=STEEL, band=ORANGE, wood=False)
        p.look("cupboard_" + st, 120, 90, cabinet, st, body=STEELBLUE, feet=shade(STEEL, 0.3), wood=False)
    p.look("note", 90, 80, note)
    p.look("cabinet_coin", 120, 90, steel_cabinet, True)
    p.look("cabinet", 120, 90, steel_cabinet, False)
    p.look("drain_grate", 112, 64, drain_grate, False)

    # Close up, each 420 x 300; the dial locks' faces 500 x 390.
    cu = (420, 300)
    for st in ("closed", "open"):
        p.closeup("tin_box_" + st, cu, tin_box, (70, 30, 280, 250), st, top=240)
        p.closeup("tool_chest_" + st, cu, tool_chest, (40, 20, 340, 270), st, top=240)
    p.closeup("shelf", cu, shelf_unit, (30, -40, 360, 300), top=296)
    p.closeup("paint_rack", cu, paint_rack, (30, 10, 360, 240), top=280)
    for st in ("shut", "flap", "open"):
        p.closeup("tool_bag_" + st, cu, tool_bag, (40, 0, 340, 300), st, top=260)
    for st in ("shut", "open"):
        p.closeup("star_box_" + st, cu, star_box, (40, 10, 340, 280), st, top=240)
    for st in ("locked", "open"):
        p.closeup("chest_" + st, cu, chest, (30, 10, 360, 280), st, top=240, lock_at=0.5, body=STEEL, band=ORANGE, wood=False)
        p.closeup("cupboard_" + st, cu, cabinet, (40, 10, 340, 290), st, top=290, lock_at=0.72, body=STEELBLUE, feet=shade(STEEL, 0.3), wood=False)
    p.closeup("note_folded", cu, note, (120, 40, 180, 200), "pinned", top=300)
    p.closeup("note_open", cu, note, (20, 20, 380, 260), "open", top=300)
    p.closeup("cabinet_coin", cu, steel_cabinet, (20, -150, 380, 420), True, top=250)
    p.closeup("cabinet", cu, steel_cabinet, (20, -150, 380, 420), False, top=250)
    p.closeup("drain_grate_handle", cu, drain_grate, (30, 40, 360, 240), True, top=0)
    p.closeup("drain_grate", cu, drain_grate, (30, 40, 360, 240), False, top=0)
    for key, back, face in (("chest_dials", STEEL, ORANGE), ("cupboard_dials", STEELBLUE, STEEL)):
        s = Svg(500, 390)
        # The kept words "dial lock: tap a dial to turn it" stand across the middle, just above the plate.
        dial_closeup(s, [(142, 240, 56, 64), (222, 240, 56, 64), (302, 240, 56, 64)], back, face, margin=24)
        p.save("closeup_" + key, s)
    p.controls((160, 60), (76, 48), STEEL)
    return p.keys


if __name__ == "__main__":
    for k in sorted(write_all()):
        print(k)
