"""The game's page in the browser tests: built in build/web/page/ with the driver scripts packed
(scripts/web-build.sh -DESCAPE_WEB_SCRIPTS=ON), served from 127.0.0.1 and opened on a phone viewport
with touch. A test aims at the game's objects by their driver paths (escapePage.place gives where one
is shown, in CSS pixels) and plays them with touch events only; it moves the game's clock on with
escapePage.drive (a driver line: "idle", "wait 17000") rather than waiting, and reads the game's state dump through escapePage.state.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser, DevToolsError, serve  # noqa: E402,F401

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PAGE = os.path.join(ROOT, "build", "web", "page")
LOGS = os.path.join(ROOT, "build", "web", "logs")


class Game:
    """One tab of the game, started and drawn."""

    def __init__(self, page, query="?nofullscreen"):
        self.page = page
        page.wait_for("window.escapePage && (escapePage.ready || escapePage.script)")

    def state(self):
        return self.page.evaluate("escapePage.state()")

    def place(self, path):
        return self.page.evaluate(f"escapePage.place({path!r})")

    def at(self, path):
        where = self.place(path)
        if not where:
            raise DevToolsError(f"'{path}' is not shown")
        return where["x"], where["y"]

    def drive(self, line):
        """A line of the driver's language, once the game has read the input sent before (the page
        reads SDL's events at its next display frame: two frames on, they are read)."""
        self.page.evaluate("new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))")
        error = self.page.evaluate(f"escapePage.drive({line!r})")
        if error:
            raise DevToolsError(f"{line}: {error}")

    def tap(self, path):
        """A finger's tap on the object, then the game left to finish what it started."""
        self.page.tap(*self.at(path))
        self.drive("idle")

    def drag(self, path, onto):
        self.page.drag([self.at(path), self.at(onto)])
        self.drive("idle")

    def to_first_room(self):
        """From the splash through the title and the instructions into the first room."""
        self.drive("wait 17000")
        if self.place("stage.ad_interstitial.close"):
            self.tap("stage.ad_interstitial.close")
        self.tap("play_btn")
        self.tap("next_btns")


def open_game(browser, url, query="?nofullscreen", **metrics):
    return Game(browser.open(url + "index.html" + query, **metrics))


def run(test):
    """Runs test(url, browser_log) and prints its line; the exit status says whether it passed."""
    name = os.path.splitext(os.path.basename(sys.argv[0]))[0]
    os.makedirs(LOGS, exist_ok=True)
    try:
        with serve(PAGE) as url:
            said = test(url, os.path.join(LOGS, f"chromium-{name}.log"))
    except DevToolsError as e:
        print(f"web {name}: failed: {e}", file=sys.stderr)
        return 1
    print(f"web {name}: {said}")
    return 0


def expect(what, actual, wanted):
    if actual != wanted:
        raise DevToolsError(f"{what}: {actual!r}, not {wanted!r}")
