#!/usr/bin/env bash
# The real window under Xvfb: after the splash, real mouse clicks close the interstitial ad and
# press the title's and the instructions screen's buttons to start play; closing the window ends the
# program cleanly.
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
  # the interstitial ad shown at the end of the splash covers the title: its close button at (724,38)
  xdotool mousemove --window "$wid" 1158 61 click 1
  sleep 0.5
  # play_btn and next_btns centres (400,245) and (400,370) at the window scale of 1.6
  xdotool mousemove --window "$wid" 640 392 click 1
  sleep 0.5
  xdotool mousemove --window "$wid" 640 592 click 1
  sleep 0.5
  # SDL turns SIGTERM into a quit: the game deactivates, then the program ends and dumps its state.
  kill -TERM $pid
  wait $pid
'
grep -q '"gametimeStart": true' "$work/state.json" || { echo "the clicks did not start play"; cat "$work/state.json" | head -5; exit 1; }
grep -q '"monopen": true' "$work/state.json"
echo "window reacted to real clicks"
