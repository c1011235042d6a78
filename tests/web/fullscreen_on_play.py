"""The first tap on Play asks for fullscreen, and no tap before it does (the close of the ad shown
over the title is one)."""
import sys

from game_page import Browser, expect, open_game, run


def test(url, log):
    with Browser(log=log) as browser:
        game = open_game(browser, url, query="")
        game.drive("wait 17000")
        game.tap("stage.ad_interstitial.close")
        expect("fullscreen asked before Play", game.page.evaluate("!!escapePage.fullscreenAsked"), False)
        game.tap("play_btn")
        expect("fullscreen asked on Play", game.page.evaluate("!!escapePage.fullscreenAsked"), True)
    return "fullscreen was asked for by the tap on Play, not by the tap before it"


if __name__ == "__main__":
    sys.exit(run(test))
