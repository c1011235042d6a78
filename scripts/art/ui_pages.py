#!/usr/bin/env python3
"""Writes the pictures of the examine panel and its pages: assets/svg/pages/*.svg.

A page is 400 x 300. What a player taps lies over the page's lower left (x 60-220, y 200-270),
where an item is dropped over its lower right (x 250-380, y 185-285) and what a page gives back
over its lower middle (x 155-245, y 213-261): each thing is drawn so that the part to tap lies
under the tap mark and the right of the page stays clear for the drop. Each state of a page is
its own picture; numbers a page shows are drawn as strokes, so they read without the captions.
"""
import math

from ui_screens import button
from ui_svg import GOLD, INK, SNOW, Svg, darker, digits_centred, lighter, write

PAPER, WOOD, BRASS, STEEL = "#efe6d2", "#9a6a40", "#c9a227", "#9aa7b0"
HINT, DROP = "#ffd54f", "#80deea"


def page(w=400, h=300):
    """The page's ground: a dark baize lit from the upper left."""
    s = Svg(w, h)
    s.rect(1.5, 1.5, w - 3, h - 3, s.lin("#3b4d60", "#1c2733", 0, 0, w * 0.3, h), rx=12)
    s.rect(1.5, 1.5, w - 3, h - 3, s.rad("#ffffff", "#ffffff", w * 0.28, h * 0.2, w * 0.7, 0.12, 0),
           stroke=None, rx=12)
    return s


def lit(s, c, x, y, w, h, t=0.3):
    """The house gradient over a box: light at its upper left, shade at its lower right."""
    return s.lin(lighter(c, t), darker(c, t), x, y, x + w * 0.4, y + h)


def block(s, x, y, w, h, c, rx=4, sw=2):
    s.rect(x, y, w, h, lit(s, c, x, y, w, h), rx=rx, sw=sw)


# ---- the panel and its marks ----

def draw_panel(out):
    s = Svg(520, 366)
    s.rect(2, 4, 516, 362, "#000000", stroke=None, rx=18, opacity=0.4)
    s.rect(1.5, 1.5, 517, 361, s.lin("#1c2a3a", "#0f1a26", 0, 0, 100, 366), rx=18)
    s.rect(7, 30, 506, 328, "none", stroke=GOLD, sw=1.5, rx=12, opacity=0.7)
    s.rect(1.5, 1.5, 517, 28, "#ffffff", stroke=None, rx=14, opacity=0.06)
    write("pages/panel", s, out)

    write("pages/close", button(56, 48, "#c0392b"), out)

    # A tap mark: a soft ring of light and a small pointing hand in its corner.
    def tap_mark(w, h, hand):
        s = Svg(w, h)
        s.rect(2, 2, w - 4, h - 4, "none", stroke=HINT, sw=2.5, rx=min(h / 2, 16), opacity=0.85)
        s.rect(5, 5, w - 10, h - 10, HINT, stroke=None, rx=min(h / 2, 14), opacity=0.1)
        if hand:
            x, y = w - 26, h - 30
            s.path(f"M{x + 6} {y + 24}L{x + 6} {y + 6}Q{x + 6} {y + 2} {x + 9} {y + 2}Q{x + 12} {y + 2} {x + 12} {y + 6}"
                   f"L{x + 12} {y + 13}L{x + 18} {y + 14}Q{x + 22} {y + 15} {x + 21} {y + 20}L{x + 19} {y + 26}"
                   f"L{x + 8} {y + 26}Z", lighter(HINT, 0.5), sw=1.5)
        return s

    write("pages/tap_mark", tap_mark(160, 70, True), out)
    write("pages/tap_mark_small", tap_mark(80, 50, False), out)

    # A drop mark: four corner brackets and an arrow down into them.
    def drop_mark(w, h):
        s = Svg(w, h)
        s.rect(4, 4, w - 8, h - 8, DROP, stroke=None, rx=10, opacity=0.08)
        c = 18
        for x, y, dx, dy in ((4, 4, 1, 1), (w - 4, 4, -1, 1), (4, h - 4, 1, -1), (w - 4, h - 4, -1, -1)):
            s.path(f"M{x} {y + dy * c}L{x} {y}L{x + dx * c} {y}", "none", DROP, 3, opacity=0.9)
        cx, cy = w / 2, h / 2
        s.path(f"M{cx} {cy - 16}L{cx} {cy + 10}M{cx - 10} {cy}L{cx} {cy + 12}L{cx + 10} {cy}", "none", DROP, 3,
               opacity=0.55)
        return s

    write("pages/drop_mark", drop_mark(130, 100), out)
    write("pages/drop_mark_wide", drop_mark(230, 80), out)


# ---- what the pages give back: the thing on a small gold-rimmed card ----

def card(draw):
    s = Svg(90, 48)
    s.rect(1.5, 1.5, 87, 45, s.lin("#fff4cf", "#e8c774", 0, 0, 30, 48), stroke=INK, sw=2, rx=8)
    s.rect(4.5, 4.5, 81, 39, "none", stroke=GOLD, sw=1.5, rx=6)
    draw(s)
    return s


def gum_stick(s, x, y, w=44, h=12, c="#f48fb1"):
    s.rect(x, y, w, h, lit(s, c, x, y, w, h), rx=3, sw=1.5)


def key_shape(s, x, y, size=1.0, c=BRASS, angle=0):
    def build():
        s.circle(0, 0, 8, lit(s, c, -8, -8, 16, 16), sw=1.5)
        s.circle(0, 0, 3, "#fff4cf", sw=1)
        s.path("M8 -2L30 -2L30 2L27 2L27 7L23 7L23 2L19 2L19 6L15 6L15 2L8 2Z", lit(s, c, 8, -2, 22, 9), sw=1.5)
    s.group(f"translate({x} {y}) rotate({angle}) scale({size})", build)


def lighter_body(s, x, y, w=60, h=80, lid=0.0):
    """A steel lighter; lid 0 shut, 1 thrown open on its hinge at the right."""
    block(s, x, y + h * 0.3, w, h * 0.7, STEEL, rx=6)
    s.gloss(x + 6, y + h * 0.34, w * 0.2, h * 0.6, rx=3)
    if lid > 0:
        s.rect(x + w * 0.18, y + h * 0.08, w * 0.5, h * 0.22, "#c9d2d8", sw=1.5)
        for k in range(3):
            s.circle(x + w * 0.28 + k * w * 0.15, y + h * 0.19, 1.6, INK, stroke=None)
        s.circle(x + w * 0.8, y + h * 0.2, w * 0.1, "#6b7780", sw=1.5)
    hx, hy = x + w, y + h * 0.3
    s.group(f"translate({hx} {hy}) rotate({110 * lid})",
            lambda: block(s, -w, -h * 0.3, w, h * 0.3, lighter(STEEL, 0.1), rx=5, sw=2))


def pen(s, x, y, length=200, apart=0.0, angle=0):
    """A pen lying along x; apart pulls its cap off to the right by that many units."""
    def build():
        s.rect(0, -9, length * 0.72, 18, lit(s, "#2f6fb0", 0, -9, length, 18), rx=8)
        s.poly([(0, -6), (-22, 0), (0, 6)], lit(s, "#e8d9b0", -22, -6, 22, 12), sw=1.5)
        s.circle(-22, 0, 1.5, INK, stroke=None)
        s.rect(length * 0.72 + apart - 2, -10, length * 0.3, 20, lit(s, "#1f4f80", 0, -10, length, 20), rx=9)
        s.rect(length * 0.78 + apart, -15, length * 0.2, 5, BRASS, sw=1.5, rx=2)
        s.gloss(6, -7, length * 0.6, 4, rx=2)
    s.group(f"translate({x} {y}) rotate({angle})", build)


def scissors_half(s, flip):
    """One half of a pair of scissors: a ring handle and a blade, drawn about the pivot at 0,0."""
    f = -1 if flip else 1
    s.path(f"M0 0L70 {-6 * f}L74 {-2 * f}L0 {8 * f}Z", s.lin("#e6edf1", "#8c9aa3", 0, -8, 0, 8), sw=1.5)
    s.path(f"M0 {3 * f}L-34 {16 * f}", "none", INK, 7)
    s.path(f"M0 {3 * f}L-34 {16 * f}", "none", "#d84343", 4)
    s.ellipse(-46, 22 * f, 15, 11, "none", INK, 8)
    s.ellipse(-46, 22 * f, 15, 11, "none", "#d84343", 5)


def scissors(s, x, y, size, gap=0.0, angle=0, halves=2):
    def build():
        scissors_half(s, False)
        if halves == 2:
            s.group(f"translate({gap * 60} {gap * 40})", lambda: scissors_half(s, True))
            s.circle(gap * 60, gap * 40, 3.5, "#6b7780", sw=1.5)
    s.group(f"translate({x} {y}) rotate({angle}) scale({size})", build)


def remote_small(s, x, y, w, h, led="#2ecc71"):
    block(s, x, y, w, h, "#4a5560", rx=6, sw=1.5)
    s.circle(x + w * 0.18, y + h / 2, 2.5, led, stroke=None)
    for k in range(3):
        s.circle(x + w * (0.42 + 0.16 * k), y + h / 2, 3, "#c9d2d8", sw=1)


def magnet(s, x, y, w, h):
    """A horseshoe magnet lying on its side, open to the right, its poles silver."""
    t = h * 0.32
    s.path(f"M{x + w} {y}L{x + h / 2} {y}A{h / 2} {h / 2} 0 0 0 {x + h / 2} {y + h}L{x + w} {y + h}L{x + w} {y + h - t}"
           f"L{x + h / 2} {y + h - t}A{h / 2 - t} {h / 2 - t} 0 0 1 {x + h / 2} {y + t}L{x + w} {y + t}Z",
           lit(s, "#d23b3b", x, y, w, h))
    s.rect(x + w - 14, y, 14, t, "#dfe6ea", sw=1.5)
    s.rect(x + w - 14, y + h - t, 14, t, "#dfe6ea", sw=1.5)


def rope_coil(s, cx, cy, rx, ry):
    for k in range(3):
        s.ellipse(cx + k * 4 - 4, cy, rx - k * 5, ry - k * 3, "none", "#6d4c33", 6)
        s.ellipse(cx + k * 4 - 4, cy, rx - k * 5, ry - k * 3, "none", "#c8a373", 3.5)


def power_band(s, x, y):
    """The mobile's power band in its 100 x 40 place, top left at (x, y)."""
    s.rect(x + 6, y + 10, 88, 20, lit(s, "#8e44ad", x + 6, y + 10, 88, 20), rx=10)
    s.rect(x + 40, y + 6, 20, 28, "#c9d2d8", sw=1.5, rx=3)


def wire(s, x, y):
    d = f"M{x + 8} {y + 20}C{x + 30} {y} {x + 40} {y + 40} {x + 60} {y + 20}S{x + 84} {y + 8} {x + 92} {y + 20}"
    s.path(d, "none", INK, 7)
    s.path(d, "none", "#8d5e37", 4)
    for px in (x + 8, x + 92):
        s.rect(px - 6, y + 15, 12, 10, BRASS, sw=1.5, rx=2)


def draw_results(out):
    write("pages/got_gum", card(lambda s: [gum_stick(s, 14, 12), gum_stick(s, 30, 24)]), out)
    write("pages/got_keys", card(lambda s: [key_shape(s, 22, 18, 0.9, angle=10), key_shape(s, 30, 28, 0.9, "#b0b8bf", -8)]),
          out)
    write("pages/got_lighter", card(lambda s: lighter_body(s, 34, 6, 22, 36, lid=1.0)), out)
    write("pages/got_pen", card(lambda s: s.group("translate(22 27) scale(0.36)", lambda: pen(s, 0, 0, 150, angle=-12))),
          out)
    write("pages/got_remote", card(lambda s: remote_small(s, 14, 13, 62, 22)), out)

    def stick_with_magnet(s):
        s.line(10, 36, 62, 14, INK, 7)
        s.line(10, 36, 62, 14, "#a0703f", 4)
        s.line(62, 14, 68, 26, "#c8a373", 2)
        magnet(s, 58, 24, 22, 14)
    write("pages/got_magnet_stick", card(stick_with_magnet), out)
    write("pages/got_scissors", card(lambda s: scissors(s, 54, 22, 0.45, gap=0.0, angle=180)), out)
    write("pages/got_small_key", card(lambda s: key_shape(s, 28, 24, 1.1, angle=0)), out)

    def red_piece(s):
        s.rect(32, 11, 26, 26, lit(s, "#e53935", 32, 11, 26, 26), rx=4)
        s.gloss(35, 14, 10, 6, rx=2)
    write("pages/got_red_piece", card(red_piece), out)

    # The parts fitted on the stick and mobile pages, and the mobile page's remote.
    s = Svg(90, 40)
    magnet(s, 4, 3, 82, 34)
    write("pages/magnet", s, out)
    s = Svg(90, 40)
    rope_coil(s, 45, 20, 38, 15)
    write("pages/rope", s, out)
    s = Svg(100, 40)
    power_band(s, 0, 0)
    write("pages/power_band", s, out)
    s = Svg(100, 40)
    wire(s, 0, 0)
    write("pages/wire", s, out)
    s = Svg(60, 40)
    remote_small(s, 3, 8, 54, 24)
    write("pages/remote_picture", s, out)


# ---- the pages ----

def gum_page(state):
    """0 wrapped, 1 its end flap lifting, 2 open, the sticks out."""
    s = page()
    x, y, w, h = 60, 110, 190, 110
    s.shadow(x + w / 2, y + h + 6, w / 2 + 10, 10)
    block(s, x, y, w, h, "#e77fa0", rx=8)
    s.rect(x, y + 38, w, 34, lit(s, SNOW, x, y + 38, w, 34, 0.1), sw=1.5)
    s.ellipse(x + w / 2, y + 55, 22, 11, lit(s, "#6fbf4a", x + 70, y + 44, 44, 22), sw=1.5)
    s.line(x + w / 2 - 18, y + 55, x + w / 2 + 18, y + 55, darker("#6fbf4a"), 1.5)
    if state == 0:
        s.poly([(x + w, y), (x + w - 24, y + h / 2), (x + w, y + h)], darker("#e77fa0", 0.15), sw=1.5)
    elif state == 1:
        s.poly([(x + w, y), (x + w + 40, y - 30), (x + w + 30, y + h / 2), (x + w, y + h)], lighter("#e77fa0", 0.25))
    else:
        for k in range(4):
            gum_stick(s, x + w - 30 + k * 14, y + 10 + k * 24, 70, 16)
        s.poly([(x + w, y), (x + w + 20, y - 44), (x + w + 40, y - 40), (x + w, y + 20)], lighter("#e77fa0", 0.25))
    s.gloss(x + 8, y + 6, w - 16, 10, rx=4)
    return s


def piece_page(state):
    """0 piece 2 with its empty slot, 1 piece 1 in it, 2 glued with gum, 3 opened: keys inside."""
    s = page()
    x, y, w, h = 70, 60, 200, 140
    s.shadow(x + w / 2, y + h + 8, w / 2 + 12, 10)
    slot = [(x + 120, y), (x + 170, y), (x + 150, y + 60), (x + 140, y + 60)]
    if state < 3:
        block(s, x, y, w, h, WOOD, rx=6)
        for k in range(4):
            s.path(f"M{x + 10} {y + 30 + k * 28}C{x + 60} {y + 22 + k * 28} {x + 120} {y + 38 + k * 28} {x + 190} "
                   f"{y + 28 + k * 28}", "none", darker(WOOD, 0.25), 1.5, opacity=0.6)
        s.poly(slot, "#2a1d13" if state == 0 else lit(s, "#c58b52", x + 120, y, 50, 60), sw=2)
        if state == 2:
            for bx, by in ((x + 128, y + 20), (x + 158, y + 28), (x + 146, y + 52)):
                s.ellipse(bx, by, 10, 7, lit(s, "#f48fb1", bx - 10, by - 7, 20, 14), sw=1.5)
    else:
        block(s, x - 20, y + 10, 110, h, WOOD, rx=6)
        block(s, x + 130, y + 10, 110, h, WOOD, rx=6)
        s.rect(x + 104, y + 30, 12, h - 30, "#2a1d13", stroke=None, rx=3, opacity=0.6)
        s.rect(x + 10, y + 40, 60, 80, "#2a1d13", sw=1.5, rx=4)
        s.rect(x + 150, y + 40, 70, 80, "#2a1d13", sw=1.5, rx=4)
        key_shape(s, x + 165, y + 70, 1.3, angle=20)
        key_shape(s, x + 22, y + 92, 1.1, "#b0b8bf", -15)
    return s


def candle_page(state):
    """0 unlit beside a blank note, 1 a small flame, 2 burning: in its light the note shows 8-2-5."""
    s = page()
    cx = 130
    if state == 2:
        s.circle(cx, 90, 150, s.rad("#ffcc66", "#ffcc66", cx, 90, 150, 0.45, 0), stroke=None)
    # The note the light falls on.
    s.group("rotate(-4 300 100)", lambda: block(s, 225, 40, 150, 110, PAPER, rx=3, sw=2))
    if state == 2:
        digits_centred(s, "8-2-5", 300, 74, 36, "#b8501a", sw=5, halo="#ffe0a0")
    s.shadow(cx, 268, 64, 10)
    s.ellipse(cx, 252, 60, 14, lit(s, BRASS, cx - 60, 238, 120, 28))
    block(s, cx - 26, 116, 52, 138, "#f3ead6", rx=6)
    s.gloss(cx - 20, 122, 10, 124, rx=4, op=0.3)
    s.path(f"M{cx - 26} 124Q{cx - 12} 134 {cx} 122Q{cx + 14} 132 {cx + 26} 124", "none", "#d9ccb0", 2)
    s.line(cx, 116, cx, 100, INK, 2.5)
    if state > 0:
        big = 1 if state == 2 else 0.55
        fy = 98
        s.path(f"M{cx} {fy - 34 * big}C{cx + 14 * big} {fy - 14 * big} {cx + 12 * big} {fy} {cx} {fy}"
               f"C{cx - 12 * big} {fy} {cx - 14 * big} {fy - 14 * big} {cx} {fy - 34 * big}Z",
               s.lin("#fff3b0", "#ff8a1f", 0, fy - 34 * big, 0, fy), stroke="#d9661a", sw=1.5)
    return s


def lighter_page(state):
    s = page()
    s.shadow(150, 262, 70, 10)
    lighter_body(s, 90, 80, 120, 180, lid=(0, 0.5, 1)[state])
    return s


def pad_page(state):
    """0 blank, 1 rubbed with pen, 2 sprayed, 3 the picture it hid: a wheel and three turns."""
    s = page()
    x, y, w, h = 50, 24, 190, 262
    s.shadow(x + w / 2, y + h + 4, w / 2 + 8, 8)
    block(s, x, y, w, h, PAPER, rx=4)
    for k in range(9):
        s.line(x + 12, y + 50 + k * 24, x + w - 12, y + 50 + k * 24, "#a9c2d8", 1)
    for k in range(7):
        s.ellipse(x + 22 + k * 25, y + 2, 5, 9, "none", "#6b7780", 2.5)
    if state >= 1:
        for k in range(14):
            s.line(x + 26 + k * 10, y + 70 + (k % 3) * 8, x + 16 + k * 10, y + 190 - (k % 4) * 6, "#4a4a55", 5,
                   opacity=0.35)
    if state == 2:
        for k in range(40):
            s.circle(x + 20 + (k * 37) % (w - 40), y + 60 + (k * 53) % 160, 2 + k % 3, "#7fb3d5", stroke=None,
                     opacity=0.5)
    if state == 3:
        cx, cy, r = x + w / 2, y + 132, 42
        s.circle(cx, cy, r, "none", "#1f4f80", 4)
        s.circle(cx, cy, 8, "#1f4f80", stroke=None)
        for k in range(6):
            a = k * math.pi / 3
            s.line(cx, cy, cx + r * math.cos(a), cy + r * math.sin(a), "#1f4f80", 3)
        for k in range(3):
            a0 = -math.pi / 2 + k * 2 * math.pi / 3
            a1 = a0 + 1.3
            R = r + 18
            p0 = (cx + R * math.cos(a0), cy + R * math.sin(a0))
            p1 = (cx + R * math.cos(a1), cy + R * math.sin(a1))
            s.path(f"M{p0[0]:.1f} {p0[1]:.1f}A{R} {R} 0 0 1 {p1[0]:.1f} {p1[1]:.1f}", "none", "#c0392b", 4)
            t = a1 + math.pi / 2
            s.poly([(p1[0] + 9 * math.cos(t), p1[1] + 9 * math.sin(t)),
                    (p1[0] + 8 * math.cos(t - 2.2), p1[1] + 8 * math.sin(t - 2.2)),
                    (p1[0] + 8 * math.cos(t + 2.2), p1[1] + 8 * math.sin(t + 2.2))], "#c0392b", stroke=None)
    return s


def pen_page(state):
    s = page()
    s.shadow(190, 190, 150, 12)
    s.group("translate(60 150) scale(1.5)", lambda: pen(s, 0, 0, 160, apart=(0, 16, 40)[state], angle=-8))
    return s


def remote_page(state):
    """The remote, seen from the back: 0 cover on, 1 cover off, 2 compartment opening, 3 open and
    empty, 4 a battery going in, 5 one in, 6 the second going in, 7 both in, the button waiting,
    8 waking up, 9 working."""
    s = page()
    x, y, w, h = 96, 22, 112, 262
    s.shadow(x + w / 2, y + h + 4, w / 2 + 10, 8)
    block(s, x, y, w, h, "#4a5560", rx=26)
    s.gloss(x + 10, y + 12, 14, h - 40, rx=6, op=0.18)
    led = {8: "#ffb300", 9: "#2ecc71"}.get(state, "#263238")
    s.circle(x + w / 2, y + 26, 6, led, sw=1.5)
    if state == 9:
        for r in (12, 20):
            s.path(f"M{x + w / 2 - r} {y + 18 - r * 0.3}A{r} {r} 0 0 1 {x + w / 2 + r} {y + 18 - r * 0.3}", "none",
                   "#2ecc71", 2.5)
    if state >= 7:
        s.circle(x + w / 2, y + 62, 14, "#c0392b", sw=2)
        if state == 7:
            s.circle(x + w / 2, y + 62, 22, "none", HINT, 3, opacity=0.8)
    bx, by, bw, bh = x + 16, y + 118, w - 32, 130
    if state == 0:
        block(s, bx - 4, by - 4, bw + 8, bh + 8, "#5d6974", rx=10)
        for k in range(5):
            s.line(bx + 20, by + 40 + k * 10, bx + bw - 20, by + 40 + k * 10, "#2f363d", 2)
        return s
    # The cover lies beside the remote once it is off.
    s.group("rotate(12 300 90)", lambda: block(s, 250, 30, bw + 8, 120, "#5d6974", rx=10))
    if state in (1, 2):
        lid_dx = 0 if state == 1 else 30
        s.rect(bx, by, bw, bh, "#262c31", sw=1.5, rx=6)
        block(s, bx + lid_dx, by, bw, bh, "#6b7780", rx=6, sw=1.5)
        s.rect(bx + lid_dx + bw / 2 - 10, by + 6, 20, 8, "#3b434a", stroke=None, rx=3)
        return s
    s.rect(bx, by, bw, bh, "#262c31", sw=1.5, rx=6)
    for k in range(2):
        sx = bx + 8 + k * (bw / 2 - 4)
        s.rect(sx, by + 8, bw / 2 - 12, bh - 16, "#1a1f23", sw=1, rx=4)
        s.path(f"M{sx + 6} {by + bh - 14}l4 -4l4 4l4 -4l4 4", "none", "#b0b8bf", 1.5)
    batteries = {4: [0.5], 5: [1], 6: [1, 0.5]}.get(state, [1, 1] if state >= 7 else [])
    for k, depth in enumerate(batteries):
        sx = bx + 9 + k * (bw / 2 - 4)
        top = by + 10 - (1 - depth) * 90
        bwid = bw / 2 - 14
        s.rect(sx, top, bwid, bh - 20, lit(s, "#2e86c1", sx, top, bwid, bh - 20), sw=1.5, rx=4)
        s.rect(sx, top + bh - 40, bwid, 20, "#d4a93a", sw=1.5, rx=2)
        s.rect(sx + bwid / 2 - 4, top - 4, 8, 5, "#b0b8bf", sw=1)
    return s


def smiley_coin(s, x, y, w, h, dots):
    cx, cy, r = x + w / 2, y + h / 2, min(w, h) / 2 - 2
    s.circle(cx, cy, r, lit(s, "#fdd835", cx - r, cy - r, 2 * r, 2 * r))
    s.circle(cx, cy, r - 4, "none", darker("#fdd835", 0.3), 1.2)
    s.circle(cx - r * 0.32, cy - r * 0.2, 2.2, INK, stroke=None)
    s.circle(cx + r * 0.32, cy - r * 0.2, 2.2, INK, stroke=None)
    s.path(f"M{cx - r * 0.45} {cy + r * 0.15}Q{cx} {cy + r * 0.65} {cx + r * 0.45} {cy + r * 0.15}", "none", INK, 2)
    for k in range(dots):  # its number, as dots at its left
        s.circle(x + 7, y + 8 + k * 9, 3, "#5d4037", stroke=None)


def smiley_set(state):
    s = page(300, 200)
    block(s, 14, 14, 272, 172, "#7b4f2c", rx=14)
    for i, cx in enumerate((75, 155, 235)):
        s.ellipse(cx, 65, 30, 22, "#3a2615", sw=1.5)
        if state == 1:
            smiley_coin(s, cx - 35, 40, 70, 50, (1, 3, 2)[i])
        else:
            s.path(f"M{cx - 12} 70Q{cx} 80 {cx + 12} 70", "none", "#5d4037", 2)
    s.rect(40, 110, 230, 70, "#3a2615", stroke=None, rx=10, opacity=0.35)
    if state == 1:
        s.circle(155, 65, 120, s.rad("#fff3b0", "#fff3b0", 155, 65, 120, 0.35, 0), stroke=None)
    return s


def coin(dots):
    s = Svg(70, 50)
    smiley_coin(s, 0, 0, 70, 50, dots)
    return s


def clue_cover(state, number, order):
    """A small card under a sliding wooden cover: 0 covered, 1 half uncovered, 2 its number shown."""
    s = Svg(90, 60)
    s.rect(2, 2, 86, 56, lit(s, PAPER, 2, 2, 86, 56), rx=5)
    for k in range(order):
        s.circle(10 + k * 8, 10, 2.5, "#5d4037", stroke=None)
    if state == 2:
        digits_centred(s, number, 45, 14, 32, "#1f4f80", sw=4.5)
    else:
        dx = 0 if state == 0 else 44
        block(s, 2 + dx, 2, 86 - dx, 56, "#6d4c33", rx=5)
        s.circle(2 + dx + (86 - dx) / 2, 30, 5, BRASS, sw=1.5)
    return s


def clue_page(state):
    """0 a cloth over the card, 1 the card's writing too small to read, 2 seen through the lens."""
    s = page()
    x, y, w, h = 40, 40, 240, 140
    s.shadow(x + w / 2, y + h + 6, w / 2 + 8, 8)
    block(s, x, y, w, h, PAPER, rx=4)
    if state == 0:
        s.path(f"M{x - 6} {y - 6}L{x + w + 6} {y - 6}L{x + w + 2} {y + h + 4}Q{x + w / 2} {y + h + 22} {x - 4} "
               f"{y + h + 6}Z", lit(s, "#6d4b8d", x, y, w, h))
        s.path(f"M{x + 40} {y}Q{x + 60} {y + 70} {x + 50} {y + h}M{x + 160} {y}Q{x + 150} {y + 80} {x + 175} {y + h}",
               "none", darker("#6d4b8d", 0.3), 2)
        return s
    # Too small to read at any size: a speck of writing, the numbers only under the lens.
    cx, cy = x + w / 2, y + h / 2
    s.path(f"M{cx - 14} {cy}q2 -3 4 0t4 0t4 0t4 0t4 0t4 0t4 0", "none", "#37474f", 1.2)
    if state == 2:
        cx, cy, r = x + w / 2, y + h / 2, 76
        s.line(cx + r * 0.7, cy + r * 0.7, cx + r * 1.5, cy + r * 1.5, INK, 16)
        s.line(cx + r * 0.7, cy + r * 0.7, cx + r * 1.5, cy + r * 1.5, "#7b4f2c", 11)
        s.circle(cx, cy, r, "#ffffff", stroke=None)
        digits_centred(s, "10-5-7", cx, cy - 15, 30, "#263238", sw=4.5)
        s.circle(cx, cy, r, "#bfe3f0", stroke=INK, sw=3, fill_opacity=0.25)
        s.circle(cx, cy, r - 5, "none", "#9aa7b0", 6)
        s.path(f"M{cx - r * 0.6} {cy - r * 0.3}A{r * 0.7} {r * 0.7} 0 0 1 {cx - r * 0.1} {cy - r * 0.65}", "none",
               "#ffffff", 4, opacity=0.6)
    return s


def stick(s, x1, y1, x2, y2):
    s.line(x1, y1, x2, y2, INK, 16)
    s.line(x1, y1, x2, y2, WOOD, 12)
    s.line(x1 + 4, y1 - 3, x2 - 4, y2 - 3, lighter(WOOD, 0.4), 3, opacity=0.7)


def stick_page(state):
    s = page()
    s.shadow(200, 180, 170, 10)
    stick(s, 40, 170, 340, 110)
    if state == 1:
        s.path("M330 112L336 140", "none", "#c8a373", 4)
        for k in range(4):
            s.line(318 + k * 6, 104, 322 + k * 6, 124, "#6d4c33", 3)
        magnet(s, 310, 138, 60, 36)
    return s


def chain():
    s = Svg(160, 90)
    for k in range(7):
        cx, cy = 14 + k * 15, 20 + k * 4.5
        if k % 2:
            s.ellipse(cx, cy, 9, 4, "none", INK, 5)
            s.ellipse(cx, cy, 9, 4, "none", STEEL, 3)
        else:
            s.ellipse(cx, cy, 10, 7, "none", INK, 5)
            s.ellipse(cx, cy, 10, 7, "none", lighter(STEEL, 0.2), 3)
    s.poly([(112, 44), (150, 44), (156, 60), (150, 84), (112, 84)], lit(s, BRASS, 112, 44, 44, 40))
    s.circle(120, 52, 3, "#3a2615", sw=1)
    for k in range(3):
        s.line(122, 64 + k * 7, 146, 64 + k * 7, darker(BRASS, 0.4), 1.5)
    return s


def hexagon(s, cx, cy, r, fill):
    s.poly([(cx + r * math.cos(math.pi / 6 + k * math.pi / 3), cy + r * math.sin(math.pi / 6 + k * math.pi / 3))
            for k in range(6)], fill, sw=1.5)


def goal_tag():
    """The chain's tag: every cell of the board green, colour 4."""
    s = Svg(190, 90)
    s.poly([(2, 20), (22, 2), (188, 2), (188, 88), (22, 88), (2, 70)], lit(s, PAPER, 2, 2, 186, 86))
    s.circle(18, 45, 6, "#3a2615", sw=1.5)
    green = "#43a047"
    for dx, dy in ((0, 0), (-17, 0), (17, 0), (-8.5, -15), (8.5, -15), (-8.5, 15), (8.5, 15)):
        hexagon(s, 78 + dx, 45 + dy, 9.5, lit(s, green, 68 + dx, 35 + dy, 20, 20))
    s.path("M112 45L124 45M119 39L125 45L119 51", "none", INK, 3)
    s.circle(156, 45, 24, lit(s, green, 132, 21, 48, 48), sw=2)
    digits_centred(s, "4", 156, 32, 26, SNOW, sw=4.5)
    return s


def scissors_page(state):
    s = page()
    s.shadow(170, 200, 110, 10)
    if state == 0:
        scissors(s, 200, 130, 1.6, halves=1, angle=-10)
    elif state == 1:
        scissors(s, 200, 130, 1.6, gap=0.5, angle=-10)
    else:
        scissors(s, 200, 130, 1.6, angle=-10)
    return s


def colour_set(state):
    s = page(300, 200)
    block(s, 14, 14, 272, 172, "#5b5566", rx=14)
    colours = ("#1e88e5", "#fdd835", "#e53935", "#43a047")
    for i, x in enumerate((30, 90, 150, 210)):
        s.rect(x, 40, 50, 50, "#241f2a", sw=1.5, rx=6)
        s.rect(x + 3, 43, 44, 44, "none", colours[i], 2, rx=5, opacity=0.7)
        if state == 1:
            piece_tile(s, x, 40, colours[i])
    if state == 1:
        s.rect(30, 110, 230, 64, lit(s, PAPER, 30, 110, 230, 64), rx=6)
        digits_centred(s, "8-1-4-7-2-0-9", 145, 131, 22, "#1f4f80", sw=3.5)
    else:
        s.rect(30, 110, 230, 70, "#241f2a", stroke=None, rx=10, opacity=0.4)
    return s


def piece_tile(s, x, y, c, size=50):
    s.rect(x + 2, y + 2, size - 4, size - 4, lit(s, c, x, y, size, size), rx=6)
    s.gloss(x + 6, y + 6, size - 12, 9, rx=3)


def piece(c):
    s = Svg(50, 50)
    piece_tile(s, 0, 0, c)
    return s


def book_page(state):
    """0 shut, 1 its cover lifting, 2 open: a hollow in its pages holds a small key."""
    s = page()
    leather = "#8e3b2f"
    if state < 2:
        x, y, w, h = 90, 40, 170, 220
        s.shadow(x + w / 2, y + h + 4, w / 2 + 10, 8)
        block(s, x + 8, y + 6, w, h, PAPER, rx=3)
        cw = w if state == 0 else w * 0.6
        s.poly([(x, y), (x + cw, y - (0 if state == 0 else 18)), (x + cw, y + h + (0 if state == 0 else 18)),
                (x, y + h)], lit(s, leather, x, y, w, h))
        s.rect(x, y, 16, h, darker(leather, 0.2), sw=2)
        if state == 0:
            s.rect(x + 40, y + 60, 100, 50, "none", GOLD, 2, rx=4)
            s.line(x + 55, y + 85, x + 125, y + 85, GOLD, 2)
        return s
    x, y, w, h = 40, 60, 320, 190
    s.shadow(200, y + h + 4, 170, 8)
    s.path(f"M{x} {y}L{x + w} {y}L{x + w} {y + h}L{x} {y + h}Z", lit(s, leather, x, y, w, h))
    s.path(f"M{x + 8} {y + 6}Q{x + 80} {y - 6} {x + w / 2} {y + 8}L{x + w / 2} {y + h - 6}Q{x + 80} {y + h - 18} "
           f"{x + 8} {y + h - 8}Z", lit(s, PAPER, x, y, w / 2, h, 0.15))
    s.path(f"M{x + w - 8} {y + 6}Q{x + w - 80} {y - 6} {x + w / 2} {y + 8}L{x + w / 2} {y + h - 6}"
           f"Q{x + w - 80} {y + h - 18} {x + w - 8} {y + h - 8}Z", lit(s, PAPER, x + w / 2, y, w / 2, h, 0.15))
    for k in range(6):
        s.line(x + 30, y + 30 + k * 22, x + w / 2 - 20, y + 30 + k * 22, "#b7ab94", 2)
    s.rect(x + w / 2 + 30, y + 34, 110, 100, "#4a3426", sw=1.5, rx=4)
    key_shape(s, x + w / 2 + 56, y + 84, 1.4, angle=0)
    return s


def phone_page(state):
    """The mobile phone, its back: 0 shut, 1 the back sliding off, 2 open with empty sockets,
    3 powering up, 4 powered with the switch off, 5 switched on and its card slot lit, 6 reading
    the sheet, 7 the button waiting, 8 the screen alight."""
    s = page()
    x, y, w, h = 28, 24, 238, 262
    s.shadow(x + w / 2, y + h + 4, w / 2 + 10, 8)
    s.rect(x + w - 58, y - 16, 22, 24, lit(s, "#263238", x + w - 58, y - 16, 22, 24), rx=6)  # its aerial
    block(s, x, y, w, h, "#37474f", rx=24)
    s.gloss(x + 10, y + 10, w - 20, 12, rx=6, op=0.15)
    if state <= 1:
        dy = 0 if state == 0 else 60
        block(s, x + 10, y + 14 + dy, w - 20, h - 28 - dy, "#546e7a", rx=18)
        for k in range(6):
            s.line(x + 60, y + 60 + dy + k * 12, x + w - 60, y + 60 + dy + k * 12, "#2f3e46", 2)
        return s
    s.rect(x + 10, y + 14, w - 20, 64, "#1a2428", sw=1.5, rx=8)
    for sx in (40, 150):   # the sockets of the power band and the wire
        s.rect(sx + 2, 42, 96, 36, "#0f1518", "#78909c", 1.5, rx=6)
    if state >= 3:  # both fitted: the page's own parts show them only while it waits for them
        power_band(s, 40, 40)
        wire(s, 150, 40)
    led = "#ffb300" if state == 3 else ("#2ecc71" if state >= 4 else "#263238")
    s.circle(x + w - 26, y + 110, 7, led, sw=1.5)
    s.rect(x + 20, y + 96, 150, 80, "#263238", sw=1.5, rx=6)
    for k in range(4):
        s.line(x + 34, y + 112 + k * 16, x + 156, y + 112 + k * 16, "#4a5a62", 3)
    # The card slot on the right edge, lit once the phone asks for its sheet.
    slot_lit = state in (5, 6)
    s.rect(x + w - 12, y + 130, 8, 70, HINT if slot_lit else "#0f1518", sw=1.5, rx=3)
    if state >= 6:
        s.rect(x + w - 10, y + 136, 40 if state == 6 else 6, 58, PAPER, sw=1.5)
    # The switch and the button, both under the page's tap mark.
    s.rect(72, 222, 54, 26, "#1a2428", sw=1.5, rx=13)
    s.circle(85 if state < 5 else 113, 235, 10, lit(s, "#cfd8dc", 75, 225, 20, 20), sw=1.5)
    on = state >= 7
    s.circle(185, 235, 16, "#c0392b" if on else "#5d4037", sw=2)
    if state == 7:
        s.circle(185, 235, 23, "none", HINT, 3, opacity=0.85)
    return s


def phone_screen(state):
    s = Svg(100, 140)
    s.rect(2, 2, 96, 136, "#102027" if state == 0 else s.lin("#2f7fd0", "#0d47a1", 0, 0, 0, 140), rx=8)
    if state == 0:
        for k in range(3):
            s.circle(32 + k * 18, 70, 5, "#4fc3f7", stroke=None, opacity=0.4 + 0.2 * k)
    else:
        digits_centred(s, "6-5-5", 50, 56, 26, SNOW, sw=4.5)
        s.gloss(8, 8, 84, 20, rx=6, op=0.15)
    return s


def balloon_page(state):
    """0 a balloon tied to its weight, 1 bursting, 2 burst: its shreds and what was in it."""
    s = page()
    cx, cy = 150, 100
    s.shadow(cx, 276, 40, 8)
    s.rect(cx - 16, 250, 32, 22, lit(s, "#6b7780", cx - 16, 250, 32, 22), rx=4)
    if state == 0:
        s.path(f"M{cx} {cy + 70}Q{cx + 20} {cy + 110} {cx} 250", "none", "#eceff1", 2)
        s.ellipse(cx, cy, 62, 72, lit(s, "#ab47bc", cx - 62, cy - 72, 124, 144))
        s.poly([(cx - 7, cy + 78), (cx + 7, cy + 78), (cx, cy + 70)], "#8e24aa", sw=1.5)
        s.ellipse(cx - 24, cy - 32, 12, 20, "#ffffff", stroke=None, opacity=0.3)
        return s
    s.path(f"M{cx} {cy + 70}Q{cx + 20} {cy + 110} {cx} 250", "none", "#eceff1", 2)
    if state == 1:
        pts = []
        for k in range(16):
            r = 80 if k % 2 == 0 else 40
            a = k * math.pi / 8
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        s.poly(pts, s.rad("#fff3b0", "#ffb300", cx, cy, 80), sw=2)
    s.poly([(cx - 8, cy + 80), (cx + 8, cy + 80), (cx, cy + 68)], "#8e24aa", sw=1.5)  # the knot, left on its string
    for dx, dy, a in ((-90, 40, 20), (70, 20, -30), (-60, 120, 60), (80, 110, 10), (0, -40, -50)):
        s.group(f"translate({cx + dx} {cy + dy}) rotate({a})",
                lambda: s.path("M0 0C14 -10 30 -8 40 -2L32 14C22 20 10 22 4 16Z", lit(s, "#ab47bc", 0, -10, 40, 32)))
    return s


def draw_pages(out):
    for k, n in enumerate(("closed", "opening", "open")):
        write(f"pages/gum_{n}", gum_page(k), out)
    for k, n in enumerate(("slot", "fitted", "glued", "open")):
        write(f"pages/pieces_{n}", piece_page(k), out)
    for k, n in enumerate(("unlit", "lighting", "burning")):
        write(f"pages/candle_{n}", candle_page(k), out)
    for k, n in enumerate(("shut", "opening", "open")):
        write(f"pages/lighter_{n}", lighter_page(k), out)
    for k, n in enumerate(("blank", "rubbed", "spraying", "wheel")):
        write(f"pages/pad_{n}", pad_page(k), out)
    for k, n in enumerate(("capped", "opening", "open")):
        write(f"pages/pen_{n}", pen_page(k), out)
    for k, n in enumerate(("cover_on", "cover_off", "compartment_opening", "compartment_open", "battery1_going",
                           "battery1_in", "battery2_going", "batteries_in", "waking", "working")):
        write(f"pages/remote_{n}", remote_page(k), out)
    write("pages/smiley_set_empty", smiley_set(0), out)
    write("pages/smiley_set_full", smiley_set(1), out)
    for d in (1, 2, 3):
        write(f"pages/coin_{d}", coin(d), out)
    for order, number in ((1, "4"), (2, "8"), (3, "10")):
        for k, n in enumerate(("covered", "uncovering", "shown")):
            write(f"pages/clue{order}_{n}", clue_cover(k, number, order), out)
    for k, n in enumerate(("covered", "tiny", "lens")):
        write(f"pages/clue_card_{n}", clue_page(k), out)
    write("pages/stick_bare", stick_page(0), out)
    write("pages/stick_magnetic", stick_page(1), out)
    write("pages/chain", chain(), out)
    write("pages/goal_tag", goal_tag(), out)
    for k, n in enumerate(("half", "joining", "whole")):
        write(f"pages/scissors_{n}", scissors_page(k), out)
    write("pages/colour_set_empty", colour_set(0), out)
    write("pages/colour_set_full", colour_set(1), out)
    for n, c in (("blue", "#1e88e5"), ("yellow", "#fdd835"), ("red", "#e53935"), ("green", "#43a047")):
        write(f"pages/piece_{n}", piece(c), out)
    for k, n in enumerate(("shut", "opening", "open")):
        write(f"pages/book_{n}", book_page(k), out)
    for k, n in enumerate(("shut", "back_opening", "open", "powering", "powered", "switched_on", "reading", "ready",
                           "lit")):
        write(f"pages/phone_{n}", phone_page(k), out)
    write("pages/phone_screen_starting", phone_screen(0), out)
    write("pages/phone_screen_code", phone_screen(1), out)
    for k, n in enumerate(("whole", "bursting", "burst")):
        write(f"pages/balloon_{n}", balloon_page(k), out)


def main():
    out = set()
    draw_panel(out)
    draw_results(out)
    draw_pages(out)
    print(f"{len(out)} pictures under assets/svg/pages")


if __name__ == "__main__":
    main()
