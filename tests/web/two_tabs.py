"""The game open in two tabs: only the first plays. The second says the game is open in another tab
and starts no game, so it writes nothing: the first's save is as it was. Once the first tab is
closed, the second starts the game."""
import sys

from game_page import Browser, DevToolsError, expect, open_game, run

SAVE = "JSON.stringify(FS.readdir('/save').filter(n => n[0] !== '.').map(n => [n, FS.readFile('/save/' + n, {encoding: 'utf8'})]))"


def test(url, log):
    with Browser(log=log) as browser:
        first = open_game(browser, url)
        first.to_first_room()
        first.tap("dor1.dor.stick")
        first.page.evaluate("Module._escape_visible(0), Module._escape_visible(1)")  # a save, as on a switch away
        first.page.wait_for("!escapePage.syncing()")
        saved = first.page.evaluate(SAVE)
        if saved == "[]":
            raise DevToolsError("the first tab has no save to keep")

        second = browser.open(url + "index.html?nofullscreen")
        second.wait_for("getComputedStyle(document.getElementById('elsewhere')).display !== 'none'")
        said = second.evaluate("document.getElementById('elsewhere').innerText")
        if "open in another tab" not in said:
            raise DevToolsError(f"the second tab says {said!r}")
        expect("the second tab plays", second.evaluate("escapePage.playing || escapePage.ready"), False)
        expect("the first tab's save", first.page.evaluate(SAVE), saved)
        browser.send("Target.activateTarget", {"targetId": first.page.target})
        first.page.wait_for("document.visibilityState === 'visible'")
        first.tap("dor1.dor.ladder")  # the first tab plays on
        expect("held in the first tab", first.state()["shell"]["array"], [62, 33])

        first.page.close()
        second.wait_for("escapePage.ready")
    return "the second tab said the game is open in another tab and left the save alone; it started once the first closed"


if __name__ == "__main__":
    sys.exit(run(test))
