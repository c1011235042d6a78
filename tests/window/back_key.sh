#!/usr/bin/env bash
# The real window under Xvfb with no window manager: Escape (the phone's back key) during play writes
# the save and holds the clock, although nothing answers the request to minimise.
set -euo pipefail
escape="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/in_window.sh"
in_window "$(cat <<'STEPS'
  start_play 2.5       # then a little play
  xdotool key --window "$wid" Escape; sleep 0.5
  [ -f "$work/save/9qe.json" ] || { echo "Escape wrote no save"; exit 1; }
  cp "$work/save/9qe.json" "$work/at-escape.json"
  sleep 3
STEPS
)"
saved=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["data"]["timerunss"])' "$work/at-escape.json")
after=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["shell"]["timerunss"])' "$work/state.json")
[ "$saved" -ge 1 ] || { echo "no second was played before Escape"; exit 1; }
[ "$saved" = "$after" ] || { echo "the clock ran on after Escape: $saved s saved, $after s at the end"; exit 1; }
echo "Escape saved the game at $saved s and held the clock"
