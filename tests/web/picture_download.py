"""Pictures downloaded in the browser, as the slideshow downloads an http(s) address: through the
page's fetch, decoded like a local file, with the desktop's limits. A JPEG beside the page loads; a
missing one, a file that is no picture and one larger than the download limit fail with their reason.
The files are put beside the page for the test and removed after it."""
import os
import shutil
import sys

from game_page import PAGE, ROOT, Browser, DevToolsError, expect, open_game, run

FILES = {"test-picture.jpg": None, "test-not-picture.jpg": b"no picture here\n",
         "test-too-large.jpg": b"\xff" * (33 << 20)}


def fetched(game, address):
    said = game.page.wait_for(
        f"(() => {{ const s = UTF8ToString(Module.ccall('escape_picture', 'number', ['string'], [{address!r}]));"
        " return s === 'pending' ? null : s; })()")
    return said


def test(url, log):
    try:
        shutil.copy(os.path.join(ROOT, "assets", "pictures", "winter_valley.jpg"), os.path.join(PAGE, "test-picture.jpg"))
        for name, data in FILES.items():
            if data is not None:
                with open(os.path.join(PAGE, name), "wb") as f:
                    f.write(data)
        with Browser(log=log) as browser:
            game = open_game(browser, url)
            said = fetched(game, url + "test-picture.jpg")
            if not said.startswith("loaded "):
                raise DevToolsError(f"the picture beside the page: {said}")
            expect("a missing picture", fetched(game, url + "test-missing.jpg"), "failed: the server answered 404")
            if not fetched(game, url + "test-not-picture.jpg").startswith("failed: not a picture"):
                raise DevToolsError("a file that is no picture was not refused as one")
            expect("a picture past the limit", fetched(game, url + "test-too-large.jpg"), "failed: larger than 32 MiB")
    finally:
        for name in FILES:
            if os.path.exists(os.path.join(PAGE, name)):
                os.remove(os.path.join(PAGE, name))
    return f"downloaded through the page's fetch ({said}); missing, not a picture and too large refused"


if __name__ == "__main__":
    sys.exit(run(test))
