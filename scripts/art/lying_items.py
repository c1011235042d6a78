"""Writes the items that lie in the greenhouse's and the hall's things (a screwdriver in the planter,
the book in the drawer) as pictures of the shape they lie in: each is the item's own drawing
(assets/svg/items/NAME.svg, 80 x 80) set in the middle of that shape with a soft shadow under it, so
an item looks the same where it lies, in the bar and on its examine page. Run it after the item
drawings change: python3 scripts/art/lying_items.py"""
import os
import re
import sys

from rooms45_kit import ROOT, write

# picture key -> (item drawing, width, height of the shape it fills)
LYING = {
    "greenhouse/lying_screwdriver_small": ("screwdriver", 90, 20),
    "greenhouse/lying_screwdriver": ("screwdriver", 100, 48),
    "greenhouse/lying_spray_small": ("spray1", 60, 20),
    "greenhouse/lying_spray": ("spray1", 70, 48),
    "greenhouse/lying_battery_small": ("battery", 60, 20),
    "greenhouse/lying_battery": ("battery", 70, 48),
    "greenhouse/lying_clue_small": ("clue", 56, 26),
    "greenhouse/lying_clue": ("clue", 90, 48),
    "greenhouse/lying_mobile_small": ("mobile_phone", 60, 36),
    "greenhouse/lying_mobile": ("mobile_phone", 90, 48),
    "greenhouse/lying_handle": ("cupboard_handle", 100, 48),
    "greenhouse/lying_sheet": ("sheet1", 70, 48),
    "greenhouse/lying_scissors_half": ("scissors_half2", 70, 48),
    "greenhouse/lying_coin": ("coin3", 70, 48),
    "hall/lying_book_small": ("book", 64, 22),
    "hall/lying_book": ("book", 70, 48),
    "hall/lying_lighter_small": ("lighter", 64, 22),
    "hall/lying_lighter": ("lighter", 70, 48),
    "hall/lying_wire_small": ("wire1", 64, 22),
    "hall/lying_wire": ("wire1", 70, 48),
    "hall/lying_candle_small": ("candle", 64, 22),
    "hall/lying_candle": ("candle", 70, 48),
    "hall/lying_diamond_small": ("diamond", 76, 22),
    "hall/lying_diamond": ("diamond", 70, 48),
    "hall/lying_star": ("star", 70, 48),
}


def item_body(name):
    """The item drawing's defs and shapes, its gradient names made its own."""
    with open(os.path.join(ROOT, "items", name + ".svg")) as f:
        text = f.read()
    text = re.sub(r'id="([^"]+)"', r'id="%s_\1"' % name, text)
    text = re.sub(r'url\(#([^)]+)\)', r'url(#%s_\1)' % name, text)
    inner = re.sub(r"^.*?<svg[^>]*>", "", text, flags=re.S).replace("</svg>", "")
    return inner


def lying(s, name, w, h):
    side = min(min(w, h) * 1.1, w)
    s.shadow(w / 2 + 2, h - side * 0.1, side * 0.42, side * 0.08, 0.3)
    s.body.append('<g transform="translate(%s %s) scale(%s)">%s</g>'
                  % (round((w - side) / 2, 1), round((h - side) / 2, 1), round(side / 80, 4), item_body(name)))


def main():
    for key, (name, w, h) in LYING.items():
        write(key, w, h, lying, name, w, h)
    print("wrote %d pictures" % len(LYING), file=sys.stderr)


if __name__ == "__main__":
    main()
