"""The page is heard from the first touch on: before it the game opens no sound device (a browser
would refuse it one); the first tap opens it within the gesture, and the browser's audio context
then runs."""
import sys

from game_page import Browser, expect, open_game, run

CONTEXT = "(Module.SDL2 && Module.SDL2.audioContext) ? Module.SDL2.audioContext.state : 'none'"


def test(url, log):
    with Browser(log=log) as browser:
        game = open_game(browser, url)
        game.drive("wait 17000")
        expect("sound before any touch", game.page.evaluate("!!escapePage.soundStarted"), False)
        expect("audio context before any touch", game.page.evaluate(CONTEXT), "none")
        game.tap("stage.ad_interstitial.close")
        expect("sound after the first touch", game.page.evaluate("!!escapePage.soundStarted"), True)
        game.page.evaluate("new Promise(done => setTimeout(done, 200))")
        expect("audio context after the first touch", game.page.evaluate(CONTEXT), "running")
        game.tap("play_btn")
        game.tap("next_btns")
        expect("the first room", game.state()["shell"]["once"], True)
    return "no sound device before the first touch; the first tap started the browser's audio"


if __name__ == "__main__":
    sys.exit(run(test))
