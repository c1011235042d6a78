#!/usr/bin/env python3
"""Writes the pictures of the study (assets/svg/study/) and of the parts the rooms share
(assets/svg/rooms/). Each picture's size is read from the look that names it in the art files, so a
look moved or resized in the JSON gets its drawing at the new size when this is run again:

    python3 scripts/art/study.py            # writes the files
    python3 scripts/art/study.py --check    # lists pictures named but not drawn, drawn but not named
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from study_kit import INK, Svg, dark, light, mix, write  # noqa: E402
import study_things as t  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART_FILES = ["room_main.json", "rooms.json"]
FOLDERS = ("study/", "rooms/")

DRAW = {}


def picture(*keys):
    def reg(f):
        for k in keys:
            DRAW[k] = f
        return f
    return reg


def sizes():
    """Every picture key of our folders with the size of the look (or shape) that names it."""
    found = {}
    for name in ART_FILES:
        with open(os.path.join(ROOT, "assets", "art", name)) as f:
            clips = json.load(f)["clips"]
        for c in clips:
            w, h = c.get("size", [0, 0])
            for look in c.get("looks", []):
                r = look.get("rect", [0, 0, w, h])
                note(found, look.get("picture"), r[2], r[3], c["class"])
            for ch in c.get("children", []):
                if "shape" in ch:
                    note(found, ch["shape"].get("picture"), ch.get("width", 0), ch.get("height", 0), c["class"])
    return found


def note(found, key, w, h, where):
    if not key or not key.startswith(FOLDERS):
        return
    if key in found and found[key] != (w, h):
        sys.exit("%s: picture %s is named at %sx%s and at %sx%s" % (where, key, w, h, *found[key]))
    found[key] = (w, h)


def boards(s, x, y, w, h, spread, step, sw=1.0):
    """Floor boards running away from the eye: lines fanning out from the far edge (y) to the near
    one (y + h), cut at the picture's sides."""
    for k in range(-20, 40):
        x0 = x + k * step
        a = (x + w / 2 + (x0 - x - w / 2) * spread[0], y)
        b = (x + w / 2 + (x0 - x - w / 2) * spread[1], y + h)
        for edge in (x, x + w):
            for p, q in ((0, 1), (1, 0)):
                ends = [a, b]
                if (ends[p][0] - edge) * (1 if edge == x else -1) < 0 <= (ends[q][0] - edge) * (1 if edge == x else -1):
                    f = (edge - ends[q][0]) / (ends[p][0] - ends[q][0])
                    ends[p] = (edge, ends[q][1] + (ends[p][1] - ends[q][1]) * f)
                a, b = ends
        if x <= a[0] <= x + w and x <= b[0] <= x + w:
            s.line(a[0], a[1], b[0], b[1], sw=sw, stroke=dark(t.FLOOR, 0.35), opacity=0.7)


# --- the room ---------------------------------------------------------------------------------
# The room picture starts at stage (80, 56): S() turns stage coordinates into the picture's.
OX, OY = 80, 56
FLOOR_Y = 310


def S(x, y):
    return x - OX, y - OY


@picture("study/room")
def room(s, w, h):
    fy = FLOOR_Y - OY
    s.rect(0, 0, w, fy, s.lin(t.WALL, t.WALL_D, 0, 0, 0, fy), sw=0)
    for i in range(0, int(w), 24):  # the wallpaper's faint stripes
        s.rect(i + 10, 0, 4, fy, "#ffffff", sw=0, opacity=0.035)
    # the lamp's warm light from the upper left
    s.rect(0, 0, w, fy, s.rad("#ffd9a0", "#ffd9a0", 40, 40, 520, 0.22, 0.0), sw=0)
    s.rect(0, 0, w, 10, s.vgrad(t.WOOD_D, 0, 10), sw=0)
    s.line(0, 10, w, 10, sw=2)
    # the wainscot under the window level
    wy = 250 - OY
    s.rect(0, wy, w, fy - wy, s.lin(t.WOOD_D, dark(t.WOOD_D, 0.3), 0, wy, 0, fy), sw=0)
    s.line(0, wy, w, wy, sw=3)
    for i in range(0, int(w) - 50, 60):
        s.rect(i + 8, wy + 8, 44, fy - wy - 18, None, sw=1, stroke=dark(t.WOOD_D, 0.45))
        s.line(i + 9, wy + 9, i + 51, wy + 9, sw=1, stroke="#ffffff", opacity=0.12)
    # the floor: boards running away from the eye
    s.rect(0, fy, w, h - fy, s.lin(light(t.FLOOR, 0.1), dark(t.FLOOR, 0.3), 0, fy, 0, h), sw=0)
    boards(s, 0, fy, w, h - fy, (0.55, 1.5), 48)
    for yy in (fy + 30, fy + 70, fy + 118):
        s.line(0, yy, w, yy, sw=1, stroke=dark(t.FLOOR, 0.3), opacity=0.35)
    s.rect(0, fy - 8, w, 10, s.vgrad(t.WOOD_D, fy - 8, 10), sw=2)
    # the rug in the middle of the floor
    s.path("M%d %d L%d %d L%d %d L%d %d Z" % (*S(330, 318), *S(640, 318), *S(690, 452), *S(280, 452)),
           s.lin("#8e3b33", "#5e2420", 0, 318 - OY, 0, 452 - OY), sw=2)
    s.path("M%d %d L%d %d L%d %d L%d %d Z" % (*S(342, 326), *S(628, 326), *S(670, 444), *S(300, 444)),
           None, sw=2, stroke=t.BRASS, opacity=0.7)
    # the window, night outside
    x, y = S(424, 70)
    s.rect(x - 8, y - 6, 112, 132, s.vgrad(t.WOOD, y - 6, 132), sw=2)
    s.rect(x, y, 96, 116, s.lin("#16223c", "#3b5680", 0, y, 0, y + 116), sw=2)
    s.circle(x + 70, y + 26, 11, "#f4f0d8", sw=1.5)
    s.circle(x + 75, y + 22, 9, "#253560", sw=0)
    for sx, sy in ((14, 18), (32, 40), (50, 14), (20, 66), (84, 58)):
        s.circle(x + sx, y + sy, 1.5, "#ffffff", sw=0, opacity=0.8)
    s.path("M%d %d L%d %d L%d %d L%d %d Z" % (x, y + 116, x + 30, y + 80, x + 62, y + 96, x + 96, y + 70),
           "#1b2a3a", sw=0)
    s.line(x + 48, y, x + 48, y + 116, sw=4, stroke=t.WOOD)
    s.line(x, y + 58, x + 96, y + 58, sw=4, stroke=t.WOOD)
    s.poly([(x + 6, y + 4), (x + 26, y + 4), (x + 6, y + 34)], "#ffffff", sw=0, opacity=0.15)
    s.rect(x - 12, y + 114, 120, 8, s.vgrad(t.WOOD_L, y + 114, 8), sw=2)
    for cx in (x - 16, x + 100):  # curtains
        s.path("M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (cx, y - 10, cx - 4, y + 60, cx + 2, y + 128, cx + 14,
                                                              y + 128, cx + 10, y + 60, cx + 14, y - 10),
               s.lin("#2f5f3a", "#1f3d27", cx, 0, cx + 14, 0), sw=2)
    s.rect(x - 24, y - 14, 144, 6, t.BRASS, sw=1.5, rx=3)
    # the writing desk: its top and sides (the drawer and the cupboard are drawn by their own)
    x, y = S(298, 212)
    s.rect(x + 4, y + 8, 224, 90, s.vgrad(t.WOOD_D, y + 8, 90), sw=2)
    s.rect(*S(306, 274), 100, 36, s.lin("#1a100a", "#2e1d12", 0, 274 - OY, 0, 310 - OY), sw=1.5)
    s.rect(x, y, 232, 12, s.vgrad(t.WOOD_L, y, 12), sw=2, rx=2)
    s.shine(x + 6, y + 2, 200, 2, 0.3)
    s.shadow(x + 116, 310 - OY, 122, 4, 0.3)
    # the door's frame
    x, y = S(632, 104)
    s.rect(x, y, 104, 208, s.vgrad(t.WOOD_L, y, 208), sw=2)
    s.rect(x + 8, y + 8, 88, 200, "#20140c", sw=2)
    # a standing lamp at the left: the room's light
    x, y = S(120, 100)
    s.circle(x, y + 6, 60, s.rad("#fff0c0", "#ffe0a0", x, y + 6, 60, 0.35, 0.0), sw=0)
    s.line(x, y + 24, x, 304 - OY, sw=4, stroke=t.BRASS)
    s.line(x, y + 24, x, 304 - OY, sw=1, stroke=INK, opacity=0.5)
    s.ellipse(x, 306 - OY, 18, 4, dark(t.BRASS, 0.2), sw=1.5)
    s.poly([(x - 26, y + 26), (x + 26, y + 26), (x + 16, y - 8), (x - 16, y - 8)],
           s.lin("#fff3d0", "#e0b070", 0, y - 8, 0, y + 26), sw=2)
    s.shine(x - 10, y - 4, 6, 26, 0.3)


# --- the close-ups' surroundings ---------------------------------------------------------------
def wall(s, x, y, w, h, panel_from):
    s.rect(x, y, w, h, s.lin(light(t.WALL, 0.05), t.WALL_D, x, y, x, y + h), sw=0)
    for i in range(0, int(w), 40):
        s.rect(x + i + 16, y, 8, panel_from - y, "#ffffff", sw=0, opacity=0.04)
    s.rect(x, y, w, h, s.rad("#ffd9a0", "#ffd9a0", x, y, w * 0.9, 0.18, 0.0), sw=0)
    if panel_from < y + h:
        s.rect(x, panel_from, w, y + h - panel_from, s.vgrad(t.WOOD_D, panel_from, y + h - panel_from), sw=0)
        s.line(x, panel_from, x + w, panel_from, sw=3)
        for i in range(0, int(w) - 96, 110):
            s.rect(x + i + 14, panel_from + 16, 82, y + h - panel_from - 32, None, sw=1.5,
                   stroke=dark(t.WOOD_D, 0.45))


@picture("study/cu_wall")
def cu_wall(s, w, h):
    wall(s, 0, 0, w, h, h * 0.82)
    s.rect(0, 0, w, h, None, sw=3)


@picture("study/cu_desk")
def cu_desk(s, w, h):
    top = h * 0.36
    wall(s, 0, 0, w, top, top)
    s.poly([(0, top), (w, top), (w, h), (0, h)], s.lin(t.WOOD_L, t.WOOD, 0, top, 0, h), sw=0)
    for k in range(1, 6):
        yy = top + (h - top) * (k / 6) ** 1.3
        s.line(0, yy, w, yy, sw=1, stroke=dark(t.WOOD, 0.3), opacity=0.4)
    s.line(0, top, w, top, sw=3)
    s.rect(0, 0, w, h, s.rad("#ffffff", "#ffffff", w * 0.2, h * 0.3, w * 0.8, 0.12, 0.0), sw=0)
    s.rect(0, 0, w, h, None, sw=3)


@picture("study/cu_floor")
def cu_floor(s, w, h):
    top = h * 0.24
    wall(s, 0, 0, w, top, top * 0.4)
    s.rect(0, top, w, h - top, s.lin(light(t.FLOOR, 0.1), dark(t.FLOOR, 0.3), 0, top, 0, h), sw=0)
    boards(s, 0, top, w, h - top, (0.6, 1.6), 64, 1.5)
    s.rect(0, top - 10, w, 12, s.vgrad(t.WOOD_D, top - 10, 12), sw=2)
    s.rect(0, 0, w, h, None, sw=3)


# --- the hotspots in the room ------------------------------------------------------------------
picture("study/chest_locked")(lambda s, w, h: t.chest(s, 0, 0, w, h, "locked"))
picture("study/chest_unlocked")(lambda s, w, h: t.chest(s, 0, 0, w, h, "unlocked"))
picture("study/gumbox_closed")(lambda s, w, h: t.gum_box(s, 0, 0, w, h, "closed"))
picture("study/door_locked")(lambda s, w, h: t.door(s, 0, 0, w, h, False))
picture("study/door_unlocked")(lambda s, w, h: t.door(s, 0, 0, w, h, True))
picture("study/basket")(lambda s, w, h: t.sewing_basket(s, 0, 0, w, h))
picture("study/planter")(lambda s, w, h: t.planter(s, 0, 0, w, h, "covered"))
picture("study/hatch_bolted")(lambda s, w, h: t.hatch(s, 0, 0, w, h, "bolted"))
picture("study/drawer_closed")(lambda s, w, h: t.drawer(s, 0, 0, w, h, "closed"))
picture("study/jewelbox_closed")(lambda s, w, h: t.jewel_box(s, 0, 0, w, h, "closed"))
picture("study/lamppanel_closed")(lambda s, w, h: t.lamp_panel(s, 0, 0, w, h, "closed"))
picture("study/safe_slot")(lambda s, w, h: t.small_safe(s, 0, 0, w, h, "slot"))
picture("study/cabinet_empty")(lambda s, w, h: t.glass_cabinet(s, 0, 0, w, h, "closed"))


@picture("study/cabinet")
def cabinet(s, w, h):
    """The shovel stands behind the glass."""
    t.glass_cabinet(s, 0, 0, w, h, "closed", lambda: t.small_item(s, "shovel", w * 0.48, h * 0.62, h * 0.12))


picture("study/cupboard_nohandle")(lambda s, w, h: t.cupboard(s, 0, 0, w, h, "nohandle"))
picture("study/cupboard_handle")(lambda s, w, h: t.cupboard(s, 0, 0, w, h, "handle"))


def holding(key, draw, kind, fx, fy, fr):
    """A container's two opened looks in the room: with its thing lying in it (at fx, fy of its
    size, fr of its height across), and emptied once the thing has been taken."""
    picture(key + "_empty")(lambda s, w, h: draw(s, 0, 0, w, h, "open"))

    def full(s, w, h):
        draw(s, 0, 0, w, h, "open")
        t.small_item(s, kind, w * fx, h * fy, h * fr)
    picture(key + "_open")(full)


for args in (("study/gumbox", t.gum_box, "gum", 0.5, 0.38, 0.14), ("study/hatch", t.hatch, "magnet", 0.5, 0.66, 0.16),
             ("study/drawer", t.drawer, "lens", 0.5, 0.24, 0.13), ("study/jewelbox", t.jewel_box, "heart", 0.5, 0.4, 0.12),
             ("study/lamppanel", t.lamp_panel, "scissors", 0.46, 0.68, 0.13),
             ("study/safe", t.small_safe, "key", 0.5, 0.56, 0.13), ("study/cupboard", t.cupboard, "wire", 0.6, 0.52, 0.1)):
    holding(*args)

picture("study/wheelbox_closed")(lambda s, w, h: t.wheel_box(s, 0, 0, w, h, "closed"))
picture("study/wheelbox_wheel")(lambda s, w, h: t.wheel_box(s, 0, 0, w, h, "wheel"))
picture("study/wheelbox_turning_a")(lambda s, w, h: t.wheel_box(s, 0, 0, w, h, "turning", 20))
picture("study/wheelbox_turning_b")(lambda s, w, h: t.wheel_box(s, 0, 0, w, h, "open", 45))
picture("study/shelf")(lambda s, w, h: t.shelf(s, 0, 0, w, h))
picture("study/stick")(lambda s, w, h: t.stick(s, 0, 0, w, h))
picture("study/ladder_lying")(lambda s, w, h: t.ladder_lying(s, 0, 0, w, h))


@picture("study/ladder_spot_empty")
def ladder_spot_empty(s, w, h):
    # a paler patch on the wall and scuffs on the boards, where a ladder used to stand
    s.rect(w * 0.25, h * 0.02, w * 0.5, h * 0.86, "#ffffff", sw=0, opacity=0.03, rx=6)
    for a, b in ((0.3, 0.14), (0.7, 0.86)):  # the marks its rails left on the wall, leaning up to the shelf
        s.line(w * a, h * 0.04, w * b, h * 0.9, sw=3, stroke="#ffffff", opacity=0.07)
    for k in (0.14, 0.86):
        s.ellipse(w * k, h * 0.97, w * 0.1, h * 0.015, "#000000", sw=0, opacity=0.35)


picture("study/ladder_spot_setting")(lambda s, w, h: t.ladder_standing(s, 0, 0, w, h, 0.5))
picture("study/ladder_spot_standing")(lambda s, w, h: t.ladder_standing(s, 0, 0, w, h, 1.0))


# --- the close-ups ---------------------------------------------------------------------------
# Each close-up clip is 400 x 300, laid on its surroundings; the thing is drawn large in it.
picture("study/cu_shelf")(lambda s, w, h: t.shelf(s, 10, 20, w - 20, h * 0.9, big=True))
picture("study/cu_basket")(lambda s, w, h: t.sewing_basket(s, 40, 30, w - 80, h - 40, big=True))
picture("study/cu_gumbox_closed")(lambda s, w, h: t.gum_box(s, 70, 120, 260, 170, "closed"))
picture("study/cu_gumbox_opening")(lambda s, w, h: t.gum_box(s, 70, 120, 260, 170, "opening"))
picture("study/cu_gumbox_open")(lambda s, w, h: t.gum_box(s, 70, 120, 260, 170, "open"))
picture("study/cu_drawer_closed")(lambda s, w, h: t.drawer(s, 30, 60, 340, 180, "closed"))
picture("study/cu_drawer_opening")(lambda s, w, h: t.drawer(s, 30, 40, 340, 220, "opening"))
picture("study/cu_drawer_open")(lambda s, w, h: t.drawer(s, 20, 20, 360, 270, "open"))
picture("study/cu_jewelbox_closed")(lambda s, w, h: t.jewel_box(s, 60, 110, 280, 180, "closed"))
picture("study/cu_jewelbox_opening")(lambda s, w, h: t.jewel_box(s, 60, 110, 280, 180, "opening"))
picture("study/cu_jewelbox_open")(lambda s, w, h: t.jewel_box(s, 60, 110, 280, 180, "open"))
picture("study/cu_cabinet_closed")(lambda s, w, h: t.glass_cabinet(s, 120, 0, 160, 300, "closed"))
picture("study/cu_cabinet_opening")(lambda s, w, h: t.glass_cabinet(s, 120, 0, 160, 300, "opening"))
picture("study/cu_cabinet_open")(lambda s, w, h: t.glass_cabinet(s, 100, 0, 160, 300, "open"))
picture("study/cu_hatch_bolted")(lambda s, w, h: t.hatch(s, 10, 90, 380, 205, "bolted"))
picture("study/cu_hatch_unbolting")(lambda s, w, h: t.hatch(s, 10, 90, 380, 205, "bolted"))
picture("study/cu_hatch_open")(lambda s, w, h: t.hatch(s, 10, 90, 380, 205, "open"))
picture("study/cu_safe_slot")(lambda s, w, h: t.small_safe(s, 70, 60, 260, 240, "slot", 0.62))
picture("study/cu_safe_opening")(lambda s, w, h: t.small_safe(s, 70, 60, 260, 240, "opening"))
picture("study/cu_safe_open")(lambda s, w, h: t.small_safe(s, 70, 60, 260, 240, "open"))
picture("study/cu_chest_locked", "study/cu_chest_unlocking")(lambda s, w, h: t.chest(s, 20, 20, 360, 270, "locked"))
picture("study/cu_chest_unlocked")(lambda s, w, h: t.chest(s, 20, 20, 360, 270, "unlocked"))
picture("study/cu_chest_open")(lambda s, w, h: t.chest(s, 20, 20, 360, 270, "open"))
picture("study/cu_cupboard_nohandle")(lambda s, w, h: t.cupboard(s, 80, 40, 240, 260, "nohandle"))
picture("study/cu_cupboard_handle")(lambda s, w, h: t.cupboard(s, 80, 40, 240, 260, "handle"))
picture("study/cu_cupboard_opening")(lambda s, w, h: t.cupboard(s, 80, 40, 240, 260, "opening"))
picture("study/cu_cupboard_open")(lambda s, w, h: t.cupboard(s, 80, 40, 240, 260, "open", 0.72))
picture("study/cu_planter_covered")(lambda s, w, h: t.planter(s, 70, -6, 260, 306, "covered"))
picture("study/cu_planter_uncovered", "study/cu_planter_digging")(
    lambda s, w, h: t.planter(s, 70, -6, 260, 306, "uncovered"))
picture("study/cu_planter_dug")(lambda s, w, h: t.planter(s, 70, -6, 260, 306, "dug"))
picture("study/cu_lamppanel_closed")(lambda s, w, h: t.lamp_panel(s, 40, 20, 320, 260, "closed"))
picture("study/cu_lamppanel_opening")(lambda s, w, h: t.lamp_panel(s, 40, 20, 320, 260, "opening"))
picture("study/cu_lamppanel_open")(lambda s, w, h: t.lamp_panel(s, 40, 20, 320, 260, "open"))
picture("study/cu_wheelbox_closed")(lambda s, w, h: t.wheel_box(s, 20, 90, 360, 200, "closed"))
picture("study/cu_wheelbox_opening")(lambda s, w, h: t.wheel_box(s, 20, 60, 360, 230, "turning", 30))
picture("study/cu_wheelbox_opened")(lambda s, w, h: t.wheel_box(s, 20, 60, 360, 230, "open", 60))
picture("study/mount_empty")(lambda s, w, h: t.mount(s, 0, 0, w, h, "empty"))
picture("study/mount_wheel")(lambda s, w, h: t.mount(s, 0, 0, w, h, "wheel"))
picture("study/mount_turning")(lambda s, w, h: t.mount(s, 0, 0, w, h, "turning", 30))
picture("study/mount_turned")(lambda s, w, h: t.mount(s, 0, 0, w, h, "turned", 0))


@picture("study/cu_wheelbox_open")
def cu_wheelbox_open(s, w, h):
    """The lid lifted off: the box's front panel with the mount (drawn by its own clip) and the
    socket where the wheel goes."""
    s.shadow(w / 2, h * 0.95, w * 0.48, h * 0.05)
    s.box(20, 150, 360, 140, t.BOXGREEN)
    s.poly([(20, 150), (380, 150), (360, 120), (40, 120)], s.lin("#0e1a10", "#23402a", 0, 120, 0, 150), sw=2)
    s.poly([(40, 120), (360, 120), (330, 20), (70, 20)], s.vgrad(light(t.BOXGREEN, 0.1), 20, 100), sw=2)
    s.shine(80, 28, 240, 6, 0.2)
    for sx in (40, 360):
        t.screw(s, sx, 270, 5)


def door_closeup(s, w, h, state):
    """The door's lock, close: the oak leaf with its lock plate. Locked, the bolt is out and the
    keyhole waits for the keys; then the keys turn in it, the bolt goes back, and the door stands
    open a crack with the next room's light in the gap."""
    leaf = w * 0.8 if state == "unlocked" else w
    if state == "unlocked":
        s.rect(0, 0, w, h, s.lin("#fff2c4", "#e0b060", leaf, 0, w, h), sw=2)
    s.rect(0, 0, leaf, h, s.dgrad(t.DOOR, 0, 0, leaf, h, 0.15, 0.3), sw=2)
    s.rect(30, 24, 110, h - 48, s.dgrad(t.DOOR, 30, 24, 110, h - 48, 0.05, 0.45), sw=2)
    s.shine(34, 28, 100, 4, 0.2)
    cx, cy = 250, 200
    s.rect(cx - 56, cy - 110, 112, 200, s.vgrad(t.BRASS, cy - 110, 200), sw=2, rx=10)
    for sx, sy in ((-42, -96), (42, -96), (-42, 76), (42, 76)):
        t.screw(s, cx + sx, cy + sy, 5)
    s.circle(cx, cy - 50, 28, s.dgrad(t.BRASS, cx - 28, cy - 78, 56, 56, 0.4, 0.35), sw=2)
    s.shine(cx - 16, cy - 70, 10, 18, 0.35, rx=5)
    t.keyhole(s, cx, cy + 20, 12, dark(t.BRASS, 0.1))
    if state == "locked":
        s.rect(leaf - 4, cy - 14, 40, 26, s.vgrad(t.STEEL, cy - 14, 26), sw=2)
    if state in ("unlocking", "unlocks"):
        # the keys in the lock: the bow of one turned upright, or across once it has turned
        turned = state == "unlocks"
        with s.group(cx, cy + 22, 1.0, 90 if turned else 0):
            s.rect(-4, 0, 8, 34, s.vgrad(t.BRASS, 0, 34), sw=1.5)
            s.circle(0, 46, 14, None, sw=6, stroke=dark(t.BRASS, 0.1))
            s.circle(0, 46, 14, None, sw=1.5)
        s.circle(cx + 30, cy + 90, 14, None, sw=4, stroke="#9aa7b0")
    if state == "unlocked":
        s.line(leaf, 0, leaf, h, sw=4, stroke=dark(t.DOOR, 0.4))


picture("study/cu_door_locked")(lambda s, w, h: door_closeup(s, w, h, "locked"))
picture("study/cu_door_unlocking")(lambda s, w, h: door_closeup(s, w, h, "unlocking"))
picture("study/cu_door_unlocks")(lambda s, w, h: door_closeup(s, w, h, "unlocks"))
picture("study/cu_door_unlocked")(lambda s, w, h: door_closeup(s, w, h, "unlocked"))


# --- the lamp panel's own view: three lamps over nine buttons ------------------------------------
@picture("study/lamppanel_zoom")
def lamppanel_zoom(s, w, h):
    s.box(0, 0, w, h, t.PANEL, rx=14, diag=True)
    s.rect(10, 10, w - 20, h - 20, None, sw=1.5, stroke=dark(t.PANEL, 0.4), rx=10)
    for sx in (24, w - 24):
        for sy in (24, h - 24):
            t.screw(s, sx, sy, 6)
    s.rect(80, 20, 380, 30, "#1b2226", sw=1.5, rx=6)  # under the panel's instruction line
    # sockets behind the lamps and the buttons (their clips sit at +70, +50 of this picture)
    for i in range(3):
        s.rect(70 + 70 + 90 * i - 6, 50 + 10 - 6, 92, 60, dark(t.PANEL, 0.35), sw=1.5, rx=8)
    for r in range(3):
        for c in range(3):
            s.rect(70 + 70 + 90 * c - 5, 50 + 90 + 65 * r - 5, 90, 60, dark(t.PANEL, 0.3), sw=1, rx=8)
    s.line(130, 125, 410, 125, sw=2, stroke=dark(t.PANEL, 0.45))


@picture("study/lamp_button_up")
def lamp_button_up(s, w, h):
    s.rect(2, 4, w - 4, h - 6, "#000000", sw=0, opacity=0.3, rx=8)
    s.rect(2, 2, w - 4, h - 6, s.vgrad("#5f7480", 2, h - 6), sw=2, rx=8)
    s.shine(8, 5, w - 16, 4, 0.25)
    s.circle(w * 0.62, h * 0.48, 9, s.vgrad("#8a9ca6", h * 0.48 - 9, 18), sw=1.5)


@picture("study/lamp_button_pressed")
def lamp_button_pressed(s, w, h):
    s.rect(2, 5, w - 4, h - 7, s.vgrad("#2e6b3a", 5, h - 7, 0.1, 0.3), sw=2, rx=8)
    s.circle(w * 0.62, h * 0.52, 9, s.rad("#d6ffb0", "#5fbf4a", w * 0.62, h * 0.52, 10), sw=1.5)


@picture("study/lamp_dark")
def lamp_dark(s, w, h):
    s.rect(w * 0.3, h * 0.78, w * 0.4, h * 0.2, s.vgrad(t.BRASS, h * 0.78, h * 0.2), sw=1.5, rx=2)
    t.bulb(s, w / 2, h * 0.42, h * 0.34, False)


@picture("study/lamp_lit")
def lamp_lit(s, w, h):
    s.rect(w * 0.3, h * 0.78, w * 0.4, h * 0.2, s.vgrad(t.BRASS, h * 0.78, h * 0.2), sw=1.5, rx=2)
    for k in range(8):
        a = math.radians(k * 45 + 22)
        s.line(w / 2 + math.cos(a) * h * 0.38, h * 0.42 + math.sin(a) * h * 0.38, w / 2 + math.cos(a) * h * 0.5,
               h * 0.42 + math.sin(a) * h * 0.5, sw=2, stroke="#ffe066")
    t.bulb(s, w / 2, h * 0.42, h * 0.32, True)


# --- hints inside close-ups: where to tap, where to drop ---------------------------------------
@picture("study/tap_spot")
def tap_spot(s, w, h):
    s.ellipse(w / 2, h / 2, w * 0.46, h * 0.42, s.rad("#ffffff", "#ffffff", w / 2, h / 2, w * 0.46, 0.16, 0.0),
              sw=0)


@picture("study/drop_spot")
def drop_spot(s, w, h):
    s.ellipse(w / 2, h / 2, w * 0.44, h * 0.4, s.rad("#bff4ff", "#bff4ff", w / 2, h / 2, w * 0.44, 0.0, 0.18),
              sw=0)
    for k in range(16):
        a0, a1 = math.radians(k * 22.5), math.radians(k * 22.5 + 11)
        s.line(w / 2 + math.cos(a0) * w * 0.44, h / 2 + math.sin(a0) * h * 0.4, w / 2 + math.cos(a1) * w * 0.44,
               h / 2 + math.sin(a1) * h * 0.4, sw=2, stroke="#bff4ff", opacity=0.55)


# --- the parts the rooms share ------------------------------------------------------------------
@picture("rooms/back")
def back_button(s, w, h):
    """The close-up's way back: a teal button with a curved arrow pointing back and down."""
    s.rect(2, 3, w - 4, h - 4, "#000000", sw=0, opacity=0.3, rx=12)
    s.rect(2, 1, w - 4, h - 4, s.vgrad("#2a9d8f", 1, h - 4, 0.2, 0.25), sw=2, rx=12)
    s.shine(10, 5, w - 20, 4, 0.3)
    cx, cy = w / 2, h / 2
    s.path("M%d %d Q%d %d %d %d" % (cx + 16, cy - 4, cx + 12, cy - 14, cx - 6, cy - 12), None, sw=5, stroke="#f4f8fb")
    s.poly([(cx - 16, cy - 12), (cx - 4, cy - 20), (cx - 4, cy - 4)], "#f4f8fb", sw=0)
    s.path("M%d %d Q%d %d %d %d" % (cx + 16, cy - 4, cx + 18, cy + 10, cx, cy + 14), None, sw=5, stroke="#f4f8fb",
           opacity=0.0)


@picture("rooms/dial")
def dial(s, w, h):
    """A tumbler of a code lock: a ribbed drum behind a window that shows its number."""
    s.rect(1, 1, w - 2, h - 2, s.lin("#2a3238", "#111619", 0, 0, 0, h), sw=2, rx=8)
    s.rect(6, 4, w - 12, h - 8, s.lin("#6f7a80", "#e8ecee", 0, 4, 0, h / 2,
                                      mid=None), sw=1.5, rx=6)
    s.rect(6, h / 2, w - 12, h / 2 - 4, s.lin("#e8ecee", "#6f7a80", 0, h / 2, 0, h - 4), sw=0, rx=6)
    s.rect(6, 4, w - 12, h - 8, None, sw=1.5, rx=6)
    for yy in (8, 12, h - 12, h - 8):
        s.line(9, yy, w - 9, yy, sw=1, stroke=INK, opacity=0.35)
    s.rect(9, h * 0.25, w - 18, h * 0.5, "#263238", sw=1.5, rx=4)
    for x in (3, w - 3):
        s.poly([(x, h / 2 - 5), (x + (4 if x < w / 2 else -4), h / 2), (x, h / 2 + 5)], t.BRASS, sw=1)


def main():
    want = sizes()
    if "--check" in sys.argv:
        missing = sorted(k for k in want if k not in DRAW)
        unused = sorted(k for k in DRAW if k not in want)
        print("named, not drawn:", missing or "none")
        print("drawn, not named:", unused or "none")
        return 1 if missing or unused else 0
    for key, (w, h) in sorted(want.items()):
        if key not in DRAW:
            sys.exit("no drawing for %s" % key)
        s = Svg(w, h)
        DRAW[key](s, w, h)
        write(os.path.join(ROOT, "assets", "svg", key + ".svg"), s)
    return 0


if __name__ == "__main__":
    sys.exit(main())
