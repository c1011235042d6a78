"""Draws room 4, the greenhouse: the room, its things in each state, the close-ups and the flood
board. Run it to rewrite assets/svg/greenhouse/*.svg."""
import math
import random
import sys

from rooms45_kit import INK, back_button, cast_shadow, drop_zone, mix, shade, tap_glow, tint, write

WALL, WALL2, BAR, FLOOR, LEAF, SKY = "#4f7a5a", "#2f5a3d", "#d8e8d0", "#9c5a3c", "#6fbf4a", "#bfe3f0"
WOOD, POT, STEEL, PAPER = "#8a6440", "#b8673f", "#7d8f96", "#efe6d2"


# the room --------------------------------------------------------------------------------------
def room(s):
    s.rect(0, 0, 800, 480, s.lin(SKY, "#e6f4ec", 0, 0, 0, 300), "none")
    # trees and hedges outside the glass
    s.path("M0 250 Q60 170 130 205 Q170 140 240 185 Q300 130 360 180 Q420 140 480 178 Q550 130 610 182 "
           "Q670 150 720 190 Q770 160 800 200 L800 320 L0 320Z", "#8cc49a", "none", opacity=0.75)
    s.path("M0 280 Q80 230 160 250 Q260 215 350 245 Q460 210 560 240 Q660 215 800 245 L800 330 L0 330Z",
           "#6fae7f", "none", opacity=0.7)
    # the glass: a green tint over the whole house
    s.rect(0, 0, 800, 480, s.lin(WALL, WALL2, 0, 0, 0, 300, 0.18, 0.32), "none")
    # sloping roof glass
    # a shade cloth under the roof keeps the top dark, where the clock and counters are written
    s.poly([(0, 0), (800, 0), (690, 70), (110, 70)], s.lin(WALL2, "#5f8a6a", 0, 0, 0, 70, 0.95, 0.85), INK, 3)
    # side walls (glass above a knee wall)
    for side in (1, -1):
        x0, x1 = (0, 110) if side == 1 else (800, 690)
        s.poly([(x0, 0), (x1, 70), (x1, 230), (x0, 320)], s.lin(WALL, WALL2, x0, 0, x1, 0, 0.35, 0.2), INK, 3)
        s.poly([(x0, 320), (x1, 230), (x1, 300), (x0, 480)], s.lin(shade(WALL, 0.1), WALL2, x0, 0, x1, 0), INK, 3)
        for t in (0.33, 0.66):
            x = x0 + (x1 - x0) * t
            s.line(x, 70 * t, x, 320 - 90 * t, BAR, 5)
            s.line(x, 70 * t, x, 320 - 90 * t, INK, 1, opacity=0.5)
    # knee wall of the back: mossy stone
    s.rect(110, 230, 580, 70, s.vgrad(WALL, 230, 70, 0.15), INK, 3)
    for i, y in enumerate((247, 264, 282)):
        off = 0 if i % 2 == 0 else 24
        s.line(110, y, 690, y, WALL2, 1.5)
        for x in range(134 + off, 690, 48):
            s.line(x, y - 17, x, y, WALL2, 1.5)
    s.rect(106, 224, 588, 8, s.vgrad(tint(WALL, 0.3), 224, 8), INK, 2)
    # glazing bars of the back wall and the roof
    for k in range(9):
        x = 110 + k * 72.5
        s.rect(x - 2.5, 70, 5, 154, BAR, INK, 1)
        s.line(x, 70, k * 100, 0, BAR, 5)
    s.rect(110, 146, 580, 5, BAR, INK, 1)
    s.rect(108, 66, 584, 8, s.vgrad(BAR, 66, 8), INK, 1.5)
    # terracotta floor in perspective
    s.poly([(110, 300), (690, 300), (800, 480), (0, 480)], s.lin(tint(FLOOR, 0.18), shade(FLOOR, 0.2), 0, 300, 0, 480), INK, 3)
    for y in (318, 341, 370, 406, 450):
        t = (y - 300) / 180
        s.line(110 - 110 * t, y, 690 + 110 * t, y, shade(FLOOR, 0.35), 1.5)
    for k in range(11):
        xb = 110 + k * 58
        s.line(xb, 300, 400 + (xb - 400) * 1.9, 480, shade(FLOOR, 0.35), 1.5)
    # a glazed door in the right wall
    s.poly([(712, 98), (768, 64), (768, 402), (712, 322)], s.lin("#d9efe6", "#9cc7b0", 712, 0, 768, 0, 0.8, 0.8), INK, 3)
    s.poly([(712, 98), (768, 64), (768, 402), (712, 322)], "none", shade(WOOD, 0.1), 6)
    s.line(740, 81, 740, 362, shade(WOOD, 0.1), 4)
    s.line(712, 210, 768, 233, shade(WOOD, 0.1), 4)
    s.circle(720, 230, 4, "#c9a227", INK, 1.5)
    # hanging plant in the roof corner
    s.line(760, 0, 760, 40, INK, 1.5)
    s.path("M738 40 L782 40 L776 62 L744 62Z", s.vgrad(POT, 40, 22), INK, 2)
    for dx, ln in ((-16, 60), (-6, 86), (6, 74), (17, 50)):
        s.path("M%d 58 q%d %d %d %d" % (760 + dx, dx // 2, ln // 2, dx // 3, ln), "none", shade(LEAF, 0.2), 3)
    # wooden back board behind the tool cabinet and the staging under the planter
    s.rect(292, 86, 126, 108, s.vgrad(WOOD, 86, 108), INK, 2)
    s.line(292, 122, 418, 122, shade(WOOD, 0.3), 1.5)
    s.line(292, 158, 418, 158, shade(WOOD, 0.3), 1.5)
    s.rect(160, 256, 140, 10, s.vgrad(WOOD, 256, 10), INK, 2)
    for x in (166, 284):
        s.rect(x, 266, 10, 70, s.vgrad(shade(WOOD, 0.1), 266, 70), INK, 2)
    s.shadow(230, 338, 80, 8, 0.25)
    # fern in the left corner
    leaves(s, 120, 412, 3.2, shade(LEAF, 0.1))
    leaves(s, 116, 414, 2.2, mix(LEAF, "#3f8f3a", 0.5))
    s.path("M96 410 L144 410 L138 450 L102 450Z", s.vgrad(POT, 410, 40), INK, 2)
    # the house's name on an enamel sign
    s.rect(154, 60, 252, 28, s.vgrad("#1f3a26", 60, 28, 0.15), INK, 2, rx=5)
    s.rect(158, 64, 244, 20, "none", BAR, 1, rx=3, opacity=0.5)
    for x in (162, 398):
        s.circle(x, 74, 2, BAR, "none")
    # soft sunlight from the upper left
    for x in (140, 260, 380):
        s.poly([(x, 0), (x + 70, 0), (x + 330, 480), (x + 200, 480)], "#ffffff", "none", opacity=0.07)


# small shared parts --------------------------------------------------------------------------------
def leaves(s, x, y, spread=1.0, c=LEAF):
    """A tuft of leaves growing up from (x, y)."""
    for i, (dx, h) in enumerate(((-14, 18), (-6, 26), (3, 30), (11, 22), (17, 15))):
        dx, h = dx * spread, h * spread
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (x, y, x + dx - 6, y - h * 0.6, x + dx, y - h,
                                                     x + dx + 6, y - h * 0.6, x, y),
               s.lin(tint(c, 0.2), shade(c, 0.25), 0, y - h, 0, y), INK, 1.5)


def heart_path(cx, cy, r):
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ"
            % (cx, cy + r, cx - r * 1.6, cy, cx - r * 0.9, cy - r * 1.3, cx, cy - r * 0.5,
               cx + r * 0.9, cy - r * 1.3, cx + r * 1.6, cy, cx, cy + r))


def keyhole(s, cx, cy, r):
    s.circle(cx, cy, r, "#1a1412", INK, 1.5)
    s.poly([(cx - r * 0.6, cy + r * 0.5), (cx + r * 0.6, cy + r * 0.5), (cx + r * 0.9, cy + r * 2.6), (cx - r * 0.9, cy + r * 2.6)],
           "#1a1412", INK, 1.5)


def dark_band(s):
    s.band(54, "#0b1410")


def sheen(s, w, h):
    s.poly([(0, 0), (w * 0.35, 0), (w * 0.1, h), (0, h)], "#ffffff", "none", opacity=0.06)


# the heart planter (110 x 80 in the room, 400 x 280 close up) ----------------------------------------
def planter(s, state, w=110, h=80):
    k = w / 110
    s.shadow(w / 2, h - 3, w * 0.46, 4 * k)
    leaves(s, 30 * k, 24 * k, k)
    leaves(s, 58 * k, 22 * k, k * 1.2, mix(LEAF, "#3f8f3a", 0.4))
    leaves(s, 84 * k, 24 * k, k)
    s.path("M%s %s L%s %s L%s %s L%s %sZ" % (4 * k, 20 * k, w - 4 * k, 20 * k, w - 12 * k, h - 3, 12 * k, h - 3),
           s.dgrad(POT, 0, 20 * k, w, h - 20 * k), INK, 2)
    s.rect(1 * k, 16 * k, w - 2 * k, 9 * k, s.vgrad(tint(POT, 0.1), 16 * k, 9 * k), INK, 2, rx=2)
    cx, cy, r = w / 2, 38 * k, 11 * k
    if state == "closed":
        s.path(heart_path(cx, cy, r), shade(POT, 0.55), INK, 1.5)
        s.path(heart_path(cx, cy + r * 0.15, r * 0.7), shade(POT, 0.7), "none")
    else:
        s.path(heart_path(cx, cy, r), s.lin("#f28fa6", "#c2405e", 0, cy - r, 0, cy + r), INK, 1.5)
        s.hl(cx - r * 0.7, cy - r * 0.6, r * 0.5, r * 0.3, op=0.35)
    if state in ("open", "empty"):
        # the front flap has dropped: a hollow runs along the bottom
        s.path("M%s %s L%s %s L%s %s L%s %sZ" % (12 * k, 54 * k, w - 12 * k, 54 * k, w - 14 * k, h - 3, 14 * k, h - 3),
               s.vgrad("#2a1a12", 54 * k, h - 54 * k, 0.1), INK, 1.5)
        s.line(14 * k, 55 * k, w - 14 * k, 55 * k, "#000000", 2 * k, opacity=0.4)
    s.hl(10 * k, 26 * k, 6 * k, 30 * k, op=0.2)


def planter_close(s, state):
    backdrop_bench(s, 400, 280)
    s.group(60, 48, planter, {"closed": "closed", "opening": "heart", "open": "open"}[state], 280, 203.6)
    if state == "opening":
        s.poly([(120, 186), (280, 186), (286, 196), (114, 196)], "#000000", "none", opacity=0.35)
    dark_band(s)


# the tool cabinet (110 x 80) -----------------------------------------------------------------------
def cabinet(s, state, w=110, h=80):
    k = w / 110
    body = STEEL
    s.rect(6 * k, 4 * k, w - 12 * k, h - 8 * k, s.dgrad(body, 0, 0, w, h), INK, 2, rx=3 * k)
    if state == "locked":
        s.rect(12 * k, 10 * k, w - 24 * k, h - 20 * k, s.dgrad(tint(body, 0.1), 0, 0, w, h), INK, 1.5, rx=2 * k)
        for y in (18, 24, 30):
            s.line(22 * k, y * k, 48 * k, y * k, shade(body, 0.35), 1.5 * k)
        s.rect(w - 34 * k, 30 * k, 14 * k, 20 * k, s.vgrad("#c9a227", 30 * k, 20 * k), INK, 1.5, rx=2)
        keyhole(s, w - 27 * k, 37 * k, 3 * k)
        s.hl(14 * k, 12 * k, 4 * k, h - 26 * k)
    else:
        # door swung open to the right (half way while it opens), shelves inside
        s.rect(12 * k, 10 * k, w - 44 * k, h - 20 * k, s.vgrad("#2b3438", 10 * k, h - 20 * k), INK, 1.5)
        s.rect(12 * k, 34 * k, w - 44 * k, 4 * k, tint(body, 0.2), INK, 1)
        s.rect(14 * k, 14 * k, 10 * k, 20 * k, "#e07a2f", INK, 1.5, rx=1)
        s.rect(28 * k, 20 * k, 20 * k, 14 * k, "#c9a227", INK, 1.5, rx=1)
        if state == "ajar":
            s.poly([(12 * k, 10 * k), (w - 40 * k, 4 * k), (w - 40 * k, h - 4 * k), (12 * k, h - 10 * k)],
                   s.dgrad(tint(body, 0.1), 0, 0, w, h), INK, 2)
            s.rect(w - 56 * k, 30 * k, 10 * k, 16 * k, s.vgrad("#c9a227", 30 * k, 16 * k), INK, 1.5, rx=2)
            return
        s.poly([(w - 30 * k, 8 * k), (w, 2 * k), (w, h - 2 * k), (w - 30 * k, h - 8 * k)], s.dgrad(tint(body, 0.15), w - 30 * k, 0, 30 * k, h), INK, 2)
        s.hl(w - 26 * k, 12 * k, 4 * k, h - 26 * k)
    s.rect(w / 2 - 12 * k, 0, 24 * k, 6 * k, shade(body, 0.2), INK, 1.5, rx=2)


def cabinet_close(s, state):
    backdrop_wall(s, 400, 280)
    s.group(50, 40, cabinet, {"locked": "locked", "opening": "ajar", "open": "open"}[state], 300, 218)
    if state == "opening":
        s.rect(170, 80, 100, 140, "#ffffff", "none", opacity=0.06)
    dark_band(s)


# the water pump (110 x 80) --------------------------------------------------------------------------
def pump(s, state, w=110, h=80):
    k = w / 110
    iron = "#4c5a60"
    s.shadow(w / 2, h - 3, w * 0.45, 4 * k)
    # basin
    s.path("M%s %s L%s %s L%s %s L%s %sZ" % (6 * k, 52 * k, w - 6 * k, 52 * k, w - 14 * k, h - 4, 14 * k, h - 4),
           s.vgrad("#8e9aa0", 52 * k, h - 56 * k), INK, 2)
    s.ellipse(w / 2, 52 * k, w / 2 - 6 * k, 5 * k, s.vgrad("#6fa9c2", 47 * k, 10 * k), INK, 1.5)
    # column and spout
    s.rect(22 * k, 8 * k, 18 * k, 46 * k, s.lin(tint(iron, 0.3), shade(iron, 0.3), 22 * k, 0, 40 * k, 0), INK, 2, rx=3 * k)
    s.rect(18 * k, 4 * k, 26 * k, 8 * k, s.vgrad(iron, 4 * k, 8 * k), INK, 2, rx=3 * k)
    s.path("M%s %s L%s %s L%s %s L%s %sZ" % (40 * k, 20 * k, 62 * k, 22 * k, 62 * k, 30 * k, 40 * k, 30 * k), s.vgrad(iron, 20 * k, 10 * k), INK, 2)
    if state == "bare":
        s.circle(31 * k, 14 * k, 3 * k, "#1a1412", INK, 1.5)
    else:
        s.path("M%s %s L%s %s" % (31 * k, 12 * k, 4 * k, 2 * k), "none", INK, 7 * k)
        s.path("M%s %s L%s %s" % (31 * k, 12 * k, 4 * k, 2 * k), "none", "#b33a2a", 4 * k)
        s.circle(31 * k, 12 * k, 3.5 * k, "#c9a227", INK, 1.5)
    s.hl(25 * k, 12 * k, 4 * k, 36 * k)
    # battery tray beside the basin
    s.rect(w - 34 * k, 38 * k, 26 * k, 10 * k, s.vgrad(shade(iron, 0.1), 38 * k, 10 * k), INK, 1.5, rx=2)


def pump_close(s, state):
    backdrop_floor(s, 400, 280)
    s.group(50, 40, pump, "bare" if state == "bare" else "handle", 300, 218)
    if state == "pumping":
        s.path("M212 122 q4 20 0 60 q-3 10 4 24", "none", "#6fa9c2", 6, opacity=0.85)
    dark_band(s)


# the folded note (room 100 x 60, close up 400 x 220) ---------------------------------------------------
def note_pinned(s, w=100, h=60):
    # a note folded in three, pinned to the glazing bar; its lower third curls away from the glass
    s.shadow(w / 2 + 4, h - 5, w * 0.3, 3)
    s.poly([(30, 8), (72, 6), (73, 22), (31, 24)], s.dgrad(PAPER, 30, 6, 43, 18), INK, 2)
    s.poly([(31, 24), (73, 22), (74, 38), (32, 40)], shade(PAPER, 0.1), INK, 2)
    s.poly([(32, 40), (74, 38), (78, 52), (28, 55)], s.dgrad(tint(PAPER, 0.2), 28, 38, 50, 17), INK, 2)
    for y in (13, 17):
        s.line(38, y, 62, y - 1, "#8a7f70", 1.5)
    s.circle(51, 10, 4, "#d0453b", INK, 1.5)
    s.hl(34, 43, 30, 3, op=0.3)


def note_open(s, state, w=400, h=220):
    s.rect(0, 0, w, h, s.lin("#1a2a1f", "#0e1a12", 0, 0, 0, h), "none")
    if state == "unfolding":
        s.poly([(60, 30), (200, 22), (202, 198), (70, 190)], s.dgrad(PAPER, 60, 22, 140, 176), INK, 2)
        s.poly([(200, 22), (330, 40), (320, 180), (202, 198)], shade(PAPER, 0.12), INK, 2)
    else:
        s.rect(20, 14, w - 40, h - 28, s.dgrad("#fbf5e4", 20, 14, w - 40, h - 28, 0.08), INK, 2, rx=3)
        s.line(w / 2, 16, w / 2, h - 16, shade(PAPER, 0.12), 1.5)
        s.line(22, h / 2, w - 22, h / 2, shade(PAPER, 0.1), 1.5)
        s.circle(w / 2, 22, 5, "#d0453b", INK, 1.5)


# the drain (room 120 x 60, close up 400 x 280) ---------------------------------------------------------
def drain_room(s, w=120, h=60):
    s.ellipse(w / 2, h / 2, w / 2 - 3, h / 2 - 4, s.vgrad("#8c8f8c", 4, h - 8), INK, 2)
    s.ellipse(w / 2, h / 2, w / 2 - 14, h / 2 - 11, "#1c1a18", INK, 1.5)
    for i in range(-3, 4):
        x = w / 2 + i * 11
        half = (1 - (i / 4.2) ** 2) ** 0.5 * (h / 2 - 11)
        s.line(x, h / 2 - half, x, h / 2 + half, "#a5a9a6", 3)
    s.hl(18, 14, 24, 4, op=0.25)


def drain_close(s, state, w=400, h=280):
    backdrop_floor(s, w, h)
    s.ellipse(200, 165, 170, 95, s.vgrad("#8c8f8c", 70, 190), INK, 3)
    s.ellipse(200, 165, 140, 75, s.rad("#050505", "#2a2622", 200, 175, 140), INK, 2)
    s.ellipse(200, 175, 90, 45, "#000000", "none", opacity=0.5)
    if state == "deep":
        s.path("M190 200 l10 -4 l12 4 l-10 5Z", "#ffd54f", INK, 1, opacity=0.9)
        s.circle(205, 200, 5, "#ffffff", "none", opacity=0.55)
    if state == "fishing":
        s.line(330, 40, 214, 196, "#8a6440", 6)
        s.line(330, 40, 214, 196, INK, 1, opacity=0.5)
        s.rect(204, 190, 20, 12, "#c0392b", INK, 1.5, rx=3)
    if state in ("fishing", "deep"):
        s.ellipse(200, 205, 40, 8, "#4d7a8a", "none", opacity=0.35)
    # the grate lifted aside
    s.poly([(300, 230), (392, 212), (398, 258), (306, 276)], s.vgrad("#8c8f8c", 212, 64), INK, 2)
    for i in range(1, 6):
        s.line(300 + i * 15, 230 - i * 3, 306 + i * 15, 276 - i * 3, "#5b5f5c", 2)
    dark_band(s)


# the board box (140 x 100 in the room) --------------------------------------------------------------
def hexagon(cx, cy, r):
    return [(cx, cy - r), (cx + r * 0.96, cy - r * 0.5), (cx + r * 0.96, cy + r * 0.5), (cx, cy + r),
            (cx - r * 0.96, cy + r * 0.5), (cx - r * 0.96, cy - r * 0.5)]


BOARD_COLOURS = ["#e53935", "#1e88e5", "#fdd835", "#43a047", "#8e24aa"]


def mini_board(s, x, y, r):
    """The colour board on the box's lid, small."""
    rows = (4, 5, 6, 7, 6, 5, 4)
    big = 7.2 * r
    s.poly([(x - big, y), (x - big / 2, y - big * 0.87), (x + big / 2, y - big * 0.87), (x + big, y),
            (x + big / 2, y + big * 0.87), (x - big / 2, y + big * 0.87)], "#1c262b", INK, 1.5)
    i = 0
    for ri, count in enumerate(rows):
        for ci in range(count):
            cx = x + (ci - (count - 1) / 2) * r * 1.9
            cy = y + (ri - 3) * r * 1.6
            s.poly(hexagon(cx, cy, r), BOARD_COLOURS[(i * 7 + ri) % 5], INK, 0.8)
            i += 1


def board_box(s, state, w=140, h=100):
    k = w / 140
    s.shadow(w / 2, h - 4 * k, w * 0.47, 5 * k)
    s.rect(6 * k, 40 * k, w - 12 * k, h - 46 * k, s.dgrad(WOOD, 0, 40 * k, w, h - 40 * k), INK, 2, rx=3)
    s.line(6 * k, 70 * k, w - 6 * k, 70 * k, shade(WOOD, 0.3), 1.5)
    if state == "closed":
        s.poly([(10 * k, 40 * k), (w - 10 * k, 40 * k), (w - 20 * k, 8 * k), (20 * k, 8 * k)], s.vgrad(tint(WOOD, 0.1), 8 * k, 32 * k), INK, 2)
        s.group(0, 0, mini_board, w / 2, 24 * k, 3.3 * k)
        s.rect(w / 2 - 8 * k, 40 * k, 16 * k, 10 * k, "#c9a227", INK, 1.5, rx=2)
    else:
        # lid raised against the back; inside a dark tray holds what lies there
        s.poly([(14 * k, 42 * k), (w - 14 * k, 42 * k), (w - 20 * k, 0), (20 * k, 0)], s.vgrad(shade(WOOD, 0.1), 0, 42 * k), INK, 2)
        s.group(0, 0, mini_board, w / 2, 21 * k, 3 * k)
        s.rect(8 * k, 56 * k, w - 16 * k, h - 64 * k, s.vgrad("#2a1a12", 56 * k, h - 64 * k, 0.1), INK, 1.5)
    s.hl(10 * k, 44 * k, 5 * k, h - 56 * k, op=0.2)


def holder(s, state, w=400, h=300):
    """The board box close up: 400 x 300 (its look sits at 70, 50 of the 540 x 400 holder)."""
    s.shadow(w / 2, h - 10, w * 0.48, 14)
    s.rect(10, 120, w - 20, h - 136, s.dgrad(WOOD, 0, 120, w, h - 120), INK, 3, rx=6)
    for y in (170, 220):
        s.line(12, y, w - 12, y, shade(WOOD, 0.3), 2)
    if state == "closed":
        s.poly([(18, 122), (w - 18, 122), (w - 50, 10), (50, 10)], s.vgrad(tint(WOOD, 0.1), 10, 112), INK, 3)
        s.group(0, 0, mini_board, w / 2, 66, 8)
        s.rect(w / 2 - 20, 118, 40, 24, "#c9a227", INK, 2, rx=4)
    elif state == "opening":
        s.poly([(18, 122), (w - 18, 122), (w - 40, 0), (40, 0)], s.vgrad(WOOD, 0, 122), INK, 3)
        s.group(0, 0, mini_board, w / 2, 58, 7.5)
        s.rect(20, 118, w - 40, 10, "#000000", "none", opacity=0.5)
    else:
        s.poly([(26, 130), (w - 26, 130), (w - 40, 0), (40, 0)], s.vgrad(shade(WOOD, 0.1), 0, 130), INK, 3)
        s.group(0, 0, mini_board, w / 2, 58, 7.5)
        s.rect(24, 150, w - 48, h - 176, s.vgrad("#2a1a12", 150, h - 176, 0.1), INK, 2, rx=4)
    s.hl(18, 128, 8, h - 160, op=0.2)


def holder_zoom(s, w=540, h=400):
    s.rect(0, 0, w, h, s.lin("#1b2b20", "#0c150f", 0, 0, 0, h), "none")
    s.rect(2, 2, w - 4, h - 4, "none", "#a5d6a7", 2, rx=8, opacity=0.6)


def flood_board(s, w=520, h=400):
    s.rect(4, 4, w - 8, h - 8, s.lin("#2a3a42", "#151e23", 0, 0, 0, h), INK, 3, rx=12)
    s.rect(10, 10, w - 20, 44, "#000000", "none", rx=6, opacity=0.35)
    # hexagonal sockets under the cells
    rows = (4, 5, 6, 7, 6, 5, 4)
    for ri, count in enumerate(rows):
        for ci in range(count):
            x = 20 + (3 - ri if ri <= 3 else ri - 3) * 25 + ci * 50
            y = 54 + ri * 48
            s.poly(hexagon(x + 24, y + 24, 27), "#0d1417", "#4a5b63", 1.5)
    # the move counter panel
    s.rect(386, 58, 124, 236, s.lin("#223037", "#182228", 0, 58, 0, 294), "#4a5b63", 1.5, rx=8)
    s.rect(392, 296, 112, 56, "#000000", "none", rx=8, opacity=0.3)


def flood_cell(s, colour, w=48, h=48):
    c = BOARD_COLOURS[colour - 1]
    s.poly(hexagon(24, 24, 23.5), s.lin(tint(c, 0.3), shade(c, 0.25), 0, 0, 48, 48), INK, 2)
    s.poly(hexagon(24, 24, 19), "none", "#ffffff", 1.5, opacity=0.35)
    ink = "#ffffff" if colour != 3 else "#3a2f00"
    op = 0.4
    if colour == 1:   # a berry
        s.circle(24, 25, 12, "none", ink, 3, opacity=op)
        s.circle(24, 25, 4, ink, "none", opacity=op)
    elif colour == 2:  # a water drop
        s.path("M24 8 C31 18 36 24 36 30 A12 12 0 0 1 12 30 C12 24 17 18 24 8Z", "none", ink, 3, opacity=op)
    elif colour == 3:  # the sun
        s.circle(24, 24, 8, "none", ink, 3, opacity=op)
        for a in range(8):
            dx, dy = math.cos(a * math.pi / 4), math.sin(a * math.pi / 4)
            s.line(24 + dx * 12, 24 + dy * 12, 24 + dx * 17, 24 + dy * 17, ink, 3, opacity=op)
    elif colour == 4:  # a leaf
        s.path("M10 38 C10 18 24 10 38 10 C38 26 30 38 10 38Z", "none", ink, 3, opacity=op)
        s.line(10, 38, 30, 18, ink, 2, opacity=op)
    else:              # a flower
        for dx, dy in ((0, -9), (9, 0), (0, 9), (-9, 0)):
            s.circle(24 + dx, 24 + dy, 6, "none", ink, 2.5, opacity=op)
    s.hl(12, 9, 10, 4, rx=2, op=0.3)


def move_marker(s, spent, w=50, h=26):
    if spent:
        s.rect(2, 2, w - 4, h - 4, s.vgrad("#7d8b92", 2, h - 4), INK, 2, rx=11)
        s.path("M%s 6 Q%s 13 %s 20 Q%s 13 %s 6Z" % (w / 2, w / 2 - 9, w / 2, w / 2 + 9, w / 2), shade(LEAF, 0.45), INK, 1.5)
    else:
        s.rect(2, 2, w - 4, h - 4, "#0d1417", "#8fa3ad", 2, rx=11)
        s.rect(6, 5, w - 12, 5, "#ffffff", "none", rx=2, opacity=0.08)


def wood_button(s, w=100, h=48):
    s.rect(2, 4, w - 4, h - 6, "#000000", "none", rx=10, opacity=0.3)
    s.rect(2, 2, w - 4, h - 6, s.vgrad(WOOD, 2, h - 6, 0.3), INK, 2, rx=10)
    s.hl(8, 6, w - 16, 6, rx=3, op=0.2)



# the seed cabinet, potting bench and watering can -----------------------------------------------------
def seed_cabinet(s, w=120, h=105):
    k = w / 120
    s.shadow(w / 2, h - 4, w * 0.46, 5 * k)
    s.rect(8 * k, 6 * k, w - 16 * k, h - 16 * k, s.dgrad(WOOD, 0, 0, w, h), INK, 2, rx=3)
    s.rect(4 * k, 2 * k, w - 8 * k, 8 * k, s.vgrad(tint(WOOD, 0.15), 2 * k, 8 * k), INK, 2, rx=2)
    rows, cols = 3, 3
    dw, dh = (w - 28 * k) / cols, (h - 34 * k) / rows
    for r in range(rows):
        for c in range(cols):
            x, y = 14 * k + c * dw, 14 * k + r * dh
            s.rect(x, y, dw - 4 * k, dh - 4 * k, s.vgrad(tint(WOOD, 0.1), y, dh), INK, 1.5, rx=1)
            s.rect(x + dw / 2 - 9 * k, y + 4 * k, 14 * k, 7 * k, PAPER, INK, 1, rx=1)
            s.circle(x + dw / 2 - 2 * k, y + dh - 10 * k, 2 * k, "#c9a227", INK, 1)
    for x in (12 * k, w - 18 * k):
        s.rect(x, h - 12 * k, 6 * k, 10 * k, shade(WOOD, 0.2), INK, 1.5)


def seed_close(s, state, w=400, h=280):
    backdrop_wall(s, w, h)
    s.rect(60, 40, 280, 230, s.dgrad(WOOD, 60, 40, 280, 230), INK, 3, rx=5)
    for r in range(2):
        for c in range(3):
            x, y = 74 + c * 88, 56 + r * 58
            s.rect(x, y, 80, 50, s.vgrad(tint(WOOD, 0.1), y, 50), INK, 2, rx=2)
            s.rect(x + 22, y + 8, 36, 16, PAPER, INK, 1.5, rx=2)
            s.circle(x + 40, y + 36, 4, "#c9a227", INK, 1.5)
    # the lower part: a slot for a sheet of paper, and the drawer under it
    s.rect(140, 178, 120, 10, "#1a1412", INK, 2, rx=2)
    if state == "paper":
        s.poly([(150, 150), (250, 150), (252, 182), (148, 182)], "#fafafa", INK, 1.5)
    if state == "open":
        s.rect(110, 196, 180, 74, s.vgrad("#2a1a12", 196, 74, 0.1), INK, 2)
        s.poly([(100, 250), (300, 250), (316, 278), (84, 278)], s.vgrad(tint(WOOD, 0.1), 250, 28), INK, 2)
        s.circle(200, 264, 5, "#c9a227", INK, 1.5)
    else:
        s.rect(110, 200, 180, 56, s.vgrad(tint(WOOD, 0.1), 200, 56), INK, 2, rx=2)
        s.circle(200, 228, 5, "#c9a227", INK, 1.5)
    if state == "bugs":
        rnd = random.Random(4)
        for _ in range(14):
            x, y = rnd.uniform(80, 320), rnd.uniform(60, 250)
            s.ellipse(x, y, 6, 4, "#2b2b1a", INK, 1)
            s.line(x - 6, y - 3, x - 10, y - 7, INK, 1)
            s.line(x + 6, y - 3, x + 10, y - 7, INK, 1)
    if state == "spraying":
        s.ellipse(210, 140, 150, 90, s.rad("#e0f7fa", "#e0f7fa", 210, 140, 150, 0.55, 0), "none")
    dark_band(s)


def bench(s, w=150, h=110, pots=True):
    k = w / 150
    s.shadow(w / 2, h - 4, w * 0.47, 5 * k)
    for x in (8 * k, w - 18 * k):
        s.rect(x, 48 * k, 10 * k, h - 52 * k, s.vgrad(shade(WOOD, 0.1), 48 * k, h - 52 * k), INK, 2)
    s.rect(12 * k, 84 * k, w - 24 * k, 6 * k, shade(WOOD, 0.15), INK, 1.5)
    s.rect(2 * k, 40 * k, w - 4 * k, 12 * k, s.vgrad(tint(WOOD, 0.1), 40 * k, 12 * k), INK, 2, rx=2)
    if pots:
        for x, pw, ph, plant in ((16, 28, 22, True), (52, 22, 18, False), (82, 34, 26, True), (122, 20, 16, True)):
            x, pw, ph = x * k, pw * k, ph * k
            top = 40 * k - ph
            if plant:
                leaves(s, x + pw / 2, top + 2, k * 0.8)
            s.path("M%s %s L%s %s L%s %s L%s %sZ" % (x, top, x + pw, top, x + pw - 3 * k, 40 * k, x + 3 * k, 40 * k),
                   s.vgrad(POT, top, ph), INK, 1.5)
            s.rect(x - 1.5 * k, top - 1, pw + 3 * k, 5 * k, tint(POT, 0.15), INK, 1.5, rx=1)
        # a stacked pair of empty pots under the bench
        s.path("M%s %s L%s %s L%s %s L%s %sZ" % (40 * k, 66 * k, 70 * k, 66 * k, 66 * k, 84 * k, 44 * k, 84 * k), s.vgrad(POT, 66 * k, 18 * k), INK, 1.5)


def bench_close(s, w=400, h=280):
    backdrop_wall(s, w, h)
    s.rect(10, 200, 380, 80, s.vgrad(tint(WOOD, 0.1), 200, 80), INK, 3)
    for y in (226, 252):
        s.line(10, y, 390, y, shade(WOOD, 0.3), 2)
    for x, pw, ph in ((30, 70, 56), (110, 46, 40), (290, 80, 64)):
        top = 205 - ph
        leaves(s, x + pw / 2, top + 4, 2.2)
        s.path("M%s %s L%s %s L%s %s L%s %sZ" % (x, top, x + pw, top, x + pw - 6, 205, x + 6, 205), s.vgrad(POT, top, ph), INK, 2)
        s.rect(x - 3, top - 2, pw + 6, 10, tint(POT, 0.15), INK, 2, rx=2)
    # a bag of soil, a trowel
    s.path("M250 150 Q246 136 256 132 L276 132 Q286 136 282 150 L286 205 L246 205Z", s.vgrad("#a08a66", 132, 73), INK, 2)
    s.line(120, 240, 170, 232, "#6b6b6b", 6)
    s.line(170, 232, 200, 228, WOOD, 8)
    dark_band(s)


def can(s, w=100, h=90):
    k = w / 100
    green = "#3f8f5a"
    s.shadow(w / 2, h - 5, w * 0.42, 5 * k)
    s.path("M%s %s L%s %s L%s %s L%s %sZ" % (26 * k, 30 * k, 70 * k, 30 * k, 74 * k, h - 8 * k, 22 * k, h - 8 * k),
           s.lin(tint(green, 0.3), shade(green, 0.3), 22 * k, 0, 74 * k, 0), INK, 2)
    s.ellipse(48 * k, 30 * k, 22 * k, 5 * k, s.vgrad(shade(green, 0.2), 25 * k, 10 * k), INK, 2)
    s.path("M%s %s Q%s %s %s %s" % (30 * k, 30 * k, 48 * k, 0, 68 * k, 30 * k), "none", INK, 5 * k)
    s.path("M%s %s Q%s %s %s %s" % (30 * k, 30 * k, 48 * k, 0, 68 * k, 30 * k), "none", shade(green, 0.1), 3 * k)
    s.path("M%s %s L%s %s L%s %s L%s %sZ" % (70 * k, 60 * k, 92 * k, 26 * k, 97 * k, 30 * k, 72 * k, 70 * k),
           s.vgrad(green, 26 * k, 44 * k), INK, 2)
    s.ellipse(94 * k, 26 * k, 6 * k, 3.5 * k, "#c9a227", INK, 1.5)
    s.hl(30 * k, 36 * k, 6 * k, 36 * k, op=0.25)


def can_close(s, w=400, h=280):
    backdrop_floor(s, w, h)
    # the can stands to the right: what lies by it lies to its left
    s.group(215, 100, can, 180, 162)
    dark_band(s)


# close-up backdrops --------------------------------------------------------------------------------
def backdrop_bench(s, w, h):
    s.rect(0, 0, w, h, s.lin("#6b9a78", "#3b6a4a", 0, 0, 0, h * 0.7), "none")
    for x in range(0, w, w // 5):
        s.rect(x, 0, 4, h * 0.7, BAR, "none", opacity=0.5)
    s.rect(0, h * 0.7, w, h * 0.3, s.vgrad(WOOD, h * 0.7, h * 0.3), INK, 2)
    sheen(s, w, h)


def backdrop_wall(s, w, h):
    s.rect(0, 0, w, h, s.lin("#5f8a6a", "#2f5a3d", 0, 0, 0, h), "none")
    for x in range(w // 8, w, w // 4):
        s.rect(x, 0, 5, h, BAR, "none", opacity=0.45)
    s.rect(0, h * 0.55, w, 5, BAR, "none", opacity=0.45)
    sheen(s, w, h)


def backdrop_floor(s, w, h):
    s.rect(0, 0, w, h, s.lin(tint(FLOOR, 0.1), shade(FLOOR, 0.3), 0, 0, 0, h), "none")
    for y in range(40, h, 60):
        s.line(0, y, w, y, shade(FLOOR, 0.4), 2)
    for x in range(0, w, 80):
        s.line(x, 0, x + 20, h, shade(FLOOR, 0.4), 2)


def closeup(s, w=570, h=396):
    """The frame every greenhouse close-up opens in: the glass house seen dim behind the thing."""
    s.rect(0, 0, w, h, s.lin("#1d3323", "#0f1c13", 0, 0, 0, h), "none")
    for x in range(35, w, 70):
        s.rect(x, 0, 4, h * 0.62, "#d8e8d0", "none", opacity=0.12)
    s.rect(0, h * 0.62, w, h * 0.38, s.lin(shade(FLOOR, 0.45), shade(FLOOR, 0.7), 0, h * 0.62, 0, h), "none")
    s.rect(1, 1, w - 2, h - 2, "none", "#a5d6a7", 2, rx=4, opacity=0.8)




PICTURES = [
    ("room", 800, 480, room, ()),
    ("shadow", 110, 80, cast_shadow, (110, 80)),
    ("shadow_box", 140, 100, cast_shadow, (140, 100)),
    ("closeup", 570, 396, closeup, ()),
    ("drop_zone", 160, 120, drop_zone, ("#fff59d",)),
    ("tap_board", 200, 60, tap_glow, ("#fff59d", 200, 60)),
    ("planter_closed", 110, 80, planter, ("closed",)),
    ("planter_open", 110, 80, planter, ("open",)),
    ("planter_close_closed", 400, 280, planter_close, ("closed",)),
    ("planter_close_opening", 400, 280, planter_close, ("opening",)),
    ("planter_close_open", 400, 280, planter_close, ("open",)),
    ("cabinet_locked", 110, 80, cabinet, ("locked",)),
    ("cabinet_open", 110, 80, cabinet, ("open",)),
    ("cabinet_close_locked", 400, 280, cabinet_close, ("locked",)),
    ("cabinet_close_opening", 400, 280, cabinet_close, ("opening",)),
    ("cabinet_close_open", 400, 280, cabinet_close, ("open",)),
    ("pump_bare", 110, 80, pump, ("bare",)),
    ("pump_handle", 110, 80, pump, ("handle",)),
    ("pump_close_bare", 400, 280, pump_close, ("bare",)),
    ("pump_close_pumping", 400, 280, pump_close, ("pumping",)),
    ("pump_close_done", 400, 280, pump_close, ("done",)),
    ("note", 100, 60, note_pinned, ()),
    ("note_unfolding", 400, 220, note_open, ("unfolding",)),
    ("note_open", 400, 220, note_open, ("open",)),
    ("drain", 120, 60, drain_room, ()),
    ("drain_close_deep", 400, 280, drain_close, ("deep",)),
    ("drain_close_fishing", 400, 280, drain_close, ("fishing",)),
    ("drain_close_empty", 400, 280, drain_close, ("empty",)),
    ("board_box_closed", 140, 100, board_box, ("closed",)),
    ("board_box_open", 140, 100, board_box, ("open",)),
    ("holder_closed", 400, 300, holder, ("closed",)),
    ("holder_opening", 400, 300, holder, ("opening",)),
    ("holder_open", 400, 300, holder, ("open",)),
    ("holder_zoom", 540, 400, holder_zoom, ()),
    ("flood_board", 520, 400, flood_board, ()),
    ("marker_blank", 50, 26, move_marker, (False,)),
    ("marker_spent", 50, 26, move_marker, (True,)),
    ("reset", 100, 48, wood_button, ()),
    ("back", 80, 48, back_button, (80, 48)),
    ("seed_cabinet", 120, 105, seed_cabinet, ()),
    ("seed_close_bugs", 400, 280, seed_close, ("bugs",)),
    ("seed_close_spraying", 400, 280, seed_close, ("spraying",)),
    ("seed_close_clean", 400, 280, seed_close, ("clean",)),
    ("seed_close_paper", 400, 280, seed_close, ("paper",)),
    ("seed_close_open", 400, 280, seed_close, ("open",)),
    ("bench", 150, 110, bench, ()),
    ("bench_close", 400, 280, bench_close, ()),
    ("can", 100, 90, can, ()),
    ("can_close", 400, 280, can_close, ()),
] + [("cell_%d" % c, 48, 48, flood_cell, (c,)) for c in range(1, 6)]


def main():
    for key, w, h, fn, args in PICTURES:
        write("greenhouse/" + key, w, h, fn, *args)
    print("wrote %d pictures" % len(PICTURES), file=sys.stderr)


if __name__ == "__main__":
    main()
