#!/usr/bin/env bash
# The real window under Xvfb with no window manager: Escape (the phone's back key) during play writes
# the save and holds the clock, although nothing answers the request to minimise.
set -euo pipefail
escape="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export work escape
xvfb-run -a -s '-screen 0 1280x768x24' bash -c '
  "$escape" --save-dir "$work/save" --dump-state > "$work/state.json" 2> "$work/log.txt" &
  pid=$!
  for n in $(seq 1 100); do wid=$(xdotool search --name "^Escape$" 2>/dev/null | head -1 || true); [ -n "$wid" ] && break; sleep 0.1; done
  [ -n "$wid" ] || { echo "no window"; cat "$work/log.txt"; exit 1; }
  sleep 18
  # Stage points at the window scale of 1.6: the interstitial'"'"'s close, Play, then Next.
  xdotool mousemove --window "$wid" 1158 61 click 1; sleep 0.5
  xdotool mousemove --window "$wid" 640 392 click 1; sleep 0.5
  xdotool mousemove --window "$wid" 640 592 click 1; sleep 2.5
  xdotool key --window "$wid" Escape; sleep 0.5
  [ -f "$work/save/9qe.json" ] || { echo "Escape wrote no save"; exit 1; }
  cp "$work/save/9qe.json" "$work/at-escape.json"
  sleep 3
  kill -TERM $pid
  wait $pid
'
saved=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["data"]["timerunss"])' "$work/at-escape.json")
after=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["shell"]["timerunss"])' "$work/state.json")
[ "$saved" -ge 1 ] || { echo "no second was played before Escape"; exit 1; }
[ "$saved" = "$after" ] || { echo "the clock ran on after Escape: $saved s saved, $after s at the end"; exit 1; }
echo "Escape saved the game at $saved s and held the clock"
