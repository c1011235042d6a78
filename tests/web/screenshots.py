"""The page on a phone held both ways, as screenshots to look at (build/web/screenshots/): in
landscape the canvas is the largest 5:3 box the viewport holds, centred, at the pixel ratio; in
portrait the picture asking to turn the phone covers the page. Turned back to landscape the game
carries on under it."""
import os
import sys

from game_page import PAGE, Browser, DevToolsError, expect, open_game, run

SHOTS = os.path.join(os.path.dirname(PAGE), "screenshots")
CANVAS = "(c => [c.width, c.height, c.getBoundingClientRect().width, c.getBoundingClientRect().height])(canvas)"


def turn(page, width, height):
    page.send("Emulation.setDeviceMetricsOverride",
              {"width": width, "height": height, "deviceScaleFactor": 3, "mobile": True,
               "screenOrientation": {"type": "landscapePrimary" if width >= height else "portraitPrimary",
                                     "angle": 90 if width >= height else 0}})
    page.wait_for(f"innerWidth === {width} && innerHeight === {height}")
    page.evaluate("new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))")


def test(url, log):
    os.makedirs(SHOTS, exist_ok=True)
    with Browser(log=log) as browser:
        game = open_game(browser, url)
        game.to_first_room()
        game.tap("dor1.dor.stick")
        w, h, css_w, css_h = game.page.evaluate(CANVAS)
        expect("the canvas in CSS pixels", [css_w, css_h], [650, 390])
        expect("the canvas's pixels", [w, h], [650 * 3, 390 * 3])
        game.page.screenshot(os.path.join(SHOTS, "landscape-room.png"))

        turn(game.page, 390, 844)
        if game.page.evaluate("getComputedStyle(document.getElementById('turn')).display") == "none":
            raise DevToolsError("in portrait no picture asks to turn the phone")
        game.page.screenshot(os.path.join(SHOTS, "portrait.png"))

        turn(game.page, 740, 360)  # another phone's shape: the canvas follows the resize
        w, h, css_w, css_h = game.page.evaluate(CANVAS)
        expect("the canvas after turning back", [css_w, css_h, w, h], [600, 360, 1800, 1080])
        game.tap("dor1.dor.ladder")
        expect("held", game.state()["shell"]["array"], [62, 33])
        game.page.screenshot(os.path.join(SHOTS, "landscape-resized.png"))
    return f"landscape, portrait and a resized landscape in {os.path.relpath(SHOTS)}"


if __name__ == "__main__":
    sys.exit(run(test))
