"""Started without a network, as from the home screen: once the page has been opened, its service
worker keeps its files, so with the server gone and the browser offline the page loads again and the
game plays into its first room (the gate then treats it as the game treats a phone started offline)."""
import sys

from game_page import PAGE, Browser, DevToolsError, Game, run, serve
from offline_gate import network


def test(_, log):
    with Browser(log=log) as browser:
        with serve(PAGE) as url:
            first = Game(browser.open(url + "index.html?nofullscreen"))
            first.page.wait_for("navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)")
        # The server is gone: nothing answers on its port any more.
        network(first.page, online=False)
        first.page.evaluate("window.beforeReload = true")
        first.page.send("Page.reload", {"ignoreCache": False})
        first.page.wait_for("!window.beforeReload && document.readyState === 'complete'")
        game = Game(first.page)
        game.to_first_room()
        if not game.place("dor1.dor.m3"):
            raise DevToolsError("the page started from its kept files, but the first room is not shown")
        if game.page.evaluate("navigator.onLine"):
            raise DevToolsError("the browser is not offline")
    return "with the server gone and the browser offline, the page started from its kept files and played"


if __name__ == "__main__":
    sys.exit(run(test))
