#!/usr/bin/env bash
# The real window under Xvfb: after the splash, real mouse clicks close the interstitial ad and
# press the title's and the instructions screen's buttons to start play; closing the window ends the
# program cleanly.
set -euo pipefail
escape="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/in_window.sh"
in_window "$(cat <<'STEPS'
  click 1158 61 0.5    # the interstitial ad over the title: its close button (724, 38)
  click 640 392 0.5    # play_btn (400, 245)
  click 640 592 0.5    # next_btns (400, 370)
STEPS
)"
grep -q '"gametimeStart": true' "$work/state.json" || { echo "the clicks did not start play"; head -5 "$work/state.json"; exit 1; }
grep -q '"monopen": true' "$work/state.json"
echo "window reacted to real clicks"
