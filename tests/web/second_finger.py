"""A second finger is ignored while the first is down: in the first room, one finger down on the
stick, a second down on the ladder, the first lifted (the stick is taken), then the second lifted
(the ladder stays where it lies). Then a finger alone still takes the ladder."""
import sys

from game_page import Browser, expect, open_game, run


def test(url, log):
    with Browser(log=log) as browser:
        game = open_game(browser, url)
        game.to_first_room()
        stick, ladder = game.at("dor1.dor.stick"), game.at("dor1.dor.ladder")
        page = game.page
        page.touch("touchStart", {0: stick})
        page.touch("touchStart", {0: stick, 1: ladder})
        page.touch("touchMove", {0: stick, 1: (ladder[0] + 4, ladder[1] + 4)})
        page.touch("touchEnd", {0: stick})  # the first finger lifted (the points listed are lifted)
        game.drive("idle")
        expect("held after the first finger", game.state()["shell"]["array"], [33])
        page.touch("touchEnd", {1: (ladder[0] + 4, ladder[1] + 4)})  # the second one lifted
        game.drive("idle")
        expect("held after the second finger", game.state()["shell"]["array"], [33])
        game.tap("dor1.dor.ladder")
        expect("held after a tap of its own", game.state()["shell"]["array"], [62, 33])
    return "a second finger down while the first was down did nothing, on its way down or up"


if __name__ == "__main__":
    sys.exit(run(test))
