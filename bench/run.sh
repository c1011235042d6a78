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
"$b/perf_frame" 2>/dev/null
"$b/perf_snow" 2>/dev/null
"$b/perf_runtime"
"$b/perf_startup"
"$b/perf_save"
if command -v xvfb-run >/dev/null && [ -z "${DISPLAY:-}" ]; then
  SDL_VIDEODRIVER= xvfb-run -a -s '-screen 0 1280x720x24' "$b/perf_play" 2>/dev/null
else
  "$b/perf_play" 2>/dev/null
fi
