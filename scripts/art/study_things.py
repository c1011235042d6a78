"""The things of the study, each drawn into a box (x, y, w, h) in a given state, so that the same
drawing serves the room (small) and the close-up (large, with more detail where there is room)."""
import math

from study_kit import INK, dark, light, mix, num

WALL, WALL_D = "#3e5641", "#2c3e30"
FLOOR = "#6d4c33"
BRASS, PAPER = "#c9a227", "#efe6d2"
WOOD, WOOD_D, WOOD_L = "#8a5a3a", "#5e3b24", "#b07a4f"
STEEL, STEEL_D = "#8c989e", "#56636b"
HOLE = "#1a120c"
VELVET = "#9c1f4a"
GLASS = "#bfe3f0"


def screw(s, cx, cy, r):
    s.circle(cx, cy, r, s.lin(light(STEEL, 0.4), STEEL_D, cx - r, cy - r, cx + r, cy + r), sw=1)
    s.line(cx - r * 0.6, cy - r * 0.6, cx + r * 0.6, cy + r * 0.6, sw=1)


def padlock(s, cx, cy, size, opened=False):
    """A brass padlock hanging from its hasp; opened, its shackle stands free."""
    w, h = size, size * 0.8
    if opened:
        s.path("M%s %s V%s A%s %s 0 0 1 %s %s V%s" % (num(cx - w * 0.25), num(cy - h * 0.3), num(cy - h * 0.9),
                                                      num(w * 0.25), num(w * 0.25), num(cx + w * 0.25),
                                                      num(cy - h * 0.9), num(cy - h * 0.75)),
               None, sw=max(2, size / 8), stroke=STEEL_D)
    else:
        s.path("M%s %s V%s A%s %s 0 0 1 %s %s V%s" % (num(cx - w * 0.25), num(cy), num(cy - h * 0.45),
                                                      num(w * 0.25), num(w * 0.25), num(cx + w * 0.25),
                                                      num(cy - h * 0.45), num(cy)),
               None, sw=max(2, size / 8), stroke=STEEL_D)
    s.rect(cx - w / 2, cy - h * 0.1, w, h, s.dgrad(BRASS, cx - w / 2, cy - h * 0.1, w, h), rx=size * 0.12)
    s.circle(cx, cy + h * 0.3, size * 0.08, HOLE, sw=0)
    s.rect(cx - size * 0.03, cy + h * 0.3, size * 0.06, h * 0.3, HOLE, sw=0)
    s.shine(cx - w * 0.38, cy, w * 0.18, h * 0.6, 0.3)


def keyhole(s, cx, cy, r, plate=BRASS):
    s.ellipse(cx, cy + r * 0.4, r * 1.3, r * 2.1, s.dgrad(plate, cx - r, cy - r, 2 * r, 3 * r), sw=1.5)
    s.circle(cx, cy, r * 0.42, HOLE, sw=0)
    s.poly([(cx - r * 0.3, cy), (cx + r * 0.3, cy), (cx + r * 0.45, cy + r * 1.2), (cx - r * 0.45, cy + r * 1.2)],
           HOLE, sw=0)


# --- the chest on the floor ---------------------------------------------------------------------
def chest(s, x, y, w, h, state):
    """state: locked, unlocked (lock gone, lid shut) or open."""
    s.shadow(x + w / 2, y + h * 0.94, w * 0.5, h * 0.07)
    bx, bw = x + w * 0.05, w * 0.9
    by, bh = y + h * 0.48, h * 0.44
    top = y + h * 0.12
    if state == "open":
        # the lid stands open behind the box, its inside seen
        s.poly([(bx + bw * 0.04, by - h * 0.06), (bx + bw * 0.96, by - h * 0.06), (bx + bw * 0.92, y + h * 0.02),
                (bx + bw * 0.08, y + h * 0.02)], s.vgrad(WOOD_D, y, by - y))
        for f in (0.2, 0.8):
            s.line(bx + bw * (0.06 + f * 0.88), y + h * 0.03, bx + bw * (0.04 + f * 0.92), by - h * 0.07,
                   sw=max(2, w / 30), stroke=BRASS)
        s.poly([(bx, by), (bx + bw, by), (bx + bw * 0.96, by - h * 0.08), (bx + bw * 0.04, by - h * 0.08)],
               s.lin("#140c07", "#3a2414", 0, by - h * 0.08, 0, by))
    else:
        r = h * 0.18
        s.path("M%s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s Z" % (
            num(bx), num(by), num(top + r), num(bx), num(top), num(bx + r * 1.5), num(top), num(bx + bw - r * 1.5),
            num(bx + bw), num(top), num(bx + bw), num(top + r), num(by)), s.vgrad(WOOD, top, by - top, 0.3, 0.1))
        s.shine(bx + bw * 0.1, top + h * 0.04, bw * 0.8, h * 0.04, 0.25)
    s.box(bx, by, bw, bh, WOOD)
    for i in range(1, 3):
        s.line(bx + 3, by + bh * i / 3, bx + bw - 3, by + bh * i / 3, sw=1, stroke=dark(WOOD, 0.4), opacity=0.6)
    for f in (0.18, 0.82):
        sx = bx + bw * f - w * 0.03
        s.rect(sx, by, w * 0.06, bh, s.vgrad(BRASS, by, bh), sw=1.5)
        if state != "open":
            s.rect(sx, top + h * 0.02, w * 0.06, by - top - h * 0.02, s.vgrad(BRASS, top, by - top), sw=1.5)
    if state == "locked":
        s.rect(bx + bw / 2 - w * 0.05, by - h * 0.06, w * 0.1, h * 0.16, s.vgrad(BRASS, by, h * 0.16), sw=1.5)
        padlock(s, bx + bw / 2, by + h * 0.14, min(w, h) * 0.2)
    else:
        keyhole(s, bx + bw / 2, by + bh * 0.3, min(w, h) * 0.05)


# --- the gum box on the desk ---------------------------------------------------------------------
GUMBOX = "#2a9d8f"


def gum_band(s, bx, by, bw, bh):
    """The box's yellow band with its gum sticks drawn on it, either side of the round seal."""
    s.rect(bx, by + bh * 0.35, bw, bh * 0.3, "#f4c542", sw=1)
    for f in (0.08, 0.2, 0.68, 0.8):
        s.rect(bx + bw * f, by + bh * 0.4, bw * 0.1, bh * 0.2, "#f08aa8", sw=1, rx=bh * 0.05)
    s.circle(bx + bw / 2, by + bh * 0.5, min(bw, bh) * 0.22, "#e85d75", sw=1)


def gum_box(s, x, y, w, h, state):
    """state: closed, opening (lid half up), open (lid up, inside seen)."""
    s.shadow(x + w / 2, y + h * 0.93, w * 0.48, h * 0.07)
    bx, bw = x + w * 0.08, w * 0.84
    by, bh = y + h * 0.45, h * 0.45
    if state == "closed":
        s.box(bx, by, bw, bh, GUMBOX)
        s.box(bx - w * 0.03, by - h * 0.14, bw + w * 0.06, h * 0.18, light(GUMBOX, 0.1), rx=2)
        gum_band(s, bx, by, bw, bh)
        s.shine(bx, by - h * 0.12, bw * 0.8, h * 0.04)
        return
    lift = 0.5 if state == "opening" else 1.0
    # the lid, hinged at the back edge, lifted
    s.poly([(bx - w * 0.03, by - h * 0.06), (bx + bw + w * 0.03, by - h * 0.06),
            (bx + bw + w * 0.03, by - h * (0.06 + 0.36 * lift)), (bx - w * 0.03, by - h * (0.06 + 0.36 * lift))],
           s.vgrad(light(GUMBOX, 0.1), by - h * 0.42, h * 0.36))
    s.poly([(bx, by), (bx + bw, by), (bx + bw - w * 0.04, by - h * 0.08), (bx + w * 0.04, by - h * 0.08)],
           "#f6ead0")
    s.box(bx, by, bw, bh, GUMBOX)
    gum_band(s, bx, by, bw, bh)


# --- the door to the next room -------------------------------------------------------------------
DOOR = "#7a4a2a"


def door(s, x, y, w, h, unlocked):
    """The oak door: shut with a heavy lock, or standing ajar with the light of the next room."""
    if unlocked:
        s.rect(x, y, w, h, s.lin("#fff2c4", "#e0b060", x, y, x + w, y + h), sw=2)
        s.poly([(x, y + h), (x + w * 0.1, y + h)], None)
        leaf_w = w * 0.42
        s.poly([(x, y), (x + leaf_w, y + h * 0.05), (x + leaf_w, y + h * 0.97), (x, y + h)],
               s.lin(light(DOOR, 0.15), dark(DOOR, 0.35), x, y, x + leaf_w, y), sw=2)
        s.poly([(x + leaf_w * 0.15, y + h * 0.1), (x + leaf_w * 0.85, y + h * 0.12), (x + leaf_w * 0.85, y + h * 0.45),
                (x + leaf_w * 0.15, y + h * 0.45)], None, sw=1.5, stroke=dark(DOOR, 0.5))
        s.poly([(x + leaf_w * 0.15, y + h * 0.52), (x + leaf_w * 0.85, y + h * 0.52), (x + leaf_w * 0.85, y + h * 0.88),
                (x + leaf_w * 0.15, y + h * 0.9)], None, sw=1.5, stroke=dark(DOOR, 0.5))
        s.circle(x + leaf_w * 0.82, y + h * 0.5, max(3, w * 0.04), BRASS, sw=1.5)
        s.poly([(x + w, y + h), (x + w * 0.3, y + h), (x + w * 0.55, y + h * 1.0)], None)
        return
    s.box(x, y, w, h, DOOR, diag=True)
    for py, ph in ((0.06, 0.38), (0.5, 0.44)):
        for px in (0.1, 0.54):
            s.rect(x + w * px, y + h * py, w * 0.36, h * ph, s.dgrad(DOOR, x + w * px, y + h * py, w * 0.36, h * ph,
                                                                     0.05, 0.45), sw=1.5)
            s.shine(x + w * px + 2, y + h * py + 2, w * 0.36 - 4, 2, 0.2, rx=1)
    # the lock plate with its keyhole and knob
    lx, ly = x + w * 0.76, y + h * 0.47
    s.rect(lx - w * 0.08, ly - h * 0.06, w * 0.16, h * 0.15, s.vgrad(BRASS, ly - h * 0.06, h * 0.15), sw=1.5, rx=2)
    s.circle(lx, ly - h * 0.02, max(3, w * 0.05), s.dgrad(BRASS, lx - 5, ly - 5, 10, 10, 0.4, 0.3), sw=1.5)
    s.circle(lx, ly + h * 0.045, max(1.5, w * 0.02), HOLE, sw=0)
    s.rect(lx - max(0.8, w * 0.01), ly + h * 0.045, max(1.6, w * 0.02), h * 0.025, HOLE, sw=0)


# --- the sewing basket on the floor ---------------------------------------------------------------
WICKER = "#c49a5a"


def sewing_basket(s, x, y, w, h, big=False):
    s.shadow(x + w / 2, y + h * 0.92, w * 0.48, h * 0.08)
    top = y + h * 0.38
    # yarn and the pincushion peeping over the rim
    s.circle(x + w * 0.32, top, h * 0.2, s.dgrad("#d9534f", x + w * 0.2, top - h * 0.2, h * 0.4, h * 0.4), sw=1.5)
    s.path("M%s %s q%s %s %s %s" % (num(x + w * 0.22), num(top - h * 0.08), num(h * 0.1), num(h * 0.12),
                                     num(h * 0.22), num(h * 0.04)), None, sw=1, stroke=dark("#d9534f", 0.4))
    s.circle(x + w * 0.58, top + h * 0.02, h * 0.17, s.dgrad("#4f7fd9", x + w * 0.45, top - h * 0.15, h * 0.34, h * 0.34),
             sw=1.5)
    s.line(x + w * 0.48, top - h * 0.3, x + w * 0.68, top + h * 0.05, sw=max(1.5, w / 50), stroke="#d8d8d8")
    s.line(x + w * 0.55, top - h * 0.32, x + w * 0.7, top + h * 0.05, sw=max(1.5, w / 50), stroke="#d8d8d8")
    s.circle(x + w * 0.78, top - h * 0.02, h * 0.13, "#c0392b", sw=1.5)
    s.path("M%s %s l%s %s" % (num(x + w * 0.78), num(top - h * 0.15), num(h * 0.02), num(-h * 0.08)), None, sw=1.5,
           stroke="#5a9a3a")
    if big:
        for i in range(6):
            a = i * math.pi / 3
            s.line(x + w * 0.78, top - h * 0.02, x + w * 0.78 + math.cos(a) * h * 0.18,
                   top - h * 0.02 + math.sin(a) * h * 0.18 - h * 0.04, sw=1, stroke="#e8e8e8")
    # the wicker basket
    s.path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (
        num(x + w * 0.04), num(top), num(x + w * 0.14), num(y + h * 0.86), num(x + w / 2), num(y + h * 0.96),
        num(x + w * 0.86), num(y + h * 0.86), num(x + w * 0.96), num(top)), s.vgrad(WICKER, top, h * 0.6))
    n = 8 if big else 5
    for i in range(1, n):
        yy = top + (y + h * 0.88 - top) * i / n
        s.path("M%s %s Q%s %s %s %s" % (num(x + w * (0.04 + 0.1 * i / n)), num(yy), num(x + w / 2),
                                        num(yy + h * 0.06), num(x + w * (0.96 - 0.1 * i / n)), num(yy)),
               None, sw=1, stroke=dark(WICKER, 0.35))
    for i in range(1, 2 * n):
        xx = x + w * (0.1 + 0.8 * i / (2 * n))
        s.line(xx, top + 2, xx + (xx - x - w / 2) * -0.05, y + h * 0.9, sw=1, stroke=dark(WICKER, 0.25), opacity=0.6)
    s.rect(x + w * 0.02, top - h * 0.04, w * 0.96, h * 0.09, s.vgrad(light(WICKER, 0.1), top - h * 0.04, h * 0.09),
           rx=h * 0.04)


# --- the planter -------------------------------------------------------------------------------
CLAY = "#b8643e"
SOIL = "#4a3020"


def planter(s, x, y, w, h, state):
    """state: covered, uncovered (the soil), dug (a hole dug in the soil)."""
    s.shadow(x + w / 2, y + h * 0.95, w * 0.42, h * 0.05)
    rim = y + h * 0.3
    s.path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (
        num(x + w * 0.1), num(rim), num(x + w * 0.22), num(y + h * 0.93), num(x + w / 2), num(y + h * 0.97),
        num(x + w * 0.78), num(y + h * 0.93), num(x + w * 0.9), num(rim)), s.dgrad(CLAY, x, rim, w, h * 0.7))
    s.path("M%s %s Q%s %s %s %s" % (num(x + w * 0.16), num(rim + h * 0.3), num(x + w / 2), num(rim + h * 0.36),
                                    num(x + w * 0.84), num(rim + h * 0.3)), None, sw=1.5, stroke=dark(CLAY, 0.35))
    s.shine(x + w * 0.2, rim + h * 0.08, w * 0.06, h * 0.4, 0.2)
    s.ellipse(x + w / 2, rim, w * 0.44, h * 0.08, s.vgrad(light(CLAY, 0.1), rim - h * 0.08, h * 0.16))
    if state == "covered":
        s.ellipse(x + w / 2, rim - h * 0.03, w * 0.42, h * 0.075, s.vgrad(WOOD_L, rim - h * 0.1, h * 0.15))
        for f in (-0.2, 0.0, 0.2):
            s.line(x + w * (0.5 + f), rim - h * 0.1, x + w * (0.5 + f), rim + h * 0.04, sw=1, stroke=dark(WOOD, 0.3))
        s.rect(x + w * 0.44, rim - h * 0.09, w * 0.12, h * 0.04, BRASS, sw=1.5, rx=2)
        # a sprout through the hole of the cover
        s.path("M%s %s q%s %s %s %s" % (num(x + w * 0.62), num(rim - h * 0.05), num(w * 0.02), num(-h * 0.08),
                                        num(w * 0.1), num(-h * 0.13)), None, sw=2, stroke="#4f8f3a")
        s.ellipse(x + w * 0.74, rim - h * 0.19, w * 0.07, h * 0.03, "#6fbf4a", sw=1.5)
        return
    s.ellipse(x + w / 2, rim, w * 0.38, h * 0.06, s.vgrad(SOIL, rim - h * 0.06, h * 0.12), sw=1.5)
    for i in range(5):
        s.circle(x + w * (0.3 + 0.1 * i), rim + (i % 2) * h * 0.015 - h * 0.01, max(1, w * 0.012), light(SOIL, 0.2),
                 sw=0)
    if state == "dug":
        s.ellipse(x + w * 0.5, rim + h * 0.005, w * 0.16, h * 0.03, HOLE, sw=1)
        s.ellipse(x + w * 0.78, rim - h * 0.03, w * 0.1, h * 0.035, s.vgrad(SOIL, rim - h * 0.07, h * 0.07), sw=1.5)


# --- the floor hatch ---------------------------------------------------------------------------
def hatch(s, x, y, w, h, state):
    """A steel hatch let into the floor, seen from above at a slant. state: bolted, open."""
    pts = [(x + w * 0.1, y + h * 0.28), (x + w * 0.9, y + h * 0.28), (x + w * 0.98, y + h * 0.94),
           (x + w * 0.02, y + h * 0.94)]
    s.poly(pts, "#2a1d14", sw=2)
    if state == "bolted":
        s.poly([(x + w * 0.12, y + h * 0.3), (x + w * 0.88, y + h * 0.3), (x + w * 0.95, y + h * 0.9),
                (x + w * 0.05, y + h * 0.9)], s.lin(light(STEEL, 0.15), STEEL_D, x, y, x + w * 0.4, y + h), sw=1.5)
        for i in range(1, 4):
            f = i / 4
            s.line(x + w * (0.12 + 0.76 * f - 0.06 * (f - 0.5)), y + h * 0.32, x + w * (0.05 + 0.9 * f), y + h * 0.88,
                   sw=1, stroke=dark(STEEL, 0.35), opacity=0.6)
        for bx, by in ((0.17, 0.38), (0.83, 0.38), (0.11, 0.8), (0.89, 0.8)):
            r = min(w, h) * 0.08
            s.poly([(x + w * bx + r * math.cos(a), y + h * by + r * 0.7 * math.sin(a))
                    for a in [k * math.pi / 3 for k in range(6)]], s.vgrad("#c0c8cc", y + h * by - r, 2 * r), sw=1.5)
        s.ellipse(x + w * 0.5, y + h * 0.62, w * 0.09, h * 0.1, None, sw=max(2, h / 20), stroke=dark(STEEL, 0.4))
        return
    # opened: the lid stands up behind the hole, the shaft is dark
    s.poly([(x + w * 0.1, y + h * 0.28), (x + w * 0.9, y + h * 0.28), (x + w * 0.86, y + h * 0.02),
            (x + w * 0.14, y + h * 0.02)], s.lin(STEEL_D, light(STEEL, 0.1), 0, y, 0, y + h * 0.28), sw=1.5)
    s.poly([(x + w * 0.12, y + h * 0.32), (x + w * 0.88, y + h * 0.32), (x + w * 0.95, y + h * 0.9),
            (x + w * 0.05, y + h * 0.9)], s.lin("#000000", "#3a2a1e", 0, y + h * 0.3, 0, y + h * 0.9), sw=1)


# --- the drawer of the desk --------------------------------------------------------------------
def drawer(s, x, y, w, h, state):
    """state: closed, opening, open (pulled out: its inside seen above the front)."""
    if state == "closed":
        s.box(x + w * 0.02, y + h * 0.06, w * 0.96, h * 0.88, WOOD, rx=2)
        s.rect(x + w * 0.1, y + h * 0.18, w * 0.8, h * 0.64, None, sw=1, stroke=dark(WOOD, 0.4))
    else:
        out = 0.5 if state == "opening" else 1.0
        s.rect(x + w * 0.02, y + h * 0.02, w * 0.96, h * 0.5, "#140c07", sw=1.5)
        s.poly([(x + w * 0.06, y + h * (0.4 - 0.36 * out)), (x + w * 0.94, y + h * (0.4 - 0.36 * out)),
                (x + w * 0.98, y + h * 0.5), (x + w * 0.02, y + h * 0.5)], s.vgrad(WOOD_L, y, h * 0.5), sw=1.5)
        s.poly([(x + w * 0.12, y + h * (0.44 - 0.34 * out)), (x + w * 0.88, y + h * (0.44 - 0.34 * out)),
                (x + w * 0.9, y + h * 0.48), (x + w * 0.1, y + h * 0.48)], s.vgrad(PAPER, y, h * 0.5, 0, 0.35),
               sw=1)
        s.box(x, y + h * 0.46, w, h * 0.52, WOOD, rx=2)
        s.rect(x + w * 0.08, y + h * 0.54, w * 0.84, h * 0.36, None, sw=1, stroke=dark(WOOD, 0.4))
    ky = y + (h * 0.5 if state == "closed" else h * 0.72)
    s.rect(x + w * 0.38, ky - h * 0.06, w * 0.24, h * 0.12, s.vgrad(BRASS, ky - h * 0.06, h * 0.12), sw=1.5, rx=h * 0.05)
    s.shine(x + w * 0.1, y + h * 0.1, w * 0.8, h * 0.04, 0.2)


# --- the jewel box on the desk -----------------------------------------------------------------
def jewel_box(s, x, y, w, h, state):
    """state: closed, opening, open (lid up with its mirror, the velvet inside)."""
    s.shadow(x + w / 2, y + h * 0.94, w * 0.48, h * 0.07)
    bx, bw, by, bh = x + w * 0.06, w * 0.88, y + h * 0.5, h * 0.42
    if state == "closed":
        s.path("M%s %s V%s Q%s %s %s %s Q%s %s %s %s V%s Z" % (
            num(bx - w * 0.02), num(by), num(by - h * 0.1), num(bx), num(by - h * 0.3), num(x + w / 2),
            num(by - h * 0.3), num(bx + bw), num(by - h * 0.3), num(bx + bw + w * 0.02), num(by - h * 0.1), num(by)),
            s.vgrad(VELVET, by - h * 0.3, h * 0.3, 0.25, 0.1))
        s.shine(bx + bw * 0.15, by - h * 0.24, bw * 0.5, h * 0.05)
    else:
        lift = 0.5 if state == "opening" else 1.0
        top = by - h * 0.48 * lift
        s.poly([(bx, by - h * 0.05), (bx + bw, by - h * 0.05), (bx + bw * 0.96, top), (bx + bw * 0.04, top)],
               s.vgrad(VELVET, top, by - top))
        if lift == 1.0:
            s.rect(bx + bw * 0.2, top + h * 0.06, bw * 0.6, h * 0.3, s.lin("#e8f4f8", "#9fb8c4", bx, top, bx + bw, by),
                   sw=1.5, stroke=BRASS, rx=h * 0.1)
            s.shine(bx + bw * 0.26, top + h * 0.09, bw * 0.12, h * 0.2, 0.35)
        s.poly([(bx, by), (bx + bw, by), (bx + bw * 0.97, by - h * 0.08), (bx + bw * 0.03, by - h * 0.08)],
               s.vgrad("#d9467a", by - h * 0.08, h * 0.08), sw=1.5)
    s.box(bx, by, bw, bh, VELVET)
    s.rect(bx, by + bh * 0.05, bw, bh * 0.12, BRASS, sw=1)
    for cx in (bx, bx + bw):
        s.circle(cx, by + bh, min(w, h) * 0.05, BRASS, sw=1)
    # the clasp, a little brass heart
    cx, cy, r = x + w / 2, by + bh * 0.42, min(w, h) * 0.07
    s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        num(cx), num(cy + r), num(cx - r * 1.6), num(cy - r * 0.2), num(cx - r * 0.6), num(cy - r * 1.4), num(cx),
        num(cy - r * 0.5), num(cx + r * 0.6), num(cy - r * 1.4), num(cx + r * 1.6), num(cy - r * 0.2), num(cx),
        num(cy + r)), BRASS, sw=1)


# --- the lamp panel on the wall ----------------------------------------------------------------
PANEL = "#4b5a63"


def bulb(s, cx, cy, r, lit):
    if lit:
        s.circle(cx, cy, r * 1.9, s.rad("#fff7a0", "#ffe066", cx, cy, r * 1.9, 0.7, 0.0), sw=0)
        s.circle(cx, cy, r, s.rad("#ffffff", "#ffd23f", cx - r * 0.3, cy - r * 0.3, r * 1.3), sw=1.5)
    else:
        s.circle(cx, cy, r, s.rad("#5a6266", "#1d2226", cx - r * 0.3, cy - r * 0.3, r * 1.3), sw=1.5)
        s.circle(cx - r * 0.35, cy - r * 0.35, r * 0.25, "#ffffff", sw=0, opacity=0.3)


def lamp_panel(s, x, y, w, h, state):
    """state: closed (three dark lamps, the cover shut), opening, open (lamps lit, the cover open)."""
    s.rect(x + w * 0.04, y + h * 0.06, w * 0.94, h * 0.92, "#000000", sw=0, opacity=0.25, rx=4)
    s.box(x + w * 0.02, y + h * 0.02, w * 0.94, h * 0.9, PANEL, rx=4)
    for sx in (0.08, 0.9):
        for sy in (0.1, 0.82):
            screw(s, x + w * sx, y + h * sy, max(1.5, min(w, h) * 0.03))
    lit = state != "closed"
    r = min(w * 0.09, h * 0.14)
    for i in range(3):
        bulb(s, x + w * (0.27 + 0.22 * i), y + h * 0.26, r, lit)
    cx, cy, cw, ch = x + w * 0.18, y + h * 0.48, w * 0.6, h * 0.38
    s.rect(cx, cy, cw, ch, "#1b1410", sw=1.5, rx=2)
    if state == "closed":
        s.box(cx, cy, cw, ch, light(PANEL, 0.1), sw=1.5, rx=2)
        for i in range(3):
            s.line(cx + cw * 0.15, cy + ch * (0.3 + 0.2 * i), cx + cw * 0.85, cy + ch * (0.3 + 0.2 * i), sw=1,
                   stroke=dark(PANEL, 0.4))
    else:
        swing = 0.5 if state == "opening" else 1.0
        s.poly([(cx, cy), (cx - cw * 0.25 * swing, cy - ch * 0.1), (cx - cw * 0.25 * swing, cy + ch * 1.1),
                (cx, cy + ch)], s.vgrad(light(PANEL, 0.1), cy, ch), sw=1.5)


# --- the glass cabinet -------------------------------------------------------------------------
def glass_cabinet(s, x, y, w, h, state, inside=None):
    """state: closed, opening (the glass door ajar), open (the door swung wide); inside draws what
    stands behind the glass."""
    s.shadow(x + w / 2, y + h * 0.97, w * 0.5, h * 0.03)
    s.box(x + w * 0.04, y + h * 0.02, w * 0.92, h * 0.94, WOOD_D, diag=True)
    s.rect(x + w * 0.0, y, w, h * 0.05, s.vgrad(WOOD, y, h * 0.05), sw=1.5)
    gx, gy, gw, gh = x + w * 0.12, y + h * 0.08, w * 0.76, h * 0.74
    s.rect(gx, gy, gw, gh, s.lin("#2f3b3a", "#1d2624", gx, gy, gx, gy + gh), sw=1.5)
    for f in (0.5,):
        s.rect(gx + 2, gy + gh * f, gw - 4, max(2, h * 0.015), s.vgrad(WOOD_L, gy + gh * f, 3), sw=1)
    s.rect(x + w * 0.12, y + h * 0.85, w * 0.76, h * 0.08, s.vgrad(WOOD, y + h * 0.85, h * 0.08), sw=1.5)
    s.rect(x + w * 0.44, y + h * 0.88, w * 0.12, h * 0.02, BRASS, sw=1)
    if inside:
        inside()
    if state == "closed":
        s.rect(gx, gy, gw, gh, GLASS, sw=2, stroke=dark(WOOD, 0.2), opacity=0.22)
        s.poly([(gx + gw * 0.1, gy + gh * 0.05), (gx + gw * 0.3, gy + gh * 0.05), (gx + gw * 0.05, gy + gh * 0.4),
                (gx + gw * 0.05, gy + gh * 0.2)], "#ffffff", sw=0, opacity=0.25)
        s.poly([(gx + gw * 0.9, gy + gh * 0.5), (gx + gw * 0.95, gy + gh * 0.45), (gx + gw * 0.95, gy + gh * 0.7),
                (gx + gw * 0.6, gy + gh * 0.98), (gx + gw * 0.5, gy + gh * 0.98)], "#ffffff", sw=0, opacity=0.15)
        s.rect(gx + gw * 0.88, gy + gh * 0.45, gw * 0.06, gh * 0.1, BRASS, sw=1)
        s.rect(gx, gy, gw, gh, None, sw=3, stroke=dark(WOOD, 0.1))
    else:
        swing = 0.45 if state == "opening" else 0.9
        dw = gw * (1 - swing)
        px = gx + gw
        s.poly([(px, gy), (px + dw * 0.5, gy - gh * 0.04), (px + dw * 0.5, gy + gh * 1.04), (px, gy + gh)],
               GLASS, sw=2, stroke=dark(WOOD, 0.1), opacity=0.5)
        s.poly([(px, gy), (px + dw * 0.5, gy - gh * 0.04), (px + dw * 0.5, gy + gh * 1.04), (px, gy + gh)],
               None, sw=3, stroke=dark(WOOD, 0.1))


# --- the cupboard in the desk ------------------------------------------------------------------
def cupboard(s, x, y, w, h, state, shelf_at=0.6):
    """state: nohandle (two screw holes), handle, opening, open (the door swung open, a shelf inside)."""
    if state in ("opening", "open"):
        swing = 0.5 if state == "opening" else 1.0
        s.rect(x + w * 0.04, y + h * 0.04, w * 0.92, h * 0.92, s.lin("#120b06", "#3a2818", x, y, x, y + h), sw=2)
        s.rect(x + w * 0.06, y + h * shelf_at, w * 0.88, h * 0.05, s.vgrad(WOOD_L, y + h * shelf_at, h * 0.05), sw=1)
        dw = w * 0.88 * (1 - 0.75 * swing)
        s.poly([(x + w * 0.04, y + h * 0.04), (x + w * 0.04 + dw, y - h * 0.02 * swing),
                (x + w * 0.04 + dw, y + h * (0.96 + 0.06 * swing)), (x + w * 0.04, y + h * 0.96)],
               s.lin(light(WOOD, 0.2), dark(WOOD, 0.2), x, y, x + dw, y), sw=2)
        s.rect(x + w * 0.04 + dw * 0.6, y + h * 0.45, max(2, dw * 0.12), h * 0.14, BRASS, sw=1, rx=2)
        return
    s.box(x + w * 0.04, y + h * 0.04, w * 0.92, h * 0.92, WOOD, rx=2)
    s.rect(x + w * 0.14, y + h * 0.14, w * 0.72, h * 0.72, s.dgrad(WOOD, x, y, w, h, 0.05, 0.35), sw=1.5)
    s.shine(x + w * 0.16, y + h * 0.16, w * 0.66, h * 0.03, 0.2)
    hx, hy = x + w * 0.76, y + h * 0.5
    if state == "nohandle":
        for d in (-0.12, 0.12):
            s.circle(hx, hy + h * d, max(1.5, min(w, h) * 0.03), HOLE, sw=0)
        s.rect(hx - w * 0.03, hy - h * 0.17, w * 0.06, h * 0.34, None, sw=1, stroke=light(WOOD, 0.3), opacity=0.5,
               rx=2)
    else:
        s.path("M%s %s h%s v%s h%s" % (num(hx - w * 0.02), num(hy - h * 0.14), num(w * 0.05), num(h * 0.28),
                                       num(-w * 0.05)), None, sw=max(3, w / 25), stroke=BRASS)
        s.path("M%s %s h%s v%s h%s" % (num(hx - w * 0.02), num(hy - h * 0.14), num(w * 0.05), num(h * 0.28),
                                       num(-w * 0.05)), None, sw=1, stroke=INK)


# --- the wheel box -----------------------------------------------------------------------------
BOXGREEN = "#3f7a4a"


def wheel(s, cx, cy, r, angle):
    s.circle(cx, cy, r, None, sw=max(3, r / 4), stroke=dark(BRASS, 0.1))
    s.circle(cx, cy, r, None, sw=1.5)
    s.circle(cx, cy, r * 0.72, None, sw=1)
    for k in range(6):
        a = math.radians(angle + k * 60)
        s.line(cx, cy, cx + math.cos(a) * r * 0.9, cy + math.sin(a) * r * 0.9, sw=max(1.5, r / 8), stroke=BRASS)
    s.circle(cx, cy, r * 0.22, s.dgrad(BRASS, cx - r * 0.2, cy - r * 0.2, r * 0.4, r * 0.4), sw=1.5)
    a = math.radians(angle - 30)
    s.circle(cx + math.cos(a) * r, cy + math.sin(a) * r, max(2, r * 0.16), "#e07a2f", sw=1.5)


def wheel_box(s, x, y, w, h, state, angle=0):
    """state: closed, wheel (fitted on its side), turning (the lid lifting as it turns), open."""
    s.shadow(x + w / 2, y + h * 0.93, w * 0.5, h * 0.07)
    bx, by, bw, bh = x + w * 0.04, y + h * 0.34, w * 0.72, h * 0.56
    lift = {"closed": 0, "wheel": 0, "turning": 0.12, "open": 0.3}[state]
    if lift:
        s.poly([(bx + bw * 0.05, by - h * 0.05), (bx + bw * 0.95, by - h * 0.05), (bx + bw * 0.95, by - h * 0.05),
                (bx + bw * 0.05, by - h * 0.05)], None, sw=1)
        s.rect(bx + bw * 0.04, by - h * 0.03, bw * 0.92, h * 0.06, "#fff2b0", sw=1, opacity=0.8)
    s.box(bx, by, bw, bh, BOXGREEN)
    s.poly([(bx - w * 0.02, by - h * (0.02 + lift)), (bx + bw + w * 0.02, by - h * (0.02 + lift * 0.3)),
            (bx + bw + w * 0.02, by + h * (0.08 - lift * 0.3)), (bx - w * 0.02, by + h * (0.08 - lift))],
           s.vgrad(light(BOXGREEN, 0.15), by - h * 0.1, h * 0.2), sw=2)
    for f in (0.25, 0.75):
        screw(s, bx + bw * f, by + bh * 0.6, max(1.5, min(w, h) * 0.03))
    keyhole(s, bx + bw * 0.5, by + bh * 0.42, min(w, h) * 0.05, STEEL)
    # the mount on its side: a square axle, and the wheel once it is fitted
    mx, my = bx + bw + w * 0.04, by + bh * 0.45
    s.rect(mx - w * 0.03, my - h * 0.1, w * 0.1, h * 0.2, STEEL_D, sw=1.5)
    s.rect(mx, my - h * 0.03, w * 0.05, h * 0.06, dark(STEEL, 0.5), sw=1)
    if state != "closed":
        wheel(s, mx + w * 0.06, my, min(w * 0.17, h * 0.26), angle)


# --- the small safe in the wall ----------------------------------------------------------------
def shaped_slot(s, cx, cy, r, fill=HOLE):
    """The safe's odd slot: a cross whose top arm ends in a point, the shape that opens it."""
    pts = [(-0.22, -0.8), (0, -1), (0.22, -0.8), (0.22, -0.25), (0.72, -0.25), (0.72, 0.2), (0.22, 0.2), (0.22, 0.86),
           (-0.22, 0.86), (-0.22, 0.2), (-0.72, 0.2), (-0.72, -0.25), (-0.22, -0.25)]
    s.poly([(cx + a * r, cy + b * r) for a, b in pts], fill, sw=1.5)


def small_safe(s, x, y, w, h, state, slot_at=0.5):
    """state: slot (shut, the shaped slot in its door), opening, open (door swung, the inside seen)."""
    s.rect(x + w * 0.02, y + h * 0.02, w * 0.96, h * 0.96, s.lin(dark(WALL, 0.45), dark(WALL, 0.2), x, y, x, y + h),
           sw=2)
    fx, fy, fw, fh = x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.84
    if state == "slot":
        s.box(fx, fy, fw, fh, STEEL, rx=3, diag=True)
        s.rect(fx + fw * 0.08, fy + fh * 0.1, fw * 0.84, fh * 0.8, None, sw=1, stroke=dark(STEEL, 0.35))
        shaped_slot(s, fx + fw * 0.5, fy + fh * slot_at, min(fw, fh) * 0.34)
        for sy in (0.2, 0.8):
            s.rect(fx - w * 0.03, fy + fh * sy - h * 0.05, w * 0.05, h * 0.1, STEEL_D, sw=1)
        s.shine(fx + fw * 0.1, fy + fh * 0.06, fw * 0.5, fh * 0.04, 0.3)
        return
    s.rect(fx, fy, fw, fh, s.lin("#0b0b0c", "#33383b", fx, fy, fx, fy + fh), sw=1.5)
    s.rect(fx + fw * 0.05, fy + fh * 0.66, fw * 0.9, fh * 0.05, STEEL_D, sw=1)
    dw = fw * (0.6 if state == "opening" else 0.3)
    s.poly([(fx, fy), (fx - dw, fy - fh * 0.06), (fx - dw, fy + fh * 1.06), (fx, fy + fh)],
           s.lin(dark(STEEL, 0.1), light(STEEL, 0.2), fx - dw, fy, fx, fy), sw=2)


# --- the high shelf ----------------------------------------------------------------------------
def shelf(s, x, y, w, h, big=False):
    """A plank on two brackets high on the wall, with books and a little vase on it."""
    py = y + h * 0.7
    for bx in (0.16, 0.84):
        s.poly([(x + w * bx - w * 0.03, py), (x + w * bx + w * 0.03, py), (x + w * bx + w * 0.03, py + h * 0.28),
                (x + w * bx - w * 0.03, py + h * 0.1)], s.vgrad(BRASS, py, h * 0.3), sw=1.5)
    books = [(0.06, 0.5, "#7b2d26"), (0.13, 0.58, "#2f5d7c"), (0.2, 0.46, "#c9a227"), (0.27, 0.54, "#4b6b3a"),
             (0.34, 0.44, "#6d4b8d")]
    for bx, bh, c in books:
        s.rect(x + w * bx, py - h * bh, w * 0.065, h * bh, s.vgrad(c, py - h * bh, h * bh), sw=1.5)
        s.line(x + w * bx + 1, py - h * bh * 0.8, x + w * (bx + 0.065) - 1, py - h * bh * 0.8, sw=1, stroke=PAPER,
               opacity=0.6)
    s.poly([(x + w * 0.42, py), (x + w * 0.47, py - h * 0.42), (x + w * 0.53, py - h * 0.42), (x + w * 0.48, py)],
           s.vgrad("#a0522d", py - h * 0.42, h * 0.42), sw=1.5)
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        num(x + w * 0.8), num(py), num(x + w * 0.76), num(py - h * 0.3), num(x + w * 0.84), num(py - h * 0.4),
        num(x + w * 0.92), num(py - h * 0.3), num(x + w * 0.88), num(py)), s.dgrad("#3a8f8a", x + w * 0.76, py - h * 0.4,
                                                                                    w * 0.16, h * 0.4), sw=1.5)
    if big:
        s.shine(x + w * 0.79, py - h * 0.3, w * 0.015, h * 0.2, 0.3)
    s.rect(x, py, w, h * 0.1, s.vgrad(WOOD_L, py, h * 0.1), sw=2, rx=1)
    s.shadow(x + w / 2, py + h * 0.16, w * 0.46, h * 0.04, 0.25)


# --- the ladder and the stick --------------------------------------------------------------------
LADDER = "#c89b63"


def ladder_lying(s, x, y, w, h):
    """Lying on the floor, seen from the front and above: two rails and the rungs between them."""
    s.shadow(x + w / 2, y + h * 0.82, w * 0.5, h * 0.16)
    s.poly([(x + w * 0.03, y + h * 0.3), (x + w * 0.97, y + h * 0.18), (x + w * 0.99, y + h * 0.3),
            (x + w * 0.05, y + h * 0.44)], s.vgrad(LADDER, y, h * 0.4), sw=1.5)
    for i in range(7):
        f = 0.08 + i * 0.14
        s.poly([(x + w * f, y + h * (0.42 - f * 0.12)), (x + w * (f + 0.03), y + h * (0.4 - f * 0.12)),
                (x + w * (f + 0.05), y + h * (0.78 - f * 0.12)), (x + w * (f + 0.02), y + h * (0.8 - f * 0.12))],
               s.vgrad(dark(LADDER, 0.1), y, h), sw=1.5)
    s.poly([(x + w * 0.01, y + h * 0.74), (x + w * 0.95, y + h * 0.62), (x + w * 0.97, y + h * 0.76),
            (x + w * 0.03, y + h * 0.9)], s.vgrad(LADDER, y + h * 0.6, h * 0.3), sw=1.5)
    s.shine(x + w * 0.1, y + h * 0.3, w * 0.8, h * 0.03, 0.25)


def ladder_standing(s, x, y, w, h, lean=1.0):
    """Leaning against the wall: rails from the floor (bottom) up to the top, rungs across."""
    top_l, top_r = x + w * (0.5 - 0.22 * lean), x + w * (0.5 + 0.22 * lean) - w * 0.1 * (1 - lean)
    foot_l, foot_r = x + w * 0.12, x + w * 0.88
    ty = y + h * (0.02 + 0.4 * (1 - lean))
    s.shadow(x + w / 2, y + h * 0.98, w * 0.45, h * 0.025)
    n = 7
    for i in range(1, n):
        f = i / n
        yy = ty + (y + h * 0.97 - ty) * f
        lx, rx = top_l + (foot_l - top_l) * f, top_r + (foot_r - top_r) * f
        s.line(lx, yy, rx, yy, sw=4, stroke=dark(LADDER, 0.15))
        s.line(lx, yy, rx, yy, sw=1, stroke=INK, opacity=0.6)
    for (tx, fx) in ((top_l, foot_l), (top_r, foot_r)):
        s.poly([(tx - 3, ty), (tx + 3, ty), (fx + 4, y + h * 0.98), (fx - 4, y + h * 0.98)],
               s.lin(light(LADDER, 0.2), dark(LADDER, 0.2), tx, ty, fx, y + h), sw=1.5)


def stick(s, x, y, w, h):
    s.shadow(x + w / 2, y + h * 0.72, w * 0.46, h * 0.14)
    s.poly([(x + w * 0.04, y + h * 0.5), (x + w * 0.95, y + h * 0.3), (x + w * 0.97, y + h * 0.44),
            (x + w * 0.06, y + h * 0.64)], s.lin("#b07a4f", "#6b4226", 0, y + h * 0.3, 0, y + h * 0.64), sw=2)
    s.line(x + w * 0.5, y + h * 0.42, x + w * 0.58, y + h * 0.26, sw=2.5, stroke="#8a5a3a")
    s.line(x + w * 0.5, y + h * 0.42, x + w * 0.58, y + h * 0.26, sw=1, stroke=INK)
    s.ellipse(x + w * 0.965, y + h * 0.37, w * 0.012, h * 0.07, "#d9b98c", sw=1)
    s.shine(x + w * 0.1, y + h * 0.46, w * 0.8, h * 0.03, 0.3)


# --- the wheel mount in the open wheel box --------------------------------------------------------
def mount(s, x, y, w, h, state, angle=0):
    """state: empty, wheel, turning, turned."""
    s.box(x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.84, STEEL_D, rx=6, diag=True)
    for sx in (0.15, 0.85):
        for sy in (0.17, 0.83):
            screw(s, x + w * sx, y + h * sy, min(w, h) * 0.04)
    cx, cy = x + w / 2, y + h / 2
    s.circle(cx, cy, min(w, h) * 0.16, dark(STEEL, 0.5), sw=1.5)
    s.rect(cx - min(w, h) * 0.06, cy - min(w, h) * 0.06, min(w, h) * 0.12, min(w, h) * 0.12, STEEL, sw=1.5)
    if state == "empty":
        return
    r = min(w, h) * 0.42
    if state == "turning":
        s.path("M%s %s A%s %s 0 0 1 %s %s" % (num(cx - r * 1.05), num(cy - r * 0.35), num(r * 1.1), num(r * 1.1),
                                              num(cx + r * 0.35), num(cy - r * 1.05)), None, sw=2.5,
               stroke="#ffe082")
    wheel(s, cx, cy, r, angle)


# --- the small things seen lying in the room's containers ---------------------------------------
# In the room a found thing is drawn into its container's look (the look changes to the emptied one
# once it is taken); in the close-ups the item itself lies there, drawn by the items' pictures.
def small_item(s, kind, cx, cy, r):
    if kind == "gum":
        for d in (-0.5, 0.1):
            s.rect(cx - r, cy + d * r, 2 * r, r * 0.5, "#f08aa8", sw=1, rx=r * 0.2)
    elif kind == "magnet":
        s.path("M%s %s V%s A%s %s 0 0 0 %s %s V%s" % (num(cx - r * 0.6), num(cy - r * 0.8), num(cy), num(r * 0.6),
                                                      num(r * 0.6), num(cx + r * 0.6), num(cy), num(cy - r * 0.8)),
               None, sw=max(3, r * 0.5), stroke="#d9342b")
        for sx in (-0.6, 0.6):
            s.rect(cx + sx * r - r * 0.25, cy - r * 1.0, r * 0.5, r * 0.35, "#c8ced2", sw=1)
    elif kind == "lens":
        s.line(cx + r * 0.4, cy + r * 0.4, cx + r * 1.1, cy + r * 1.0, sw=max(2.5, r * 0.35), stroke=WOOD_D)
        s.circle(cx - r * 0.1, cy - r * 0.1, r * 0.7, "#cfe8f2", sw=1.5, stroke=BRASS)
    elif kind == "heart":
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            num(cx), num(cy + r), num(cx - r * 1.6), num(cy - r * 0.2), num(cx - r * 0.6), num(cy - r * 1.4), num(cx),
            num(cy - r * 0.5), num(cx + r * 0.6), num(cy - r * 1.4), num(cx + r * 1.6), num(cy - r * 0.2), num(cx),
            num(cy + r)), "#e0394f", sw=1)
    elif kind == "scissors":
        s.line(cx - r * 0.2, cy + r * 0.2, cx + r * 1.1, cy - r * 0.9, sw=max(2, r * 0.3), stroke="#c8ced2")
        s.circle(cx - r * 0.5, cy + r * 0.5, r * 0.4, None, sw=max(2, r * 0.25), stroke="#d9342b")
    elif kind == "key":
        s.circle(cx - r * 0.6, cy, r * 0.45, None, sw=max(2, r * 0.3), stroke=BRASS)
        s.line(cx - r * 0.15, cy, cx + r * 1.1, cy, sw=max(2, r * 0.3), stroke=BRASS)
        s.line(cx + r * 0.8, cy, cx + r * 0.8, cy + r * 0.4, sw=max(2, r * 0.25), stroke=BRASS)
    elif kind == "wire":
        s.path("M%s %s c%s %s %s %s %s %s s%s %s %s %s" % (
            num(cx - r), num(cy), num(r * 0.3), num(-r), num(r * 0.8), num(-r), num(r), num(0), num(r * 0.7), num(r),
            num(r), num(0)), None, sw=max(2, r * 0.3), stroke="#d9342b")
    elif kind == "shovel":
        s.line(cx + r * 0.2, cy - r * 0.1, cx + r * 0.9, cy - r * 1.2, sw=max(2, r * 0.2), stroke=WOOD)
        s.poly([(cx - r * 0.1, cy - r * 0.3), (cx + r * 0.45, cy + r * 0.1), (cx - r * 0.2, cy + r * 0.9),
                (cx - r * 0.7, cy + r * 0.6)], s.vgrad(STEEL, cy - r * 0.3, r * 1.2), sw=1.5)
