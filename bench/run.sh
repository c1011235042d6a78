#!/usr/bin/env bash
# Builds the benchmarks and runs them all, printing one line per figure:
#   NAME: VALUE UNIT (reference VALUE UNIT, ratio R) at most Bx: met
# ("at most Bx" only for a figure with a budget), then the budgets missed and the benchmarks that
# could not measure, if any; the exit status is 1 when there is one. Without a display it runs itself
# under Xvfb (1280 x 768, as the window tests do), so the window's figures are taken too. The web
# page's figures come last (bench/web_page.py, on the page scripts/web-build.sh builds).
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s '-screen 0 1280x768x24' "$self" "$@"
fi
programs=(perf_frame perf_snow perf_runtime perf_startup perf_save perf_play perf_sound perf_pictures)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! { cmake --preset default && cmake --build --preset default --target "${programs[@]}"; } >"$work/build.log" 2>&1; then
  cat "$work/build.log" >&2
  exit 1
fi
failed=()
for p in "${programs[@]}"; do
  rc=0
  build/default/bench/"$p" 2>"$work/log" | tee "$work/out" || rc=$?
  cat "$work/out" >>"$work/table"
  # Status 1 is a missed budget, which its table lines show; anything else means no figure to trust.
  if [ "$rc" != 0 ] && ! { [ "$rc" = 1 ] && grep -q 'MISSED$' "$work/out"; }; then
    failed+=("$p")
    echo "$p could not measure (exit status $rc):" >&2
    tail -5 "$work/log" >&2
  fi
done
# The web page's download size, first frame and busy frame (bench/web_page.py), on the page as the
# player gets it.
rc=0
if bash scripts/web-build.sh >"$work/web-build.log" 2>&1; then
  # The browser's busy frame is measured against the desktop's (perf_frame's line above).
  desktop_p99=$(sed -n 's/^frame\.busy_room\.drawn\.p99: \([0-9.e+-]*\) ms.*/\1/p' "$work/table")
  /usr/bin/python3 bench/web_page.py ${desktop_p99:+--desktop-p99 "$desktop_p99"} 2>"$work/log" | tee "$work/out" || rc=$?
  cat "$work/out" >>"$work/table"
else
  rc=2
  cp "$work/web-build.log" "$work/log"
fi
if [ "$rc" != 0 ] && ! { [ "$rc" = 1 ] && grep -q 'MISSED$' "$work/out"; }; then
  failed+=(web_page)
  echo "web_page could not measure (exit status $rc):" >&2
  tail -5 "$work/log" >&2
fi
status=0
if grep -q 'MISSED$' "$work/table"; then
  echo
  echo "budgets missed:"
  grep 'MISSED$' "$work/table"
  status=1
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo
  echo "could not measure: ${failed[*]}"
  status=1
fi
exit $status
