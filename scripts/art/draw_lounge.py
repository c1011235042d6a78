#!/usr/bin/env python3
"""Writes the lounge's pictures (room 2) under assets/svg/lounge/: the room, each thing in the room
in each of its states, and each close-up. Run from anywhere; the files are written into the tree
this script sits in.

Palette: plum walls, warm wooden floor, rose and teal accents.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from room_pictures import INK, PictureSet, Svg, backdrop_surface, cabinet, chest, closeup_backdrop, dial_closeup, rivets, shade, tint  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WALL1, WALL2, FLOOR, ROSE, TEAL = "#5b3a55", "#3f2740", "#7a5a45", "#d98c9a", "#3a8f8a"
WOOD, DARKWOOD, BRASS, PAPER, GLASS = "#8a5a3c", "#5e3b28", "#c9a227", "#efe6d2", "#bfe3f0"


# ---- the things, each drawn into a box (x, y, w, h); sw is the outline width ----

def gift_box(s, x, y, w, h, state, sw=2):
    bx, by, bw, bh = x + w * 0.1, y + h * 0.38, w * 0.8, h * 0.58
    s.shadow(x + w / 2, y + h * 0.97, w * 0.45, h * 0.05)
    if state == "closed":
        s.rect(bx, by, bw, bh, ROSE, sw=sw)
        if sw >= 3:  # close up, the wrapping paper shows its dots
            for i in range(6):
                for j in range(3):
                    s.circle(bx + bw * (0.08 + i * 0.17), by + bh * (0.2 + j * 0.3), 4, tint(ROSE, 0.45), sw=0, lit=False)
        s.rect(bx + bw * 0.44, by, bw * 0.12, bh, TEAL, sw=sw * 0.75)
        s.rect(bx - w * 0.04, by - h * 0.14, bw + w * 0.08, h * 0.16, tint(ROSE, 0.1), sw=sw)
        s.rect(bx + bw * 0.44, by - h * 0.14, bw * 0.12, h * 0.16, TEAL, sw=sw * 0.75)
        cx, cy = x + w / 2, by - h * 0.14
        s.ellipse(cx - w * 0.12, cy - h * 0.08, w * 0.12, h * 0.08, TEAL, sw=sw * 0.75)
        s.ellipse(cx + w * 0.12, cy - h * 0.08, w * 0.12, h * 0.08, TEAL, sw=sw * 0.75)
        s.circle(cx, cy - h * 0.03, w * 0.04, shade(TEAL, 0.2), sw=sw * 0.75)
        s.highlight(bx + 4, by + 4, bw * 0.3, bh * 0.12, opacity=0.2)
    else:
        # The lid lies tilted against the box's left; the box stands open, seen from a little above.
        s.poly([(x + w * 0.02, y + h * 0.5), (x + w * 0.14, y + h * 0.2), (x + w * 0.26, y + h * 0.26), (x + w * 0.14, y + h * 0.58)],
               tint(ROSE, 0.1), sw=sw)
        s.line(x + w * 0.08, y + h * 0.35, x + w * 0.2, y + h * 0.4, sw=sw * 1.5, stroke=TEAL)
        s.poly([(bx, by), (bx + bw, by), (bx + bw, by + bh), (bx, by + bh)], ROSE, sw=sw)
        s.poly([(bx + bw * 0.06, by + bh * 0.06), (bx + bw * 0.94, by + bh * 0.06), (bx + bw * 0.9, by + bh * 0.8), (bx + bw * 0.1, by + bh * 0.8)],
               shade(ROSE, 0.55), sw=sw * 0.75)
        s.poly([(bx + bw * 0.1, by + bh * 0.55), (bx + bw * 0.3, by + bh * 0.35), (bx + bw * 0.5, by + bh * 0.5), (bx + bw * 0.75, by + bh * 0.32), (bx + bw * 0.9, by + bh * 0.5), (bx + bw * 0.9, by + bh * 0.8), (bx + bw * 0.1, by + bh * 0.8)],
               "#f4e8ee", sw=sw * 0.5, opacity=0.8)
        s.rect(bx + bw * 0.44, by + bh * 0.8, bw * 0.12, bh * 0.2, TEAL, sw=sw * 0.75)


def side_table(s, x, y, w, h, state="closed", sw=2, detail=False):
    """A small side table with one drawer; open, the drawer is pulled out towards the viewer."""
    s.shadow(x + w / 2, y + h * 0.97, w * 0.48, h * 0.05)
    top = y + h * 0.08
    s.rect(x + w * 0.02, top, w * 0.96, h * 0.1, tint(WOOD, 0.1), sw=sw, rx=2)
    s.rect(x + w * 0.08, top + h * 0.1, w * 0.84, h * 0.42, WOOD, sw=sw)
    for lx in (x + w * 0.1, x + w * 0.82):
        s.rect(lx, top + h * 0.52, w * 0.08, h * 0.38, DARKWOOD, sw=sw)
    dx, dy, dw, dh = x + w * 0.16, top + h * 0.16, w * 0.68, h * 0.3
    if state == "closed":
        s.rect(dx, dy, dw, dh, tint(WOOD, 0.05), sw=sw * 0.75)
        s.circle(dx + dw / 2, dy + dh / 2, max(3, w * 0.035), BRASS, sw=sw * 0.75)
    else:
        out = dh * (0.7 if state == "half" else 1.6)
        s.rect(dx, dy, dw, dh, "#2a1a14", sw=sw * 0.75, lit=False)
        s.poly([(dx - dw * 0.06, dy + out * 0.1), (dx + dw * 1.06, dy + out * 0.1), (dx + dw * 1.1, dy + dh + out), (dx - dw * 0.1, dy + dh + out)],
               shade(WOOD, 0.45), sw=sw * 0.75)
        s.rect(dx - dw * 0.1, dy + dh + out, dw * 1.2, dh * 0.5, tint(WOOD, 0.05), sw=sw * 0.75)
        s.circle(dx + dw / 2, dy + dh * 1.25 + out, max(3, w * 0.035), BRASS, sw=sw * 0.75)


def sofa(s, x, y, w, h, sw=2):
    s.shadow(x + w / 2, y + h * 0.96, w * 0.5, h * 0.06)
    s.rect(x + w * 0.08, y + h * 0.05, w * 0.84, h * 0.5, TEAL, sw=sw, rx=h * 0.12)
    s.rect(x + w * 0.12, y + h * 0.42, w * 0.37, h * 0.26, tint(TEAL, 0.15), sw=sw, rx=h * 0.08)
    s.rect(x + w * 0.51, y + h * 0.42, w * 0.37, h * 0.26, tint(TEAL, 0.15), sw=sw, rx=h * 0.08)
    s.rect(x + w * 0.08, y + h * 0.62, w * 0.84, h * 0.24, shade(TEAL, 0.15), sw=sw, rx=4)
    for ax in (x, x + w * 0.86):
        s.rect(ax, y + h * 0.3, w * 0.14, h * 0.56, tint(TEAL, 0.05), sw=sw, rx=h * 0.08)
    for lx in (x + w * 0.06, x + w * 0.9):
        s.rect(lx, y + h * 0.86, w * 0.04, h * 0.1, DARKWOOD, sw=sw * 0.75)
    s.ellipse(x + w * 0.3, y + h * 0.3, w * 0.08, h * 0.12, ROSE, sw=sw)  # a rose cushion
    s.highlight(x + w * 0.14, y + h * 0.1, w * 0.5, h * 0.06, rx=3, opacity=0.2)


def display_case(s, x, y, w, h, state, sw=2, key_at=(0.88, 0.5)):
    """A glass case hung on the wall: a wooden frame, a glass door with a diamond-shaped keyhole."""
    s.rect(x + w * 0.04, y + h * 0.04, w * 0.92, h * 0.92, DARKWOOD, sw=sw, rx=3)
    ix, iy, iw, ih = x + w * 0.12, y + h * 0.12, w * 0.76, h * 0.76
    s.rect(ix, iy, iw, ih, shade(WALL2, 0.3), sw=sw * 0.75)
    s.rect(ix, iy + ih * 0.85, iw, ih * 0.06, tint(WOOD, 0.1), sw=sw * 0.5)  # the inner shelf
    if state == "locked":
        s.rect(ix, iy, iw, ih, GLASS, sw=sw * 0.75, opacity=0.35, lit=False)
        s.line(ix + iw * 0.1, iy + ih * 0.5, ix + iw * 0.4, iy + ih * 0.1, sw=sw * 1.5, stroke="#ffffff", opacity=0.35)
        s.line(ix + iw * 0.3, iy + ih * 0.8, ix + iw * 0.7, iy + ih * 0.2, sw=sw, stroke="#ffffff", opacity=0.25)
        cx, cy, r = ix + iw * key_at[0], iy + ih * key_at[1], max(5, w * 0.06)
        s.poly([(cx, cy - r * 1.4), (cx + r, cy), (cx, cy + r * 1.4), (cx - r, cy)], BRASS, sw=sw * 0.75)
        s.poly([(cx, cy - r * 0.7), (cx + r * 0.5, cy), (cx, cy + r * 0.7), (cx - r * 0.5, cy)], INK, sw=0, lit=False)
    else:
        # The glass door swung open to the left, seen edge-on.
        s.poly([(x + w * 0.04, y + h * 0.08), (x - w * 0.02, y + h * 0.16), (x - w * 0.02, y + h * 0.84), (x + w * 0.04, y + h * 0.92)],
               GLASS, sw=sw * 0.75, opacity=0.6)


def battery_case(s, x, y, w, h, state, sw=2):
    """A small screwed-shut plastic case for batteries; open, its lid lies beside it."""
    s.shadow(x + w / 2, y + h * 0.95, w * 0.45, h * 0.06)
    bx, by, bw, bh = x + w * 0.12, y + h * 0.3, w * 0.76, h * 0.62
    s.rect(bx, by, bw, bh, "#6f8f5a", sw=sw, rx=h * 0.08)
    if state == "shut":
        s.rect(bx + bw * 0.06, by + bh * 0.1, bw * 0.88, bh * 0.8, tint("#6f8f5a", 0.15), sw=sw * 0.75, rx=h * 0.05)
        for sx in (bx + bw * 0.14, bx + bw * 0.86):
            for sy in (by + bh * 0.22, by + bh * 0.78):
                s.circle(sx, sy, max(2.5, w * 0.025), "#9aa7b0", sw=sw * 0.5)
                s.line(sx - 2, sy, sx + 2, sy, sw=1)
        # A battery sign on the lid: a cell with its plus and minus ends.
        cx, cy = bx + bw / 2, by + bh / 2
        s.rect(cx - bw * 0.22, cy - bh * 0.16, bw * 0.4, bh * 0.32, "#e6d15a", sw=sw * 0.6, rx=2)
        s.rect(cx + bw * 0.18, cy - bh * 0.07, bw * 0.05, bh * 0.14, "#9aa7b0", sw=sw * 0.5)
        s.line(cx + bw * 0.04, cy, cx + bw * 0.12, cy, sw=sw * 0.6)
        s.line(cx + bw * 0.08, cy - bh * 0.06, cx + bw * 0.08, cy + bh * 0.06, sw=sw * 0.6)
        s.line(cx - bw * 0.16, cy, cx - bw * 0.08, cy, sw=sw * 0.6)
    else:
        s.rect(bx + bw * 0.08, by + bh * 0.12, bw * 0.84, bh * 0.76, "#23301d", sw=sw * 0.75, lit=False)
        for k in range(3):
            s.line(bx + bw * (0.25 + k * 0.25), by + bh * 0.16, bx + bw * (0.25 + k * 0.25), by + bh * 0.84, sw=sw * 0.5, stroke="#9aa7b0")
        s.poly([(x + w * 0.04, y + h * 0.28), (x + w * 0.6, y + h * 0.06), (x + w * 0.66, y + h * 0.16), (x + w * 0.1, y + h * 0.38)],
               tint("#6f8f5a", 0.15), sw=sw * 0.75)


def tv(s, x, y, w, h, on, sw=2, foot=True):
    """A flat TV on a short foot: dark glass when off, a blue glow when it shows its numbers."""
    if foot:
        s.shadow(x + w / 2, y + h * 0.97, w * 0.3, h * 0.04)
        s.rect(x + w * 0.42, y + h * 0.8, w * 0.16, h * 0.12, "#2a2a30", sw=sw * 0.75)
        s.rect(x + w * 0.3, y + h * 0.9, w * 0.4, h * 0.06, "#2a2a30", sw=sw * 0.75, rx=2)
    fh = 0.8 if foot else 0.96
    s.rect(x + w * 0.02, y + h * 0.02, w * 0.96, h * fh, "#2a2a30", sw=sw, rx=4)
    sx, sy, sw2, sh = x + w * 0.07, y + h * 0.08, w * 0.86, h * (fh - 0.14)
    if on:
        s.add("rect", x=sx, y=sy, width=sw2, height=sh, fill=s.grad("#4aa3e8", "#15508f", sx, sy, sx + sw2 * 0.5, sy + sh))
        s.add("rect", x=sx, y=sy, width=sw2, height=sh, fill=s.rgrad("#ffffff", "#ffffff", sx + sw2 / 2, sy + sh / 2, sw2 * 0.55, 0.25, 0))
    else:
        s.add("rect", x=sx, y=sy, width=sw2, height=sh, fill=s.grad("#3a3f48", "#0d0f12", sx, sy, sx + sw2 * 0.5, sy + sh))
        s.poly([(sx + sw2 * 0.08, sy + sh * 0.9), (sx + sw2 * 0.35, sy + sh * 0.08), (sx + sw2 * 0.5, sy + sh * 0.08), (sx + sw2 * 0.23, sy + sh * 0.9)],
               "#ffffff", sw=0, opacity=0.08, lit=False)
    s.circle(x + w * 0.92, y + h * (fh - 0.03), max(1.5, w * 0.012), "#e05050" if not on else "#6fdc6f", sw=0, lit=False)


def bookshelf(s, x, y, w, h, sw=2, shelves=4):
    s.shadow(x + w / 2, y + h * 0.985, w * 0.5, h * 0.025)
    s.rect(x, y, w, h * 0.97, WOOD, sw=sw)
    s.rect(x + w * 0.06, y + h * 0.03, w * 0.88, h * 0.91, shade(DARKWOOD, 0.3), sw=sw * 0.75, lit=False)
    colours = [ROSE, TEAL, "#c9a227", "#8c5a8a", "#efe6d2", "#b5523b", "#4c6b8a"]
    sh = h * 0.91 / shelves
    for k in range(shelves):
        base = y + h * 0.03 + sh * (k + 1)
        s.rect(x + w * 0.04, base - sh * 0.08, w * 0.92, sh * 0.08, tint(WOOD, 0.1), sw=sw * 0.75)
        if k == shelves - 1:
            continue  # the bottom shelf is left for what lies on it
        bx = x + w * 0.1
        i = k * 3
        while bx < x + w * 0.86:
            bw = w * (0.06 + 0.03 * ((i * 7) % 3))
            bh = sh * (0.62 + 0.08 * ((i * 5) % 3))
            if bx + bw > x + w * 0.9:
                break
            if i % 5 == 4:
                s.poly([(bx, base - sh * 0.08), (bx + bw, base - sh * 0.08), (bx + bw + bh * 0.4, base - sh * 0.08 - bh * 0.9), (bx + bh * 0.4, base - sh * 0.08 - bh * 0.9)],
                       colours[i % len(colours)], sw=sw * 0.6)
                bx += bw + bh * 0.45
            else:
                s.rect(bx, base - sh * 0.08 - bh, bw, bh, colours[i % len(colours)], sw=sw * 0.6)
                s.line(bx + bw * 0.2, base - sh * 0.08 - bh * 0.8, bx + bw * 0.8, base - sh * 0.08 - bh * 0.8, sw=1, stroke=PAPER, opacity=0.6)
                bx += bw
            i += 1


def money_box(s, x, y, w, h, state, sw=2):
    """A red tin cash box with a key slot; open, the lid stands up and the tray is seen inside."""
    s.shadow(x + w / 2, y + h * 0.95, w * 0.46, h * 0.06)
    red = "#b5343a"
    bx, by, bw, bh = x + w * 0.08, y + h * 0.42, w * 0.84, h * 0.5
    if state == "shut":
        s.rect(bx, by, bw, bh, red, sw=sw, rx=3)
        s.rect(bx - w * 0.02, by - h * 0.14, bw + w * 0.04, h * 0.16, tint(red, 0.1), sw=sw, rx=3)
        s.rect(x + w * 0.4, by - h * 0.2, w * 0.2, h * 0.07, "#9aa7b0", sw=sw * 0.75, rx=2)  # the handle
        if sw >= 3:
            rivets(s, bx, by + bh * 0.9, bw, 9)
        cx, cy = x + w / 2, by + bh * 0.35
        s.circle(cx, cy, max(3, w * 0.05), BRASS, sw=sw * 0.75)
        s.rect(cx - w * 0.008, cy - h * 0.02, w * 0.016 + 1, h * 0.06, INK, sw=0, lit=False)
        s.highlight(bx + 3, by + 3, bw * 0.4, bh * 0.1, opacity=0.2)
    else:
        s.poly([(bx - w * 0.02, by), (bx + w * 0.04, by - h * 0.4), (bx + bw - w * 0.04, by - h * 0.4), (bx + bw + w * 0.02, by)],
               tint(red, 0.05), sw=sw)
        s.poly([(bx + w * 0.05, by - h * 0.04), (bx + w * 0.09, by - h * 0.34), (bx + bw - w * 0.09, by - h * 0.34), (bx + bw - w * 0.05, by - h * 0.04)],
               shade(red, 0.25), sw=sw * 0.5)
        s.rect(bx, by, bw, bh, red, sw=sw, rx=3)
        s.poly([(bx + bw * 0.05, by + bh * 0.02), (bx + bw * 0.95, by + bh * 0.02), (bx + bw * 0.9, by + bh * 0.7), (bx + bw * 0.1, by + bh * 0.7)],
               "#3a1416", sw=sw * 0.5, lit=False)
        for k in range(1, 4):
            s.line(bx + bw * (0.1 + k * 0.2), by + bh * 0.05, bx + bw * (0.1 + k * 0.2), by + bh * 0.66, sw=sw * 0.5, stroke=shade(red, 0.3))


def vase(s, x, y, w, h, sw=2, flowers=True):
    s.shadow(x + w / 2, y + h * 0.97, w * 0.3, h * 0.04)
    cx = x + w / 2
    if flowers:
        for k, (dx, top, col) in enumerate(((-0.2, 0.08, ROSE), (0.05, 0.02, "#f4d35e"), (0.22, 0.12, ROSE))):
            s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx, y + h * 0.5, cx + w * dx * 0.5, y + h * 0.3, cx + w * dx, y + h * (top + 0.1)),
                   stroke="#4f8a3a", sw=sw * 0.75)
            fx, fy = cx + w * dx, y + h * (top + 0.08)
            for a, b in ((-1, 0), (1, 0), (0, -1), (0, 1)):
                s.circle(fx + a * w * 0.06, fy + b * w * 0.06, w * 0.06, col, sw=sw * 0.5)
            s.circle(fx, fy, w * 0.04, "#f4d35e" if col != "#f4d35e" else "#b5523b", sw=sw * 0.5)
    s.path("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f L%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z" % (
        cx - w * 0.12, y + h * 0.42, cx - w * 0.05, y + h * 0.55, cx - w * 0.38, y + h * 0.7, cx - w * 0.2, y + h * 0.96,
        cx + w * 0.2, y + h * 0.96, cx + w * 0.38, y + h * 0.7, cx + w * 0.05, y + h * 0.55, cx + w * 0.12, y + h * 0.42),
        fill=TEAL, sw=sw, box=(cx - w * 0.3, y + h * 0.42, w * 0.6, h * 0.54))
    s.ellipse(cx, y + h * 0.42, w * 0.12, h * 0.025, shade(TEAL, 0.4), sw=sw * 0.75)
    s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx - w * 0.16, y + h * 0.66, cx - w * 0.22, y + h * 0.8, cx - w * 0.12, y + h * 0.9),
           stroke="#ffffff", sw=sw, opacity=0.3)


# ---- the room ----

def room(layout):
    s = Svg(800, 480)
    fl = 300  # where the back wall meets the floor
    s.add("rect", x=0, y=0, width=800, height=fl, fill=s.grad(WALL1, WALL2, 0, 0, 0, fl))
    # Wallpaper stripes and a dado rail.
    for k in range(0, 800, 40):
        s.add("rect", x=k, y=0, width=14, height=fl - 60, fill=tint(WALL1, 0.08), opacity=0.35)
    s.add("rect", x=0, y=fl - 62, width=800, height=8, fill=s.grad(tint(ROSE, 0.1), shade(ROSE, 0.4), 0, fl - 62, 0, fl - 54))
    s.add("rect", x=0, y=fl - 54, width=800, height=54, fill=s.grad(shade(WALL1, 0.15), shade(WALL2, 0.35), 0, fl - 54, 0, fl))
    s.add("rect", x=0, y=fl - 10, width=800, height=10, fill=shade(WOOD, 0.3))
    # The floor: boards running towards the viewer.
    s.add("rect", x=0, y=fl, width=800, height=480 - fl, fill=s.grad(tint(FLOOR, 0.1), shade(FLOOR, 0.35), 0, fl, 0, 480))
    for k in range(-6, 16):
        x0 = 400 + (k * 60 - 400) * 0.55
        s.line(x0, fl, 400 + (k * 60 - 400) * 1.3, 480, sw=1.5, stroke=shade(FLOOR, 0.35), opacity=0.6)
    for yy in (330, 372, 425):
        s.line(0, yy, 800, yy, sw=1, stroke=shade(FLOOR, 0.3), opacity=0.4)
    # A rose rug in front of the sofa.
    s.ellipse(455, 395, 190, 48, ROSE, sw=2, opacity=0.85)
    s.ellipse(455, 395, 160, 36, "none", sw=2, stroke=tint(ROSE, 0.4), lit=False, opacity=0.8)
    # The window with its curtains, the evening light falling in.
    wx, wy, ww, wh = 300, 72, 120, 118
    s.rect(wx - 8, wy - 8, ww + 16, wh + 16, PAPER, sw=3)
    s.add("rect", x=wx, y=wy, width=ww, height=wh, fill=s.grad("#f3c6a5", "#7a5a8a", wx, wy, wx, wy + wh))
    s.circle(wx + 82, wy + 78, 14, "#f9e0b0", sw=0, opacity=0.8)
    s.line(wx + ww / 2, wy, wx + ww / 2, wy + wh, sw=3, stroke=PAPER)
    s.line(wx, wy + wh / 2, wx + ww, wy + wh / 2, sw=3, stroke=PAPER)
    s.rect(wx - 14, wy + wh + 6, ww + 28, 10, tint(PAPER, 0.1), sw=2)
    for cx, d in ((wx - 26, 1), (wx + ww + 26, -1)):
        s.path("M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (cx - 14, wy - 14, cx + d * 10, wy + 60, cx - 10 * d, wy + wh + 4,
                                                           cx + 16 * d, wy + wh + 4, cx + d * 24, wy + 60, cx + 16, wy - 14),
               fill=ROSE, sw=2, box=(cx - 16, wy - 14, 40, wh + 18))
    s.rect(wx - 50, wy - 20, ww + 100, 7, BRASS, sw=1.5, rx=3)
    s.add("polygon", points="%d,%d %d,%d %d,%d %d,%d" % (wx, wy + wh + 16, wx + ww, wy + wh + 16, wx + ww + 70, fl + 60, wx - 70, fl + 60),
          fill="#f9e0b0", opacity=0.08)
    # The door on the left wall, ajar with a little light.
    s.rect(92, 96, 70, 200, DARKWOOD, sw=3)
    s.rect(98, 102, 58, 194, WOOD, sw=2)
    s.rect(104, 112, 46, 70, tint(WOOD, 0.05), sw=1.5)
    s.rect(104, 196, 46, 88, tint(WOOD, 0.05), sw=1.5)
    s.circle(146, 196, 4, BRASS, sw=1.5)
    # Lamplight from the upper left (the lamp itself is above the view).
    s.add("ellipse", cx=240, cy=70, rx=190, ry=120, fill=s.rgrad("#f9e0b0", "#f9e0b0", 240, 70, 190, 0.22, 0))
    # Picture frame over the cabinet's left.
    s.rect(640, 66, 70, 46, BRASS, sw=2)
    s.add("rect", x=646, y=72, width=58, height=34, fill=s.grad(tint(TEAL, 0.3), shade(TEAL, 0.3), 646, 72, 646, 106))
    s.path("M648 104 L664 86 L676 98 L688 84 L702 104 Z", fill="#4f8a3a", sw=1)
    # Soft shadows where each standing thing meets the floor are part of the things.
    s.add("rect", x=0, y=0, width=800, height=480, fill=s.rgrad("#000000", "#000000", 400, 250, 520, 0, 0.35))
    return s


def drawer_closeup(s, state):
    """The side table from close by: its drawer shut, half out, or pulled out with its tray seen."""
    backdrop_surface(s, WALL1, WALL2, FLOOR, 285)
    s.rect(30, 36, 340, 26, tint(WOOD, 0.1), sw=3, rx=4)
    s.rect(44, 62, 312, 220, WOOD, sw=3)
    s.highlight(52, 68, 200, 8, rx=4)
    if state == "closed":
        s.rect(70, 160, 260, 100, tint(WOOD, 0.05), sw=2)
        s.rect(82, 172, 236, 76, WOOD, sw=1.5)
        s.ellipse(200, 228, 24, 12, BRASS, sw=2)
        s.highlight(190, 221, 14, 4, rx=2, opacity=0.35)
        return
    s.rect(70, 160, 260, 100, "#1c120e", sw=2, lit=False)
    drop = 16 if state == "half" else 40
    s.poly([(62, 170 + drop * 0.2), (338, 170 + drop * 0.2), (352, 252 + drop), (48, 252 + drop)], shade(WOOD, 0.5), sw=2)
    s.poly([(72, 178 + drop * 0.2), (328, 178 + drop * 0.2), (338, 248 + drop), (62, 248 + drop)], "#d8c8a8", sw=1.5)
    s.rect(44, 252 + drop, 312, 50, tint(WOOD, 0.05), sw=2)
    s.ellipse(200, 276 + drop, 24, 10, BRASS, sw=2)


# The hotspots' places in the room (stage units): a thing that stands on the floor stands on it.
LAYOUT = {
    "m1": (170, 350, 120, 90), "m2": (300, 232, 96, 78), "m3": (420, 212, 172, 108), "m4": (450, 92, 120, 90),
    "m5": (600, 345, 120, 90), "m6": (600, 120, 120, 90), "m7": (170, 106, 110, 194), "m8": (600, 215, 120, 90),
    "m9": (318, 362, 96, 70), "m10": (440, 345, 120, 90), "m11": (330, 132, 60, 64),
}


def write_all(root=ROOT):
    p = PictureSet(root, "lounge", WALL1, WALL2, FLOOR)
    p.save("room", room(LAYOUT))
    bd = Svg(570, 396)
    closeup_backdrop(bd, WALL1, WALL2, FLOOR, ROSE)
    p.save("closeup", bd)

    # In the room.
    for st in ("closed", "open"):
        p.look("gift_box_" + st, 120, 90, gift_box, st)
    p.look("side_table", 96, 78, side_table)
    p.look("sofa", 172, 108, sofa)
    for st in ("locked", "open"):
        p.look("display_case_" + st, 120, 90, display_case, st)
        p.look("cabinet_" + st, 120, 90, cabinet, st)
        p.look("chest_" + st, 120, 90, chest, st)
    for st in ("shut", "open"):
        p.look("battery_case_" + st, 120, 90, battery_case, st)
    p.look("money_box", 96, 70, money_box, "shut")
    p.look("tv_off", 120, 90, tv, False)
    p.look("tv_on", 120, 90, tv, True)
    p.look("bookshelf", 110, 194, bookshelf)
    p.look("vase", 60, 64, vase)

    # Close up, each 400 x 300.
    cu = (400, 300)
    for st in ("closed", "open"):
        p.closeup("gift_box_" + st, cu, gift_box, (70, 40, 260, 250), st, top=210)
    for st in ("closed", "half", "open"):
        s = Svg(*cu)
        drawer_closeup(s, st)
        p.save("closeup_drawer_" + st, s)
    p.closeup("sofa", cu, sofa, (-30, 20, 460, 300), top=280)
    p.closeup("bookshelf", cu, bookshelf, (40, -60, 320, 330), top=290, shelves=3)
    p.closeup("vase", cu, vase, (200, 0, 200, 300), top=230)
    for st in ("locked", "open"):
        p.closeup("display_case_" + st, cu, display_case, (40, 10, 320, 285), st, top=296, key_at=(0.5, 0.72))
        p.closeup("cabinet_" + st, cu, cabinet, (20, 20, 360, 280), st, top=280, lock_at=0.72)
        p.closeup("chest_" + st, cu, chest, (20, 10, 360, 280), st, top=240, lock_at=0.5)
    for st in ("shut", "open"):
        p.closeup("battery_case_" + st, cu, battery_case, (30, 10, 340, 290), st, top=260)
        p.closeup("money_box_" + st, cu, money_box, (30, 20, 340, 270), st, top=240)
    p.closeup("tv_off", cu, tv, (14, 14, 372, 272), False, top=296, foot=False)
    p.closeup("tv_on", cu, tv, (14, 14, 372, 272), True, top=296, foot=False)
    s = Svg(*cu)
    dial_closeup(s, [(108, 118, 56, 64), (172, 118, 56, 64), (236, 118, 56, 64)], WOOD, BRASS)
    p.save("closeup_dials", s)
    p.controls((150, 56), (80, 48), BRASS)
    return p.keys


if __name__ == "__main__":
    for k in sorted(write_all()):
        print(k)
