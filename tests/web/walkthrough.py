"""The whole game inside Chromium: the page runs tests/scenarios/walkthrough.txt (?script=) on the
virtual clock and reports its result; it must pass every line and stand on the end screen."""
import sys

from game_page import Browser, DevToolsError, open_game, run


def test(url, log):
    with Browser(log=log, timeout=120) as browser:
        game = open_game(browser, url, query="?script=walkthrough.txt")
        result = game.page.wait_for("escapePage.script")
        if not result["ok"]:
            raise DevToolsError(f"walkthrough.txt: {result['message']}")
        game.drive("expect root.label finalpages")  # the end screen, asked of the game afterwards
    return "tests/scenarios/walkthrough.txt passed in the page and reached the end screen"


if __name__ == "__main__":
    sys.exit(run(test))
