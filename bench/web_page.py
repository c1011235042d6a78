"""The web page's budgets, as lines of bench/run.sh's table: everything the page downloads, each file
compressed as a server would send it (gzip -9), at most 6 MB; and the time from the page's load to
its first drawn frame in headless Chromium (the median of three cold loads, each in a new browser), at
most 1.5 s; and the busy room's display frame (app/busy_scene.h, the scene bench/perf_frame draws) in
the page on a phone viewport, its 99th percentile at most twice the desktop's, given as
--desktop-p99 MS (bench/run.sh passes perf_frame's frame.busy_room.drawn.p99). The page is the one in
build/web/page/ (scripts/web-build.sh)."""
import argparse
import gzip
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from game_page import PAGE, Browser, DevToolsError, serve  # noqa: E402

DOWNLOAD_BUDGET_MB = 6
FIRST_FRAME_BUDGET_MS = 1500
LOADS = 3
BUSY_RATIO_BUDGET = 2
BUSY_FRAMES = 600


def line(name, value, unit, reference, what="", budget=1):
    ratio = value / reference
    print(f"{name}: {value:.4g} {unit} (reference {reference:.4g} {unit}{what}, ratio {ratio:.3g}) at most {budget:g}x: "
          f"{'met' if ratio <= budget else 'MISSED'}")
    return ratio <= budget


def download_mb():
    total = 0
    for name in sorted(os.listdir(PAGE)):
        with open(os.path.join(PAGE, name), "rb") as f:
            total += len(gzip.compress(f.read(), 9))
    return total / 1e6


def first_frame_ms():
    times = []
    with serve(PAGE) as url:
        for _ in range(LOADS):
            with Browser() as browser:
                page = browser.open(url + "index.html?nofullscreen")
                times.append(page.wait_for("window.escapePage && escapePage.firstFrameMs"))
    return statistics.median(times)


def busy_frame_p99_ms():
    """The page played into the busy room, then BUSY_FRAMES display frames timed inside it."""
    with serve(PAGE) as url:
        with Browser() as browser:
            page = browser.open(url + "index.html?nofullscreen")
            page.wait_for("window.escapePage && escapePage.ready")
            error = page.evaluate(f"UTF8ToString(Module._escape_busy_frames({BUSY_FRAMES}))")
            if error:
                raise DevToolsError(f"the busy room: {error}")
            return page.wait_for("(() => { const t = Module._escape_busy_p99(); return t >= 0 ? t + 1e-9 : 0; })()",
                                 timeout=BUSY_FRAMES / 10)


def main():
    args = argparse.ArgumentParser(description=__doc__)
    args.add_argument("--desktop-p99", type=float, help="the desktop's busy-room frame p99 in ms (perf_frame)")
    desktop_p99 = args.parse_args().desktop_p99
    if not os.path.exists(os.path.join(PAGE, "index.wasm")):
        print(f"no web page in {PAGE}: build it with scripts/web-build.sh", file=sys.stderr)
        return 2
    try:
        ok = line("web page download, gzip", download_mb(), "MB", DOWNLOAD_BUDGET_MB)
        ok = line("web page first frame, headless Chromium", first_frame_ms(), "ms", FIRST_FRAME_BUDGET_MS) and ok
        if desktop_p99:
            ok = line("web page busy frame p99, headless Chromium", busy_frame_p99_ms(), "ms", desktop_p99,
                      " desktop", BUSY_RATIO_BUDGET) and ok
        else:
            print("web page busy frame: no desktop figure given (--desktop-p99)", file=sys.stderr)
    except DevToolsError as e:
        print(f"web page: {e}", file=sys.stderr)
        return 2
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
