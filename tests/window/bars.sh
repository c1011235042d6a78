#!/usr/bin/env bash
# The real window under Xvfb, resized to a shape wider than the stage's: the stage keeps its 5:3
# shape in the middle with bars at the sides, and clicks land through that place: a click on a bar
# does nothing, clicks at the buttons' places in the narrowed stage start play.
set -euo pipefail
escape="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/in_window.sh"
in_window "$(cat <<'STEPS'
  xdotool windowsize --sync "$wid" 1000 400; sleep 0.5
  # 1000 x 400 holds the stage at 666.7 x 400 from x 166.7: a stage point (x, y) is at
  # (166.7 + x / 1.2, y / 1.2).
  click 40 32 0.5        # on the left bar, where the stretched stage had the interstitial's close button
  click 770 32 0.5       # the interstitial's close button (724, 38)
  click 40 204 0.5       # the left bar again, level with Play
  click 500 204 0.5      # play_btn (400, 245)
  click 500 308 0.5      # next_btns (400, 370)
STEPS
)"
grep -q '"gametimeStart": true' "$work/state.json" || { echo "the clicks through the narrowed stage did not start play"; exit 1; }
echo "the stage kept its shape with bars beside it, and clicks landed on it"
