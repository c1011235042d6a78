"""A closed browser continues where it was: two items are taken in the first room and the gum box's
close-up is opened, the page is hidden (the game's background: it saves, and the page copies the save to
IndexedDB), the browser's process is ended, and a new one on the same profile is started: Continue on
the title brings back the same close-up and the same items."""
import shutil
import sys
import tempfile

from game_page import Browser, DevToolsError, expect, open_game, run

LID = "dor1.dor.m3.@_12wSymbol13_81.cc"  # the gum box's lid, shown in its close-up


def hide(browser, page):
    """The page hidden as a phone hides it when the player switches away: another tab in front."""
    other = browser.open("about:blank", touch=False)
    browser.send("Target.activateTarget", {"targetId": other.target})
    page.wait_for("document.visibilityState === 'hidden'")


def test(url, log):
    profile = tempfile.mkdtemp(prefix="escape-profile-")
    try:
        with Browser(profile=profile, log=log) as browser:
            game = open_game(browser, url)
            game.to_first_room()
            game.tap("dor1.dor.stick")
            game.tap("dor1.dor.ladder")
            game.tap("dor1.dor.m3")
            before = game.state()
            expect("held", before["shell"]["array"], [62, 33])
            if not game.place(LID):
                raise DevToolsError("the gum box's close-up is not shown")
            hide(browser, game.page)
            # The copy to IndexedDB is under way once the page is hidden; the browser is ended as
            # soon as it is done (the page says so), as a phone may end it then.
            game.page.wait_for("!escapePage.syncing()")
        with Browser(profile=profile, log=log) as browser:
            game = open_game(browser, url)
            game.drive("wait 17000")
            if game.place("stage.ad_interstitial.close"):
                game.tap("stage.ad_interstitial.close")
            game.tap("loadbtn")
            after = game.state()
            expect("held after Continue", after["shell"]["array"], [62, 33])
            if not game.place(LID):
                raise DevToolsError("Continue did not bring back the gum box's close-up")
            expect("the world state after Continue", after["MyVar"], before["MyVar"])
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    return "Continue in a new browser on the same profile brought back the gum box's close-up and the items [62, 33]"


if __name__ == "__main__":
    sys.exit(run(test))
