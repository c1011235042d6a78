#!/usr/bin/env python3
"""Writes the pictures of the controls, the title, instructions and end screens, the popups, the ad
panels and the offers: assets/svg/ui/*.svg. Run it after changing a drawing; commit what it writes.

Buttons keep their words (the game draws the caption over the picture), so a button's picture is
the button itself: a rounded, lit, outlined plate, with any mark kept away from the middle.
"""
import math

from ui_svg import GOLD, INK, NIGHT_BOTTOM, NIGHT_TOP, SNOW, Svg, darker, lighter, write

PLUM, TEAL, SLATE, RED, ICE = "#6d4b8d", "#2a9d8f", "#50606e", "#c0392b", "#cfe0ee"


def button(w, h, colour, rx=None):
    """A plate lit from the upper left: gradient, outline, a highlight on its top half."""
    s = Svg(w, h)
    rx = min(h / 3, 14) if rx is None else rx
    s.rect(1.5, 2.5, w - 3, h - 3, darker(colour, 0.55), stroke=None, rx=rx)
    s.rect(1.5, 1.5, w - 3, h - 4, s.lin(lighter(colour, 0.35), darker(colour, 0.15), 0, 0, w * 0.3, h),
           rx=rx)
    s.gloss(5, 4, w - 10, h * 0.36, rx=rx * 0.7, op=0.22)
    return s


def snowflake(s, cx, cy, r, colour=SNOW, op=0.8, sw=1.5):
    """Six arms with a pair of barbs each."""
    for k in range(6):
        a = math.pi / 3 * k
        ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
        s.line(cx, cy, ex, ey, colour, sw, opacity=op)
        for side in (-1, 1):
            bx, by = cx + 0.6 * r * math.cos(a), cy + 0.6 * r * math.sin(a)
            b = a + side * 0.7
            s.line(bx, by, bx + 0.3 * r * math.cos(b), by + 0.3 * r * math.sin(b), colour, sw, opacity=op)


def night_panel(w, h, trim=GOLD, rx=14, op=1, flakes=False):
    """The game's dialog: a night-blue plate with a thin warm trim and two flakes in its corners."""
    s = Svg(w, h)
    s.rect(2, 3, w - 4, h - 4, "#000000", stroke=None, rx=rx, opacity=0.35 * op)
    s.rect(1.5, 1.5, w - 3, h - 4, s.lin(NIGHT_TOP, NIGHT_BOTTOM, 0, 0, w * 0.2, h), rx=rx,
           fill_opacity=op)
    s.rect(6, 6, w - 12, h - 14, "none", stroke=trim, sw=1.5, rx=max(rx - 4, 2), opacity=0.7)
    s.gloss(8, 8, w - 16, min(24, h * 0.18), rx=rx * 0.5, op=0.06)
    if flakes:  # only where no words come near the corners
        snowflake(s, 18, 18, 6, op=0.45, sw=1.2)
        snowflake(s, w - 18, h - 20, 6, op=0.45, sw=1.2)
    return s


def night_sky(s, w=800, h=480, moon=True):
    s.rect(0, 0, w, h, s.lin("#2a3e55", NIGHT_BOTTOM, 0, 0, 0, h), stroke=None)
    if moon:
        s.circle(660, 92, 58, s.rad("#f4f8fb", "#f4f8fb", 660, 92, 58, 0.18, 0), stroke=None)
        s.circle(660, 92, 26, s.lin("#fbf6e4", "#d9d2b8", 640, 70, 680, 115), stroke=None)
    for i in range(34):
        x = (i * 137) % w
        y = (i * 71) % int(h * 0.55)
        s.circle(x + 7, y + 9, 1.2 + (i % 3) * 0.4, SNOW, stroke=None, opacity=0.5)


def snowy_hills(s, w=800, h=480, top=360, trees=True):
    s.path(f"M0 {top + 10}C160 {top - 40} 300 {top + 30} 430 {top}C560 {top - 30} 690 {top - 10} {w} {top + 5}"
           f"L{w} {h}L0 {h}Z", s.lin("#8aa0b6", "#56687c", 0, top - 30, 0, h), stroke=None)
    s.path(f"M0 {top + 60}C200 {top + 20} 420 {top + 70} {w} {top + 40}L{w} {h}L0 {h}Z",
           s.lin(SNOW, "#b9c8d6", 0, top + 20, 0, h), stroke=None)
    for x, sc in ((60, 1.0), (110, 0.8), (720, 1.1), (760, 0.7)) if trees else ():
        base = top + 42
        s.poly([(x, base - 90 * sc), (x - 24 * sc, base), (x + 24 * sc, base)],
               s.lin("#2f4a3c", "#1b2b24", 0, base - 90 * sc, 0, base), stroke=INK, sw=1.5)
        s.path(f"M{x - 12 * sc} {base - 46 * sc}L{x} {base - 60 * sc}L{x + 12 * sc} {base - 46 * sc}",
               "none", SNOW, 3, opacity=0.8)


def cabin(s, x, y):
    """A small cabin with a lit window and a snowed roof: where the player escapes to."""
    s.shadow(x + 60, y + 92, 70, 8)
    s.rect(x + 10, y + 40, 100, 52, s.lin("#7b4f2c", "#4e321c", x, y + 40, x + 60, y + 92))
    s.poly([(x, y + 44), (x + 60, y), (x + 120, y + 44)], s.lin("#5a3a22", "#3a2615", 0, y, 0, y + 44))
    s.path(f"M{x - 2} {y + 44}L{x + 60} {y - 4}L{x + 122} {y + 44}", "none", SNOW, 5)
    s.rect(x + 24, y + 54, 26, 22, s.lin("#ffe9a8", "#f0b54a", 0, y + 54, 0, y + 76), sw=1.5)
    s.line(x + 37, y + 54, x + 37, y + 76, INK, 1.5)
    s.rect(x + 70, y + 54, 24, 38, s.lin("#8d5e37", "#5d3b20", 0, y + 54, 0, y + 92), sw=1.5)
    s.circle(x + 88, y + 74, 2, GOLD, stroke=None)


def draw_controls(out):
    rate = button(60, 56, GOLD)
    for x, y in ((10, 10), (50, 10), (10, 46), (50, 46)):
        star(rate, x, y, 4.5, "#fff6d8", 0.9)
    write("ui/rate", rate, out)
    write("ui/walkthrough", button(110, 48, PLUM), out)
    for key, colour in (("ui/pause", SLATE), ("ui/resume", RED)):
        b = button(64, 48, colour)
        write(key, b, out)

    # The arrows: teal plates with a chunky snow-white arrow pointing the way.
    def arrow(w, h, angle):
        s = button(w, h, TEAL, rx=12)
        cx, cy, r = w / 2, h / 2, min(w, h) * 0.32
        pts = [(r, 0), (-0.2 * r, -0.85 * r), (-0.2 * r, -0.35 * r), (-r, -0.35 * r), (-r, 0.35 * r),
               (-0.2 * r, 0.35 * r), (-0.2 * r, 0.85 * r)]
        a = math.radians(angle)
        rot = [(cx + px * math.cos(a) - py * math.sin(a), cy + px * math.sin(a) + py * math.cos(a)) for px, py in pts]
        s.poly(rot, s.lin(SNOW, "#c9d8e4", 0, cy - r, 0, cy + r), sw=2)
        return s

    write("ui/arrow_right", arrow(54, 64, 0), out)
    write("ui/arrow_left", arrow(54, 64, 180), out)
    write("ui/arrow_up", arrow(64, 48, -90), out)
    write("ui/arrow_down", arrow(64, 48, 90), out)

    # The pause overlay: the room dimmed under a night veil, a frosted board behind "PAUSED".
    s = Svg(800, 480)
    s.rect(0, 0, 800, 480, s.lin(NIGHT_TOP, NIGHT_BOTTOM, 0, 0, 0, 480), stroke=None, opacity=0.8)
    s.rect(230, 160, 340, 124, s.lin("#2f4560", "#16243a", 0, 160, 0, 284), stroke=INK, sw=2, rx=18,
           opacity=0.95)
    s.rect(238, 168, 324, 108, "none", stroke=GOLD, sw=1.5, rx=14, opacity=0.7)
    for x, y, r in ((260, 196, 10), (540, 196, 10), (260, 252, 7), (540, 252, 7), (90, 80, 14), (710, 80, 14),
                    (150, 300, 9), (650, 300, 9)):
        snowflake(s, x, y, r, op=0.55)
    write("ui/pause_overlay", s, out)
    write("ui/button_gold_160x56", button(160, 56, GOLD), out)


def star(s, cx, cy, r, colour, op=1):
    pts = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.45
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    s.poly(pts, colour, stroke=INK, sw=1, opacity=op)


def draw_start(out):
    # The splash: a snowy night with a cabin far off; the words are the splash's own captions.
    s = Svg(800, 480)
    night_sky(s)
    snowy_hills(s)
    cabin(s, 560, 300)
    write("ui/splash", s, out)

    # The title's backdrop (under the slideshow, seen while its first picture loads).
    s = Svg(800, 480)
    night_sky(s)
    snowy_hills(s, top=370)
    write("ui/title_backdrop", s, out)

    # The instructions: a board of night blue under the words, framed by the five rooms' doors.
    s = Svg(800, 480)
    night_sky(s, moon=False)
    snowy_hills(s, top=380, trees=False)
    s.rect(100, 44, 600, 284, "#000000", stroke=None, rx=20, opacity=0.35)
    s.rect(100, 40, 600, 284, s.lin("#23364c", "#122033", 0, 40, 0, 324), rx=20, opacity=0.96)
    s.rect(108, 48, 584, 268, "none", stroke=GOLD, sw=1.5, rx=15, opacity=0.75)
    for i, c in enumerate(("#3e5641", "#5b3a55", "#3d4d5c", "#4f7a5a", "#44506b")):
        door(s, (50, 125, 200, 600, 675)[i], 384, c)  # clear of the Start button between them
    write("ui/instructions", s, out)

    # The end screen's backdrop: dawn over the snow, the cabin's door open.
    s = Svg(800, 480)
    s.rect(0, 0, 800, 480, s.lin("#2d4b6e", "#e9b37a", 0, 0, 0, 380), stroke=None)
    s.circle(400, 380, 140, s.rad("#ffe7b0", "#ffe7b0", 400, 380, 140, 0.6, 0), stroke=None)
    snowy_hills(s, top=372)
    write("ui/end_backdrop", s, out)

    # The ad-break count: a veil with a small board and an hourglass beside the count.
    def break_board(mark):
        s = Svg(800, 480)
        s.rect(0, 0, 800, 480, NIGHT_BOTTOM, stroke=None, opacity=0.78)
        s.rect(210, 190, 380, 100, s.lin("#2f4560", "#16243a", 0, 190, 0, 290), rx=16)
        s.rect(217, 197, 366, 86, "none", stroke=GOLD, sw=1.5, rx=12, opacity=0.7)
        mark(s, 240, 240)
        return s

    def hourglass(s, x, y):
        s.rect(x - 14, y - 26, 28, 5, "#7b4f2c", sw=1.5)
        s.rect(x - 14, y + 21, 28, 5, "#7b4f2c", sw=1.5)
        s.path(f"M{x - 11} {y - 21}L{x + 11} {y - 21}L{x + 2} {y}L{x + 11} {y + 21}L{x - 11} {y + 21}L{x - 2} {y}Z",
               "#cfe6f2", sw=1.5, fill_opacity=0.6)
        s.path(f"M{x - 7} {y - 17}L{x + 7} {y - 17}L{x} {y - 4}Z", GOLD, stroke=None)
        s.path(f"M{x} {y + 8}L{x + 8} {y + 19}L{x - 8} {y + 19}Z", GOLD, stroke=None)

    def play_mark(s, x, y):
        s.circle(x, y, 20, s.lin(lighter(RED), darker(RED), 0, y - 20, 0, y + 20))
        s.poly([(x - 6, y - 10), (x + 11, y), (x - 6, y + 10)], SNOW, sw=1.5)

    write("ui/ad_break", break_board(hourglass), out)
    write("ui/video_break", break_board(play_mark), out)

    # The no-connection popup: a warm red board with a crossed-out signal in its corner.
    s = Svg(420, 190)
    s.rect(2, 3, 416, 186, "#000000", stroke=None, rx=16, opacity=0.35)
    s.rect(1.5, 1.5, 417, 185, s.lin("#c8423a", "#7e1d1a", 0, 0, 80, 190), rx=16)
    s.rect(7, 7, 406, 173, "none", stroke=SNOW, sw=1.5, rx=12, opacity=0.6)
    cx, cy = 34, 40
    for r in (20, 13, 6):
        s.path(f"M{cx - r} {cy - r * 0.2}A{r * 1.1} {r * 1.1} 0 0 1 {cx + r} {cy - r * 0.2}", "none", SNOW, 3,
               opacity=0.85)
    s.circle(cx, cy + 4, 2.5, SNOW, stroke=None)
    s.line(cx - 18, cy + 10, cx + 18, cy - 22, "#ffd166", 3)
    write("ui/no_connection", s, out)
    write("ui/button_white_180x52", button(180, 52, "#f4f8fb"), out)


def door(s, x, y, wall):
    """A room's door in the instructions' row: a frame in the room's colour, an oak door, a knob."""
    s.shadow(x, y + 38, 30, 5)
    s.rect(x - 26, y - 40, 52, 78, s.lin(lighter(wall, 0.2), darker(wall, 0.2), 0, y - 40, 0, y + 38), rx=4)
    s.rect(x - 18, y - 32, 36, 70, s.lin("#9a6a40", "#5d3b20", x - 18, y - 32, x + 18, y + 38), sw=1.5)
    s.circle(x + 11, y + 4, 2.5, GOLD, sw=1)


def draw_screens(out):
    write("ui/button_gold_180x60", button(180, 60, GOLD), out)
    write("ui/button_ice_180x60", button(180, 60, ICE), out)
    off = button(180, 60, "#5d6b78")
    off.rect(1.5, 1.5, 177, 56, NIGHT_BOTTOM, stroke=None, rx=14, opacity=0.35)
    write("ui/button_off_180x60", off, out)
    write("ui/exit_dialog", night_panel(150, 78, trim=ICE, rx=10), out)
    write("ui/button_red_80x48", button(80, 48, RED), out)

    # Icicles along the title's top edge; the bottom edge stays a faint tint, which lets the
    # buttons standing on it show through.
    s = Svg(800, 14)
    s.rect(0, 0, 800, 5, s.lin(SNOW, "#cfe0ee", 0, 0, 0, 5), stroke=None, opacity=0.85)
    for i in range(40):
        x = i * 20 + 4
        ln = 6 + (i * 7) % 8
        s.poly([(x, 4), (x + 8, 4), (x + 4, 4 + ln)], s.lin(SNOW, "#a8c6dc", 0, 4, 0, 14), stroke=None,
               opacity=0.8)
    write("ui/frost_top", s, out)


def draw_offers(out):
    write("ui/offer_board", night_panel(460, 270, flakes=True), out)
    write("ui/button_gold_180x56", button(180, 56, GOLD), out)
    write("ui/button_slate_180x56", button(180, 56, SLATE), out)
    write("ui/link_150x48", button(150, 48, "#2a3e55"), out)
    write("ui/link_210x48", button(210, 48, "#2a3e55"), out)
    write("ui/more_games", night_panel(620, 140, rx=12), out)
    write("ui/button_blue_140x48", button(140, 48, "#2f6fb0"), out)
    write("ui/button_gold_70x48", button(70, 48, GOLD), out)
    write("ui/button_slate_70x48", button(70, 48, SLATE), out)
    rate = button(120, 48, GOLD)
    for x in (12, 108):
        star(rate, x, 24, 6, "#fff6d8", 0.9)
    write("ui/button_rate_120x48", rate, out)


def draw_ads(out):
    # The simulated ads are plainly ads: a cream strip and full-screen panels with an AD badge.
    for key, w, h in (("ui/banner_smart", 468, 25), ("ui/banner", 320, 28)):
        s = Svg(w, h)
        s.rect(1, 1, w - 2, h - 2, s.lin("#fffdf4", "#f5e6bb", 0, 0, 0, h), stroke="#ffb300", sw=2, rx=4)
        write(key, s, out)
    write("ui/button_white_120x44", button(120, 44, "#f4f8fb"), out)
    write("ui/ad_badge", button(44, 28, "#ffb300", rx=6), out)
    s = Svg(800, 480)
    s.rect(0, 0, 800, 480, s.lin("#2b3a9e", "#111a5e", 0, 0, 200, 480), stroke=None)
    for k in range(12):
        a = math.pi * 2 * k / 12
        s.poly([(400, 240), (400 + 700 * math.cos(a), 240 + 700 * math.sin(a)),
                (400 + 700 * math.cos(a + 0.18), 240 + 700 * math.sin(a + 0.18))], "#ffffff", stroke=None,
               opacity=0.05)
    write("ui/interstitial", s, out)
    s = Svg(800, 480)
    s.rect(0, 0, 800, 480, "#050607", stroke=None)
    write("ui/video_ad", s, out)
    s = Svg(480, 270)
    s.rect(1, 1, 478, 268, s.lin("#33434d", "#161e23", 0, 0, 0, 270), stroke="#546e7a", sw=2, rx=6)
    s.rect(20, 244, 440, 6, "#0c1114", stroke=None, rx=3)
    s.rect(20, 244, 170, 6, "#e53935", stroke=None, rx=3)
    s.circle(190, 247, 6, SNOW, stroke=None)
    write("ui/video_screen", s, out)


def draw_player_controls(out):
    """The hint, notebook, labels and sound controls, and the notebook's own page and sign."""
    write("ui/hint", button(74, 48, TEAL), out)
    write("ui/notes", button(70, 48, "#7b5236"), out)
    write("ui/labels_off", button(124, 48, SLATE), out)
    write("ui/labels_on", button(124, 48, TEAL), out)
    write("ui/sound_on", button(72, 48, "#2f6fb0"), out)
    write("ui/sound_muted", button(72, 48, SLATE), out)
    write("ui/volume", button(72, 48, "#2f6fb0"), out)
    write("ui/button_wood_120x52", button(120, 52, "#7b5236"), out)
    write("ui/saved_sign", button(70, 28, "#2e7d32", rx=8), out)
    # The notebook: a sheet of ruled paper with a red margin line.
    page = Svg(460, 340)
    page.rect(3, 5, 454, 333, "#000000", stroke=None, rx=10, opacity=0.3)
    page.rect(1.5, 1.5, 455, 335, page.lin("#fffaf0", "#efe3c8", 0, 0, 120, 340), rx=10)
    for y in range(70, 320, 26):
        page.line(16, y, 444, y, "#9fb8d0", 1, opacity=0.6)
    page.line(48, 12, 48, 326, "#d46a6a", 1.5, opacity=0.7)
    write("ui/notebook_page", page, out)


def main():
    out = set()
    draw_player_controls(out)
    draw_controls(out)
    draw_start(out)
    draw_screens(out)
    draw_offers(out)
    draw_ads(out)
    print(f"{len(out)} pictures under assets/svg/ui")


if __name__ == "__main__":
    main()
