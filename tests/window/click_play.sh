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
  start_play
STEPS
)"
grep -q '"gametimeStart": true' "$work/state.json" || { echo "the clicks did not start play"; head -5 "$work/state.json"; exit 1; }
grep -q '"monopen": true' "$work/state.json"
echo "window reacted to real clicks"
