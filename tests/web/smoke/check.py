"""Checks the smoke program in headless Chromium on a phone viewport: its .wasm is served as
application/wasm, it draws (text and SVG loaded), its canvas is sharp at the pixel ratio, a tap and a
drag sent as touch events arrive where they were sent, as fingers and as the mouse buttons SDL makes
of them; then screenshots the canvas.

usage: check.py BUILT-FOLDER SCREENSHOT.png CHROMIUM-LOG
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from devtools import PHONE, Browser, DevToolsError, serve  # noqa: E402

WIDTH, HEIGHT = 400, 240  # the smoke window, in CSS pixels


def near(event, kind, x, y):
    return event["type"] == kind and abs(event["x"] - x) <= 1 and abs(event["y"] - y) <= 1


def check(page):
    served = page.evaluate("fetch('index.wasm').then(r => r.headers.get('content-type'))")
    if served != "application/wasm":
        raise DevToolsError(f"index.wasm is served as {served}, not application/wasm")
    state = page.wait_for("window.smoke && (window.smoke.ready || window.smoke.error) && window.smoke")
    if state["error"]:
        raise DevToolsError(f"the smoke program failed: {state['error']}")
    size = page.evaluate("(c => [c.width, c.height])(document.querySelector('canvas'))")
    if size != [WIDTH * PHONE["scale"], HEIGHT * PHONE["scale"]]:
        raise DevToolsError(f"canvas is {size[0]} x {size[1]} pixels, not {WIDTH} x {HEIGHT} at ratio {PHONE['scale']}")
    box = page.rect("canvas")

    page.tap(box["x"] + 100, box["y"] + 60)
    touches = page.wait_for("window.smoke.touches.length >= 2 && window.smoke.touches")
    if not (len(touches) == 2 and near(touches[0], "down", 100, 60) and near(touches[1], "up", 100, 60)):
        raise DevToolsError(f"a tap at 100, 60 came as {touches}")
    clicks = page.wait_for("window.smoke.clicks.length >= 2 && window.smoke.clicks")
    if not (near(clicks[0], "down", 100, 60) and near(clicks[1], "up", 100, 60)):
        raise DevToolsError(f"a tap at 100, 60 made the mouse buttons {clicks}")

    page.drag([(box["x"] + 50, box["y"] + 200), (box["x"] + 300, box["y"] + 150)])
    touches = page.wait_for("window.smoke.touches.length >= 4"
                            " && window.smoke.touches[window.smoke.touches.length - 1].type === 'up'"
                            " && window.smoke.touches.slice(2)")
    moves = [t for t in touches if t["type"] == "move"]
    if not (near(touches[0], "down", 50, 200) and moves and near(moves[-1], "move", 300, 150)
            and near(touches[-1], "up", 300, 150)):
        raise DevToolsError(f"a drag from 50, 200 to 300, 150 came as {touches}")
    return state["renderer"], len(moves)


def main():
    folder, shot, log = sys.argv[1:4]
    try:
        with serve(folder) as url, Browser(log=log) as browser:
            page = browser.open(url + "index.html")
            renderer, moves = check(page)
            page.screenshot(shot, selector="canvas")
    except DevToolsError as e:
        print(f"web smoke: failed: {e}", file=sys.stderr)
        return 1
    print(f"web smoke: text and SVG drawn ({renderer} renderer); a tap and a drag of {moves} moves arrived "
          f"where they were sent; the canvas: {shot}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
