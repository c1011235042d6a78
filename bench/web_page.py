"""The web page's budgets, as lines of bench/run.sh's table: everything the page downloads, each file
compressed as a server would send it (gzip -9), at most 6 MB; and the time from the page's load to
its first drawn frame in headless Chromium (the median of three cold loads, each in a new browser), at
most 1.5 s. The page is the one in build/web/page/ (scripts/web-build.sh)."""
import gzip
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from game_page import PAGE, Browser, DevToolsError, serve  # noqa: E402

DOWNLOAD_BUDGET_MB = 6
FIRST_FRAME_BUDGET_MS = 1500
LOADS = 3


def line(name, value, unit, budget):
    ratio = value / budget
    print(f"{name}: {value:.4g} {unit} (reference {budget:.4g} {unit}, ratio {ratio:.3g}) at most 1x: "
          f"{'met' if ratio <= 1 else 'MISSED'}")
    return ratio <= 1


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


def main():
    if not os.path.exists(os.path.join(PAGE, "index.wasm")):
        print(f"no web page in {PAGE}: build it with scripts/web-build.sh", file=sys.stderr)
        return 2
    try:
        ok = line("web page download, gzip", download_mb(), "MB", DOWNLOAD_BUDGET_MB)
        ok = line("web page first frame, headless Chromium", first_frame_ms(), "ms", FIRST_FRAME_BUDGET_MS) and ok
    except DevToolsError as e:
        print(f"web page: {e}", file=sys.stderr)
        return 2
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
