"""Draws room 5, the hall with the exit: the room, its things in each state, the close-ups, the
candle safe's dial plate, the exit keypad and the exit door opening. Run it to rewrite
assets/svg/hall/*.svg."""
import math
import sys

from rooms45_kit import INK, back_button, cast_shadow, drop_zone, mix, shade, tap_glow, tint, write

WALL, WALL2, FLOOR, GOLD, OAK = "#44506b", "#2b3347", "#5b5566", "#d4a93a", "#7b4f2c"
WOOD, PAPER, STEEL, SNOW = "#6b4a32", "#efe6d2", "#7d8a96", "#f4f8fb"


# the room --------------------------------------------------------------------------------------
def room(s):
    s.rect(0, 0, 800, 480, s.lin(WALL, WALL2, 0, 0, 0, 400), "none")
    # side walls in shade
    s.poly([(0, 0), (100, 40), (100, 400), (0, 480)], s.lin(shade(WALL, 0.3), shade(WALL, 0.15), 0, 0, 100, 0), INK, 3)
    s.poly([(800, 0), (710, 40), (710, 400), (800, 480)], s.lin(shade(WALL, 0.35), shade(WALL, 0.15), 800, 0, 710, 0), INK, 3)
    s.poly([(0, 0), (800, 0), (710, 40), (100, 40)], s.lin(shade(WALL2, 0.2), WALL2, 0, 0, 0, 40), INK, 3)
    # stone courses of the back wall
    for i, y in enumerate(range(70, 400, 34)):
        s.line(100, y, 710, y, shade(WALL2, 0.15), 1.5, opacity=0.7)
        off = 0 if i % 2 == 0 else 38
        for x in range(100 + off, 710, 76):
            s.line(x, y, x, y + 34 if y + 34 <= 400 else 400, shade(WALL2, 0.15), 1.5, opacity=0.7)
    # wainscot and a gold rail
    s.rect(100, 320, 610, 80, s.vgrad(shade(OAK, 0.35), 320, 80), INK, 2)
    for x in range(112, 660, 64):
        s.rect(x, 330, 52, 60, "none", shade(OAK, 0.55), 2, rx=2)
    s.rect(100, 314, 610, 7, s.vgrad(GOLD, 314, 7), INK, 1.5)
    # floor of stone flags
    s.poly([(100, 400), (710, 400), (800, 480), (0, 480)], s.lin(tint(FLOOR, 0.12), shade(FLOOR, 0.25), 0, 400, 0, 480), INK, 3)
    for y in (418, 446):
        t = (y - 400) / 80
        s.line(100 - 100 * t, y, 710 + 90 * t, y, shade(FLOOR, 0.35), 1.5)
    for k in range(9):
        xb = 100 + k * 76
        s.line(xb, 400, 405 + (xb - 405) * 1.3, 480, shade(FLOOR, 0.35), 1.5)
    # a runner in front of the door
    s.poly([(360, 415), (500, 415), (540, 480), (320, 480)], s.lin("#8c2f39", "#5c1d26", 0, 415, 0, 480), INK, 2)
    s.poly([(368, 420), (492, 420), (526, 476), (334, 476)], "none", GOLD, 1.5, opacity=0.7)
    # round window above the door: a snowy night
    s.circle(430, 80, 22, s.lin("#2a3d5c", "#6d87a8", 0, 58, 0, 102), INK, 3)
    for dx, dy in ((-8, -6), (6, -10), (10, 4), (-4, 8), (-12, 6)):
        s.circle(430 + dx, 80 + dy, 1.6, SNOW, "none")
    s.line(408, 80, 452, 80, GOLD, 2.5)
    s.line(430, 58, 430, 102, GOLD, 2.5)
    s.circle(430, 80, 22, "none", GOLD, 3)
    # door casing: stone arch round the exit door
    s.rect(335, 96, 190, 324, s.vgrad(tint(WALL, 0.15), 96, 324), INK, 3, rx=4)
    # wall lamps either side of the door, their warm light on the wall
    for x in (318, 542):
        s.circle(x, 160, 60, s.rad("#ffd98a", "#ffd98a", x, 160, 60, 0.35, 0), "none")
        s.rect(x - 4, 166, 8, 18, s.vgrad(GOLD, 166, 18), INK, 1.5)
        s.path("M%d 166 L%d 166 L%d 146 L%d 146Z" % (x - 9, x + 9, x + 6, x - 6), "#ffe9b0", INK, 1.5)
    # wall shelves: under the toolbox (left) and the flower stand (right)
    for x0, y in ((160, 185), (548, 186)):
        s.rect(x0, y, 156, 9, s.vgrad(WOOD, y, 9), INK, 2)
        for bx in (x0 + 14, x0 + 134):
            s.path("M%d %d l8 0 l0 14 Z" % (bx, y + 9), shade(WOOD, 0.2), INK, 1.5)
    # the desk (left): its top and legs, the drawer hotspot fills its apron
    s.rect(156, 282, 168, 10, s.vgrad(tint(WOOD, 0.1), 282, 10), INK, 2)
    s.rect(162, 292, 156, 86, s.vgrad(WOOD, 292, 86), INK, 2)
    for x in (164, 304):
        s.rect(x, 378, 12, 34, s.vgrad(shade(WOOD, 0.15), 378, 34), INK, 2)
    s.shadow(240, 414, 90, 6, 0.3)
    # the sideboard (right): the fish tank stands on it, the candle safe sits in it
    s.rect(548, 272, 156, 10, s.vgrad(tint(WOOD, 0.1), 272, 10), INK, 2)
    s.rect(552, 282, 148, 88, s.vgrad(shade(WOOD, 0.25), 282, 88), INK, 2)
    for x in (556, 686):
        s.rect(x, 370, 10, 32, s.vgrad(shade(WOOD, 0.15), 370, 32), INK, 2)
    s.shadow(626, 404, 86, 6, 0.3)
    # cold light from the window, warm from the lamps
    s.poly([(408, 100), (452, 100), (560, 480), (300, 480)], "#ffffff", "none", opacity=0.04)


# shared parts ------------------------------------------------------------------------------------
def dark_band(s):
    s.band(34, "#0e1119")





def closeup(s, w=570, h=396):
    """The frame the hall's close-ups open in: the stone wall in lamp light."""
    s.rect(0, 0, w, h, s.lin(shade(WALL, 0.35), shade(WALL2, 0.5), 0, 0, 0, h), "none")
    for i, y in enumerate(range(40, int(h * 0.7), 44)):
        s.line(0, y, w, y, "#000000", 1.5, opacity=0.25)
        for x in range(0 if i % 2 else 50, w, 100):
            s.line(x, y, x, y + 44, "#000000", 1.5, opacity=0.25)
    s.rect(0, h * 0.7, w, h * 0.3, s.vgrad(shade(WOOD, 0.3), h * 0.7, h * 0.3), "none")
    s.circle(w * 0.2, h * 0.2, 200, s.rad("#ffd98a", "#ffd98a", w * 0.2, h * 0.2, 200, 0.12, 0), "none")
    s.rect(1, 1, w - 2, h - 2, "none", GOLD, 2, rx=4, opacity=0.8)


def surface(s, w, h, top=0.72):
    """Backdrop of a close-up picture: wall above, a wooden top below."""
    s.rect(0, 0, w, h, s.lin(shade(WALL, 0.1), shade(WALL2, 0.2), 0, 0, 0, h * top), "none")
    s.rect(0, h * top, w, h * (1 - top), s.vgrad(WOOD, h * top, h * (1 - top)), INK, 2)
    s.line(0, h * top + 10, w, h * top + 10, shade(WOOD, 0.3), 1.5)


# the desk drawer ---------------------------------------------------------------------------------
def drawer(s, state, w=140, h=85):
    k = w / 140
    if state == "closed":
        s.rect(8 * k, 10 * k, w - 16 * k, h - 20 * k, s.dgrad(tint(WOOD, 0.08), 0, 10 * k, w, h - 20 * k), INK, 2, rx=2)
        s.rect(16 * k, 18 * k, w - 32 * k, h - 36 * k, "none", shade(WOOD, 0.3), 1.5, rx=2)
        s.rect(w / 2 - 18 * k, h / 2 - 5 * k, 36 * k, 10 * k, s.vgrad(GOLD, h / 2 - 5 * k, 10 * k), INK, 1.5, rx=4 * k)
        s.hl(12 * k, 14 * k, w - 24 * k, 3 * k, op=0.2)
    else:
        # pulled out: the slot above, the drawer's inside, its front low down
        s.rect(8 * k, 4 * k, w - 16 * k, 16 * k, "#140e0a", INK, 2)
        s.poly([(8 * k, 20 * k), (w - 8 * k, 20 * k), (w - 2, h - 7 * k), (2, h - 7 * k)], s.vgrad("#3a2618", 20 * k, h - 27 * k, 0.15), INK, 2)
        s.poly([(16 * k, 26 * k), (w - 16 * k, 26 * k), (w - 12 * k, h - 9 * k), (12 * k, h - 9 * k)], s.vgrad("#24170e", 26 * k, h - 35 * k, 0.1), INK, 1.5)
        s.rect(0, h - 8 * k, w, 7 * k, s.vgrad(tint(WOOD, 0.08), h - 8 * k, 7 * k), INK, 2, rx=2)
        s.rect(w / 2 - 18 * k, h - 6.5 * k, 36 * k, 4 * k, s.vgrad(GOLD, h - 6.5 * k, 4 * k), INK, 1.5, rx=2 * k)


def drawer_close(s, state, w=420, h=320):
    surface(s, w, h, 0.2)
    s.rect(0, h * 0.2, w, h * 0.8, s.vgrad(WOOD, h * 0.2, h * 0.8), INK, 2)
    if state == "closed":
        s.place(40, 70, 2.43, drawer, "closed")
    elif state == "sliding":
        s.place(30, 64, 2.57, drawer, "open")
        s.rect(52, 74, 316, 112, "#000000", "none", opacity=0.45)
    else:
        s.place(20, 64, 2.71, drawer, "open")
    dark_band(s)


# the folded note -------------------------------------------------------------------------------
def note_room(s, w=100, h=50):
    s.shadow(w / 2, h - 4, w * 0.4, 4)
    s.poly([(14, h - 6), (50, 8), (86, h - 6)], s.dgrad(PAPER, 14, 8, 72, h - 14), INK, 2)
    s.poly([(50, 8), (86, h - 6), (66, h - 6)], shade(PAPER, 0.12), INK, 1.5)
    for i in range(3):
        s.line(32 + i * 4, 30 + i * 4, 50, 30 + i * 4, "#8a7f70", 1.5)


def note_open(s, state, w=420, h=320):
    s.rect(0, 0, w, h, s.lin(shade(WALL, 0.4), shade(WALL2, 0.5), 0, 0, 0, h), "none")
    if state == "unfolding":
        s.poly([(60, 50), (210, 40), (212, 280), (70, 270)], s.dgrad(PAPER, 60, 40, 150, 240), INK, 2)
        s.poly([(210, 40), (350, 70), (340, 250), (212, 280)], shade(PAPER, 0.15), INK, 2)
    else:
        s.rect(16, 16, w - 32, h - 32, s.dgrad("#fbf5e4", 16, 16, w - 32, h - 32, 0.08), INK, 2, rx=3)
        s.line(w / 2, 18, w / 2, h - 18, shade(PAPER, 0.12), 1.5)
        s.line(18, h / 2, w - 18, h / 2, shade(PAPER, 0.1), 1.5)


# the flower stand ------------------------------------------------------------------------------
TROUGH = "#5f7fa6"


def stand(s, state, w=140, h=120):
    # three tiers, each with a long empty trough (a flower placed shows in it), over a two-door base
    s.shadow(w / 2, h - 3, w * 0.47, 4)
    for x in (2, w - 8):
        s.rect(x, 0, 6, 64, s.vgrad(WOOD, 0, 64), INK, 1.5)
    for y in (2, 19, 36):
        s.rect(10, y + 7, w - 20, 9, s.lin(tint(TROUGH, 0.3), shade(TROUGH, 0.3), 0, y + 7, 0, y + 16), INK, 1.5, rx=3)
        s.rect(13, y + 7, w - 26, 2.5, "#141414", "none", rx=1)
        s.rect(0, y + 15, w, 3, s.vgrad(tint(WOOD, 0.15), y + 15, 3), INK, 1)
    s.rect(4, 64, w - 8, h - 68, s.dgrad(shade(WOOD, 0.05), 0, 64, w, h - 64), INK, 2, rx=2)
    s.rect(0, 58, w, 8, s.vgrad(tint(WOOD, 0.15), 58, 8), INK, 2)
    if state == "closed":
        s.line(w / 2, 70, w / 2, h - 6, INK, 1.5)
        for x in (w / 2 - 8, w / 2 + 4):
            s.circle(x + 2, 92, 3, GOLD, INK, 1.5)
    else:
        # opened by the three flowers, which stay in their troughs
        for y in (2, 19, 36):
            s.place(3, y, 1, flower_row)
        s.rect(12, 72, w - 24, h - 80, s.vgrad("#1e140c", 72, h - 80, 0.1), INK, 2)
        s.poly([(0, 72), (12, 72), (12, h - 8), (0, h - 2)], s.vgrad(WOOD, 72, h - 74), INK, 2)
        s.poly([(w, 72), (w - 12, 72), (w - 12, h - 8), (w, h - 2)], s.vgrad(WOOD, 72, h - 74), INK, 2)


def blossom(s, cx, cy, r, c):
    for dx, dy in ((0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3)):
        s.circle(cx + dx * r * 0.8, cy + dy * r * 0.8, r * 0.6, s.lin(tint(c, 0.3), shade(c, 0.2), 0, cy - r, 0, cy + r), INK, 1.2)
    s.circle(cx, cy, r * 0.4, GOLD, INK, 1)


def flower_row(s, w=134, h=17):
    """Flowers placed in a trough of the stand: their heads along it."""
    for i, c in enumerate(("#e86a8a", "#f0a040", "#e86a8a", "#c070d0", "#f0a040")):
        x = 18 + i * 24.5
        s.path("M%s 8 q-6 -2 -10 2 q6 4 10 -2" % (x + 8), "#5aa04a", INK, 1)
        blossom(s, x, 8, 7, c)


def flower_bunch(s, w=110, h=48):
    """Flowers standing in a vase's mouth: three heads over their leaves and stems."""
    for x in (36, 55, 74):
        s.line(x, 26, 55 + (x - 55) * 0.3, h, "#3f7a34", 3)
    s.path("M55 44 q-26 -4 -34 -18 q20 0 34 18Z", "#5aa04a", INK, 1.5)
    s.path("M55 44 q26 -4 34 -18 q-20 0 -34 18Z", "#5aa04a", INK, 1.5)
    for x, y, c in ((32, 22, "#e86a8a"), (78, 22, "#c070d0"), (55, 15, "#f0a040")):
        blossom(s, x, y, 13, c)


def stand_close(s, state, w=420, h=320):
    surface(s, w, h, 0.8)
    # the stand close up: three vases on a two-door cabinet, their mouths where a flower goes
    s.rect(20, 270, 380, 50, s.dgrad(shade(WOOD, 0.05), 20, 270, 380, 50), INK, 3, rx=3)
    s.rect(10, 262, 400, 12, s.vgrad(tint(WOOD, 0.15), 262, 12), INK, 3)
    for (x, c) in ((30, "#6d8fb8"), (155, "#b86d8f"), (280, "#8fb86d")):
        s.path("M%d 262 Q%d 252 %d 246 L%d 236 L%d 236 L%d 246 Q%d 252 %d 262Z" % (x + 14, x + 4, x + 30, x + 36, x + 74, x + 80, x + 106, x + 96),
               s.lin(tint(c, 0.3), shade(c, 0.3), x, 0, x + 110, 0), INK, 2)
        s.ellipse(x + 55, 237, 19, 4, "#141414", INK, 1.5)
        s.hl(x + 22, 246, 10, 5, op=0.3)
    # a small painting of three flowers hangs above, where they are to go
    s.rect(150, 62, 120, 96, s.vgrad(GOLD, 62, 96), INK, 2, rx=2)
    s.rect(160, 72, 100, 76, s.lin("#e8e2cf", "#c9c0a6", 0, 72, 0, 148), INK, 1.5)
    for x, c in ((180, "#e86a8a"), (210, "#f0a040"), (240, "#c070d0")):
        s.line(x, 108, 210, 142, "#3f7a34", 2)
        blossom(s, x, 104, 9, c)
    if state != "closed":
        for x in (30, 155, 280):
            s.place(x, 200, 1, flower_bunch)
    if state == "opening":
        s.rect(30, 280, 360, 40, "#000000", "none", opacity=0.4)
    if state == "open":
        s.rect(32, 280, 356, 40, s.vgrad("#1e140c", 280, 40, 0.1), INK, 2)
    else:
        s.line(210, 276, 210, 320, INK, 2)
        s.circle(200, 298, 4, GOLD, INK, 1.5)
        s.circle(220, 298, 4, GOLD, INK, 1.5)
    dark_band(s)


# the toolbox -------------------------------------------------------------------------------------
def toolbox(s, state, w=140, h=75):
    red = "#b83a26"
    s.shadow(w / 2, h - 3, w * 0.46, 4)
    if state == "closed":
        s.path("M44 20 L44 8 Q44 3 50 3 L90 3 Q96 3 96 8 L96 20", "none", INK, 6)
        s.path("M44 20 L44 8 Q44 3 50 3 L90 3 Q96 3 96 8 L96 20", "none", "#9aa7b0", 3)
        s.rect(6, 18, w - 12, 18, s.vgrad(tint(red, 0.1), 18, 18), INK, 2, rx=3)
    else:
        # lid swung back, a tray of tools showing
        s.poly([(10, 32), (w - 10, 32), (w - 16, 2), (16, 2)], s.vgrad(shade(red, 0.2), 2, 30), INK, 2)
        s.rect(12, 28, w - 24, 14, "#1e1410", INK, 1.5)
        s.line(30, 30, 60, 26, "#9aa7b0", 4)
        s.line(80, 30, 108, 24, "#e07a2f", 4)
    s.rect(6, 34, w - 12, h - 38, s.dgrad(red, 0, 34, w, h - 34), INK, 2, rx=3)
    s.rect(w / 2 - 10, 32, 20, 10, s.vgrad("#c7cdd2", 32, 10), INK, 1.5, rx=2)
    s.hl(12, 40, 6, h - 50, op=0.25)


def toolbox_close(s, state, w=420, h=320):
    surface(s, w, h, 0.78)
    # the latch sits at the front, where the tap area is
    sc = 2.4
    s.place(42, 248 - 37 * sc, sc, toolbox, "open" if state == "open" else "closed")
    if state == "opening":
        s.rect(60, 248 - 20 * sc, 300, 12, "#000000", "none", opacity=0.5)
    # the latch sits at the front, where a tap opens it
    dark_band(s)


# the candle safe ------------------------------------------------------------------------------------
def safe(s, state, w=140, h=80):
    # a heavy steel safe on short feet: thick walls, a riveted door with three dials and a T-handle
    for x in (16, w - 26):
        s.rect(x, h - 8, 10, 7, shade(STEEL, 0.4), INK, 1.5)
    s.rect(6, 2, w - 12, h - 9, s.dgrad(STEEL, 0, 0, w, h), INK, 2.5, rx=2)
    if state == "locked":
        s.rect(13, 8, w - 26, h - 21, s.dgrad(tint(STEEL, 0.12), 0, 0, w, h), INK, 2, rx=1)
        for x, y in ((18, 13), (w - 18, 13), (18, h - 18), (w - 18, h - 18)):
            s.circle(x, y, 2, shade(STEEL, 0.3), INK, 1)
        for i in range(3):
            cx = 36 + i * 26
            s.circle(cx, 32, 10, s.lin("#e7edf1", "#8a97a1", 0, 22, 0, 42), INK, 1.5)
            s.circle(cx, 32, 3, shade(STEEL, 0.3), INK, 1)
            s.line(cx, 22, cx, 26, INK, 2)
        s.line(w - 30, 32, w - 18, 32, INK, 6)
        s.line(w - 30, 32, w - 18, 32, "#c7cdd2", 3)
        s.line(w - 24, 22, w - 24, 42, INK, 6)
        s.line(w - 24, 22, w - 24, 42, "#c7cdd2", 3)
        s.rect(48, 50, 44, 8, s.vgrad(GOLD, 50, 8), INK, 1.5, rx=2)
        s.hl(16, 11, 4, h - 30)
    else:
        # the thick door stands open to the right; inside, a steel shelf
        s.rect(13, 8, w - 44, h - 21, s.vgrad("#1d2124", 8, h - 21), INK, 2)
        s.rect(13, 8, 5, h - 21, "#000000", "none", opacity=0.35)
        s.rect(14, 36, w - 46, 4, tint(STEEL, 0.2), INK, 1)
        s.poly([(w - 31, 8), (w - 4, 0), (w - 4, h - 6), (w - 31, h - 13)], s.dgrad(tint(STEEL, 0.1), w - 31, 0, 27, h), INK, 2)
        s.rect(w - 31, 8, 5, h - 21, shade(STEEL, 0.35), INK, 1.5)
        for i in range(3):
            s.rect(w - 38, 16 + i * 16, 8, 5, "#c8d0d6", INK, 1)


def dial_plate(s, w=420, h=320):
    """The candle safe zoomed on its three dials (the dials are drawn over their sockets)."""
    s.rect(0, 0, w, h, s.lin(shade(STEEL, 0.45), shade(STEEL, 0.7), 0, 0, 0, h), "none")
    s.rect(70, 90, 280, 140, s.dgrad(STEEL, 70, 90, 280, 140), INK, 3, rx=10)
    for x in (110, 182, 254):
        s.rect(x - 6, 114, 68, 76, "#15191c", "#c8d0d6", 1.5, rx=6)
    for x, y in ((80, 100), (340, 100), (80, 220), (340, 220)):
        s.circle(x, y, 4, tint(STEEL, 0.3), INK, 1.5)
    s.hl(76, 96, 268, 6, op=0.2)
    dark_band(s)


def safe_close(s, state, w=420, h=320):
    surface(s, w, h, 0.86)
    # the dials lie under the tap area (100, 160, 220 x 64)
    sc = 2.6
    s.place(210 - 70 * sc, 192 - 32 * sc, sc, safe, "locked" if state == "locked" else "open")
    if state == "opening":
        s.rect(210 - 57 * sc, 192 - 24 * sc, 96 * sc, 59 * sc, "#000000", "none", opacity=0.35)
    dark_band(s)


# the tied pouch ---------------------------------------------------------------------------------
def pouch(s, state, w=140, h=80):
    cloth = "#8a6a4a"
    s.shadow(w / 2, h - 4, w * 0.4, 5)
    if state == "tied":
        s.path("M40 %d Q30 44 52 30 L60 20 Q50 10 58 6 L82 6 Q90 10 80 20 L88 30 Q110 44 100 %dZ" % (h - 6, h - 6),
               s.dgrad(cloth, 30, 6, 80, h - 12), INK, 2)
        s.path("M54 22 Q70 28 86 22", "none", "#e8dcc0", 3)
        s.path("M70 24 q-8 8 -14 6 M70 24 q8 8 14 6", "none", "#e8dcc0", 2.5)
    else:
        s.path("M36 %d Q26 48 46 34 L30 16 Q44 20 56 26 L70 14 L84 26 Q96 20 110 16 L94 34 Q114 48 104 %dZ" % (h - 6, h - 6),
               s.dgrad(cloth, 26, 14, 88, h - 20), INK, 2)
        s.ellipse(70, 32, 22, 6, "#241810", INK, 1.5)
        s.path("M14 %d q10 -8 20 -3 M112 %d q10 -6 18 -1" % (h - 10, h - 12), "none", "#e8dcc0", 2.5)
    s.hl(46, 40, 5, 24, op=0.2)


def pouch_close(s, state, w=420, h=320):
    surface(s, w, h, 0.7)
    # the string round its neck lies under the drop area
    s.place(70, 60, 2, pouch, "open" if state == "open" else "tied")
    if state == "cutting":
        s.line(180, 130, 240, 94, "#c7cdd2", 6)
        s.line(180, 94, 240, 130, "#c7cdd2", 6)
    dark_band(s)


# the fish tank ---------------------------------------------------------------------------------
def fish(s, x, y, r, c, flip=1):
    s.ellipse(x, y, r, r * 0.55, s.lin(tint(c, 0.3), shade(c, 0.2), 0, y - r, 0, y + r), INK, 1.2)
    s.poly([(x - flip * r * 0.9, y), (x - flip * r * 1.6, y - r * 0.55), (x - flip * r * 1.6, y + r * 0.55)], c, INK, 1.2)
    s.circle(x + flip * r * 0.45, y - r * 0.1, r * 0.14, INK, "none")


def tank(s, w=140, h=80, star=True):
    s.rect(4, 4, w - 8, h - 12, s.lin("#5fb4c7", "#1e5e70", 0, 4, 0, h - 8), INK, 2, rx=3)
    s.rect(4, 4, w - 8, 8, "#9fdce6", "none", opacity=0.5)
    s.rect(4, h - 20, w - 8, 12, s.vgrad("#c9b48a", h - 20, 12), "none")
    for x, hh in ((20, 30), (28, 22), (112, 34), (120, 24)):
        s.path("M%d %d q-6 %d 0 %d q6 %d 0 %d" % (x, h - 18, -hh // 4, -hh // 2, -hh // 4, -hh // 2), "none", "#3f8f3a", 3)
    fish(s, 56, 30, 8, "#f08a3a")
    fish(s, 92, 44, 6, "#f4c430", -1)
    s.rect(4, 4, w - 8, h - 12, "none", INK, 2, rx=3)
    s.hl(10, 14, 5, h - 36, op=0.3)
    s.rect(0, h - 10, w, 8, s.vgrad("#2b2f36", h - 10, 8), INK, 2, rx=2)


def tank_close(s, state, w=420, h=320):
    surface(s, w, h, 0.88)
    s.rect(20, 50, 380, 236, s.lin("#5fb4c7", "#174e5e", 0, 50, 0, 286), INK, 3, rx=6)
    s.rect(20, 50, 380, 18, "#9fdce6", "none", opacity=0.45)
    s.rect(22, 250, 376, 34, s.vgrad("#c9b48a", 250, 34), "none")
    for x in (50, 70, 340, 362):
        s.path("M%d 252 q-14 -30 0 -60 q14 -30 0 -60" % x, "none", "#3f8f3a", 5)
    fish(s, 150, 120, 20, "#f08a3a")
    fish(s, 300, 170, 15, "#f4c430", -1)
    for cx, cy, r in ((250, 100, 4), (258, 86, 3), (254, 70, 2.5)):
        s.circle(cx, cy, r, "none", "#e0f7fa", 1.5, opacity=0.7)
    if state == "scooping":
        s.line(360, 20, 250, 200, "#8a6440", 6)
        s.ellipse(236, 218, 40, 20, "#e0f7fa", "#cfd8dc", 2, fill_opacity=0.3)
    s.rect(20, 50, 380, 236, "none", INK, 3, rx=6)
    s.rect(14, 284, 392, 16, s.vgrad("#2b2f36", 284, 16), INK, 2, rx=3)
    s.hl(30, 76, 8, 160, op=0.25)
    dark_band(s)


def sunk_star(s, w, h):
    """The star lying in the sand at the bottom of the tank, half buried."""
    cx, r = w / 2, h * 0.5
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + math.cos(a) * rr * 1.7, h * 0.52 + math.sin(a) * rr * 0.85))
    s.ellipse(cx, h - 5, w * 0.3, 4, "#000000", "none", opacity=0.3)
    s.poly(pts, s.lin("#fff3a0", "#d4a93a", 0, 0, 0, h), INK, 1.5)
    s.path("M%s %s q%s -6 %s 0Z" % (cx - w * 0.36, h, w * 0.2, w * 0.4), "#c9b48a", "none")


# the exit door and its keypad --------------------------------------------------------------------------
def door(s, state, w=170, h=310):
    # the casing, then what is seen in the doorway
    s.rect(6, 0, w - 12, h - 8, s.vgrad(shade(WALL2, 0.3), 0, h), INK, 3, rx=6)
    if state != "closed":
        # outside: a winter morning, pines on the snow and a trodden path leading away
        s.rect(14, 10, w - 28, h - 26, s.lin("#8fbde6", "#eef5fb", 0, 10, 0, h - 110), INK, 2, rx=4)
        s.circle(48, 60, 14, "#fff6d0", "none", opacity=0.9)
        for x, top in ((30, 170), (58, 150), (110, 160), (140, 176)):
            s.poly([(x, top), (x + 16, top + 52), (x - 16, top + 52)], s.lin("#3d6b4f", "#23402f", 0, top, 0, top + 52), INK, 1.5)
            s.poly([(x - 10, top + 26), (x + 10, top + 26), (x, top + 12)], SNOW, "none", opacity=0.8)
        s.path("M14 %d Q60 %d 90 %d T%d %d L%d %d L14 %dZ" % (h - 90, h - 110, h - 96, w - 14, h - 104, w - 14, h - 16, h - 16), SNOW, "none")
        s.poly([(78, h - 100), (92, h - 100), (120, h - 16), (50, h - 16)], "#d6e4ef", "none")
        s.rect(14, 10, w - 28, h - 26, "none", INK, 2, rx=4)
        s.poly([(14, h - 16), (w - 14, h - 16), (w + 40, h), (-40, h)], "#fff8d8", "none", opacity=0.5)
    if state == "closed":
        s.rect(14, 10, w - 28, h - 26, s.dgrad(OAK, 14, 10, w - 28, h - 26), INK, 2, rx=4)
        for y0, hh in ((24, 118), (156, 120)):
            for x0 in (26, 90):
                s.rect(x0, y0, 54, hh, s.dgrad(tint(OAK, 0.1), x0, y0, 54, hh), shade(OAK, 0.45), 2, rx=3)
        # gold fittings: handle, a heavy bolt with its lock, the keypad box
        s.rect(w - 40, 140, 14, 34, s.vgrad(GOLD, 140, 34), INK, 1.5, rx=3)
        s.circle(w - 33, 150, 4, "#3a2a10", "none")
        s.rect(24, 146, 40, 10, s.vgrad(GOLD, 146, 10), INK, 1.5, rx=3)
        s.rect(100, 182, 40, 50, s.vgrad("#2f3a40", 182, 50), GOLD, 2, rx=4)
        for r in range(3):
            for c in range(3):
                s.rect(106 + c * 11, 190 + r * 11, 8, 8, "#9aa7b0", "none", rx=1.5)
        s.circle(120, 226, 2.5, "#e05040", "none")
        s.hl(18, 14, 6, h - 40, op=0.2)
    elif state == "ajar":
        # the door turned half inwards on its left hinges
        s.poly([(14, 10), (74, 26), (74, h - 34), (14, h - 16)], s.lin(shade(OAK, 0.1), shade(OAK, 0.45), 14, 0, 74, 0), INK, 2)
        s.line(50, 30, 50, h - 40, shade(OAK, 0.55), 2)
        s.rect(62, 150, 8, 26, s.vgrad(GOLD, 150, 26), INK, 1.5, rx=2)
    else:
        s.poly([(14, 10), (26, 16), (26, h - 22), (14, h - 16)], shade(OAK, 0.3), INK, 2)
    s.rect(0, h - 10, w, 10, s.vgrad(tint(WALL, 0.2), h - 10, 10), INK, 2)


def keypad(s, state, w=420, h=320):
    s.rect(0, 0, w, h, s.lin(shade(OAK, 0.2), shade(OAK, 0.5), 0, 0, 0, h), "none")
    s.rect(88, 36, 244, 252, s.lin("#36424a", "#1c2328", 0, 36, 0, 288), GOLD, 3, rx=12)
    for x, y in ((100, 46), (320, 46), (100, 278), (320, 278)):
        s.circle(x, y, 4, GOLD, INK, 1.5)
    if state == "unlocking":
        s.rect(88, 36, 244, 252, s.rad("#7ee08a", "#1b5e20", 210, 160, 170, 0.55, 0.15), "none", rx=12)
        # a tick above the word, the bolt drawn back below it
        s.circle(210, 100, 30, "none", "#c8f5cf", 4, opacity=0.8)
        s.path("M196 100 l10 10 l18 -22", "none", "#c8f5cf", 6)
        s.rect(150, 210, 120, 16, "#9aa7b0", INK, 2, rx=4)
        s.rect(150, 210, 40, 16, "#e8f5e9", INK, 2, rx=4)
    else:
        s.circle(106, 282, 3, "#e05040", "none")
    s.band(32, "#0e1119")


def key(s, pressed, w=64, h=48, base="#556a76"):
    if pressed:
        s.rect(2, 4, w - 4, h - 6, s.vgrad("#1b5e20", 4, h - 6, 0.2), "#a5d6a7", 2, rx=8)
        s.rect(5, 7, w - 10, 4, "#000000", "none", rx=2, opacity=0.3)
    else:
        s.rect(2, 5, w - 4, h - 6, "#0c1013", "none", rx=8)
        s.rect(2, 1, w - 4, h - 6, s.vgrad(base, 1, h - 6, 0.3), INK, 2, rx=8)
        s.hl(8, 4, w - 16, 5, rx=2, op=0.25)


PICTURES = [
    ("room", 800, 480, room, ()),
    ("shadow_drawer", 140, 85, cast_shadow, (140, 85)),
    ("shadow_stand", 140, 120, cast_shadow, (140, 120)),
    ("shadow_toolbox", 140, 75, cast_shadow, (140, 75)),
    ("shadow_low", 140, 80, cast_shadow, (140, 80)),
    ("star_in_tank", 64, 22, sunk_star, (64, 22)),
    ("star_sunk", 140, 36, sunk_star, (140, 36)),
    ("closeup", 570, 396, closeup, ()),
    ("drop_zone", 160, 120, drop_zone, ("#ffe9a8",)),
    ("tap_here", 160, 60, tap_glow, ("#ffe9a8", 160, 60)),
    ("tap_dials", 220, 64, tap_glow, ("#ffe9a8", 220, 64)),
    ("back", 76, 48, back_button, (76, 48)),
    ("drawer_closed", 140, 85, drawer, ("closed",)),
    ("drawer_open", 140, 85, drawer, ("open",)),
    ("drawer_close_closed", 420, 320, drawer_close, ("closed",)),
    ("drawer_close_sliding", 420, 320, drawer_close, ("sliding",)),
    ("drawer_close_open", 420, 320, drawer_close, ("open",)),
    ("note", 100, 50, note_room, ()),
    ("note_unfolding", 420, 320, note_open, ("unfolding",)),
    ("note_open", 420, 320, note_open, ("open",)),
    ("stand_closed", 140, 120, stand, ("closed",)),
    ("stand_open", 140, 120, stand, ("open",)),
    ("flower_row", 134, 17, flower_row, ()),
    ("flower_placed", 110, 48, flower_bunch, ()),
    ("stand_close_closed", 420, 320, stand_close, ("closed",)),
    ("stand_close_opening", 420, 320, stand_close, ("opening",)),
    ("stand_close_open", 420, 320, stand_close, ("open",)),
    ("toolbox_closed", 140, 75, toolbox, ("closed",)),
    ("toolbox_open", 140, 75, toolbox, ("open",)),
    ("toolbox_close_closed", 420, 320, toolbox_close, ("closed",)),
    ("toolbox_close_opening", 420, 320, toolbox_close, ("opening",)),
    ("toolbox_close_open", 420, 320, toolbox_close, ("open",)),
    ("safe_locked", 140, 80, safe, ("locked",)),
    ("safe_open", 140, 80, safe, ("open",)),
    ("safe_close_locked", 420, 320, safe_close, ("locked",)),
    ("safe_dials", 420, 320, dial_plate, ()),
    ("safe_close_opening", 420, 320, safe_close, ("opening",)),
    ("safe_close_open", 420, 320, safe_close, ("open",)),
    ("pouch_tied", 140, 80, pouch, ("tied",)),
    ("pouch_open", 140, 80, pouch, ("open",)),
    ("pouch_close_tied", 420, 320, pouch_close, ("tied",)),
    ("pouch_close_cutting", 420, 320, pouch_close, ("cutting",)),
    ("pouch_close_open", 420, 320, pouch_close, ("open",)),
    ("tank", 140, 80, tank, ()),
    ("tank_close", 420, 320, tank_close, ("still",)),
    ("tank_close_scooping", 420, 320, tank_close, ("scooping",)),
    ("door_closed", 170, 310, door, ("closed",)),
    ("door_ajar", 170, 310, door, ("ajar",)),
    ("door_open", 170, 310, door, ("open",)),
    ("keypad", 420, 320, keypad, ("ready",)),
    ("keypad_unlocking", 420, 320, keypad, ("unlocking",)),
    ("key_up", 64, 48, key, (False,)),
    ("key_down", 64, 48, key, (True,)),
    ("key_ok", 64, 48, key, (False, 64, 48, "#2e7d32")),
]


def main():
    for k, w, h, fn, args in PICTURES:
        write("hall/" + k, w, h, fn, *args)
    print("wrote %d pictures" % len(PICTURES), file=sys.stderr)


if __name__ == "__main__":
    main()
