"""A browser that keeps no storage for the page (IndexedDB missing, as in some private modes): the
game says on its title, in its own words, that progress cannot be kept, and plays on into its first
room."""
import sys

from game_page import Browser, DevToolsError, Game, run

NOTE = "Progress cannot be kept on this device: the game plays on, but starts anew next time."


def test(url, log):
    with Browser(log=log) as browser:
        game = Game(browser.open(url + "index.html?nofullscreen",
                                 before="Object.defineProperty(window, 'indexedDB', {value: undefined});"))
        game.drive("wait 17000")
        if game.place("stage.ad_interstitial.close"):
            game.tap("stage.ad_interstitial.close")
        game.drive(f"expect text save_note_txt {NOTE}")
        if game.page.evaluate("!!document.getElementById('storage-note')"):
            raise DevToolsError("the page also put its own note over the game")
        game.tap("play_btn")
        game.tap("next_btns")
        if not game.place("dor1.dor.m3"):
            raise DevToolsError("the first room is not shown")
    return "without IndexedDB the title said progress cannot be kept, and the game played on"


if __name__ == "__main__":
    sys.exit(run(test))
