"""The first room played by touch on a phone: a tap opens the gum box's close-up, a tap takes the
gum, the ladder is taken from the room and dragged with a finger from the bar onto the box; the
state dump says what was taken and where the ladder went."""
import sys

from game_page import Browser, expect, open_game, run


def test(url, log):
    with Browser(log=log) as browser:
        game = open_game(browser, url)
        game.to_first_room()
        game.tap("dor1.dor.m3")                      # the gum box's close-up
        game.tap("dor1.dor.m3.@_12wSymbol13_81.cc")  # its lid
        game.drive("wait 50")                        # the lid's last frame
        game.tap("dor1.dor.m3.@_12wSymbol13_81.gum")
        state = game.state()
        expect("gum taken", state["MyVar"]["gum_taken"], True)
        expect("held", state["shell"]["array"], [61])
        game.tap("dor1.Down_btn")
        game.tap("dor1.dor.ladder")
        game.tap("dor1.dor.stick")
        expect("held", game.state()["shell"]["array"], [33, 62, 61])
        game.drag("pannals.content.md62", "dor1.dor.box.hit")
        state = game.state()
        expect("ladder in place", state["MyVar"]["ladder_hit"], True)
        expect("held", state["shell"]["array"], [33, 61])
    return "gum taken by taps in its close-up, the ladder dragged by a finger onto the box"


if __name__ == "__main__":
    sys.exit(run(test))
