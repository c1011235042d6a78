#!/usr/bin/env bash
# Builds the benchmarks and runs them all, printing one line per figure:
#   NAME: VALUE UNIT (reference VALUE UNIT, ratio R)
# The window's figure needs a display: it runs under Xvfb when xvfb-run is there.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target perf_frame perf_snow perf_runtime perf_startup perf_save perf_play >/dev/null
b=build/default/bench
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Runs one benchmark with its log lines kept aside; a failed one prints them and stops the table.
run() {
  if ! "$@" 2>"$log"; then
    echo "$(basename "$1") failed:" >&2
    tail -5 "$log" >&2
    exit 1
  fi
}
run "$b/perf_frame"
run "$b/perf_snow"
run "$b/perf_runtime"
run "$b/perf_startup"
run "$b/perf_save"
if command -v xvfb-run >/dev/null && [ -z "${DISPLAY:-}" ]; then
  SDL_VIDEODRIVER= run xvfb-run -a -s '-screen 0 1280x720x24' "$b/perf_play"
else
  run "$b/perf_play"
fi
