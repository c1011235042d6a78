"""Writes the items that lie in the lounge's, the workshop's, the greenhouse's and the hall's things (a screwdriver in the planter,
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
    # The lounge's and the workshop's, named by the item and the shape's size.
    "lounge/lying_balloon_66x24": ("balloon", 66, 24),
    "lounge/lying_balloon_70x48": ("balloon", 70, 48),
    "lounge/lying_battery_66x24": ("battery", 66, 24),
    "lounge/lying_battery_70x48": ("battery", 70, 48),
    "lounge/lying_blue_piece_56x34": ("blue_piece", 56, 34),
    "lounge/lying_blue_piece_80x48": ("blue_piece", 80, 48),
    "lounge/lying_coin1_70x48": ("coin1", 70, 48),
    "lounge/lying_flower1_70x48": ("flower1", 70, 48),
    "lounge/lying_net_70x48": ("net", 70, 48),
    "lounge/lying_pad_70x48": ("pad", 70, 48),
    "lounge/lying_paper_54x24": ("paper", 54, 24),
    "lounge/lying_paper_70x48": ("paper", 70, 48),
    "lounge/lying_pen_70x48": ("pen", 70, 48),
    "lounge/lying_power_band_58x34": ("power_band", 58, 34),
    "lounge/lying_power_band_80x48": ("power_band", 80, 48),
    "lounge/lying_remote_60x24": ("remote", 60, 24),
    "lounge/lying_remote_80x48": ("remote", 80, 48),
    "lounge/lying_yellow_piece_56x34": ("yellow_piece", 56, 34),
    "lounge/lying_yellow_piece_80x48": ("yellow_piece", 80, 48),
    "workshop/lying_chain_80x22": ("chain", 80, 22),
    "workshop/lying_chain_90x48": ("chain", 90, 48),
    "workshop/lying_coin2_80x22": ("coin2", 80, 22),
    "workshop/lying_coin2_90x48": ("coin2", 90, 48),
    "workshop/lying_flower2_80x22": ("flower2", 80, 22),
    "workshop/lying_flower2_90x48": ("flower2", 90, 48),
    "workshop/lying_green_piece_100x22": ("green_piece", 100, 22),
    "workshop/lying_green_piece_90x48": ("green_piece", 90, 48),
    "workshop/lying_money_box_key_120x22": ("money_box_key", 120, 22),
    "workshop/lying_money_box_key_90x48": ("money_box_key", 90, 48),
    "workshop/lying_pump_handle_90x48": ("pump_handle", 90, 48),
    "workshop/lying_rectangle_80x22": ("rectangle", 80, 22),
    "workshop/lying_rectangle_90x48": ("rectangle", 90, 48),
    "workshop/lying_spanner_80x22": ("spanner", 80, 22),
    "workshop/lying_spanner_90x48": ("spanner", 90, 48),
    "workshop/lying_spray_80x22": ("spray", 80, 22),
    "workshop/lying_spray_90x48": ("spray", 90, 48),
    "workshop/lying_wheel_80x22": ("wheel", 80, 22),
    "workshop/lying_wheel_90x48": ("wheel", 90, 48),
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
