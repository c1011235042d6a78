#!/usr/bin/env bash
# The real window under Xvfb with no window manager: after Escape has sent the game to the
# background, the click that brings it back does not also press what lies under it; the next does.
set -euo pipefail
escape="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/in_window.sh"
in_window "$(cat <<'STEPS'
  start_play 1
  xdotool key --window "$wid" Escape; sleep 0.5
  click 1045 45 1      # the Hint control (653, 28): this click only brings the game back
  click 1045 45 1      # this one asks for a hint
STEPS
)"
taken=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["shell"]["hintsTaken"])' "$work/state.json")
[ "$taken" = 1 ] || { echo "$taken hints taken by the two clicks; the click that woke the game must take none"; exit 1; }
echo "the waking click pressed nothing"
