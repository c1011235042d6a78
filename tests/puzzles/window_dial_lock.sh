#!/usr/bin/env bash
# The real window under Xvfb: a game continued in the lounge with the cabinet's close-up open; real
# mouse clicks zoom in on its dial lock, step a dial, zoom out again, then set the code 8-2-5, which
# opens the lock, and close the close-up. The state dumped at exit shows the lock open and the
# close-up closed; a missed click would leave a dial off by one and the lock shut.
set -euo pipefail
escape="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/save"
cat > "$work/save/9qe.json" <<'JSON'
{"store": 1, "data": {"formatVersion": 1, "lastFrame": 5, "key3_hit": true, "lighter_hit": true,
 "keys_taken": true, "piece2_taken": true, "lighter_taken": true, "lighter1_taken": true,
 "timeCnt": 300.0, "array": [], "TopCount": 8, "HitClip": true}}
JSON
. "$(dirname "$0")/../window/in_window.sh"
in_window "$(cat <<'STEPS'
  close_ad
  click 640 512 1      # Continue (400, 320): the lounge, the cabinet close-up open
  click 704 541        # the lock (440, 338): zoomed in
  click 602 416        # dial 1 (376, 260): to 2
  click 320 106        # the lock's back button (200, 66): zoomed out
  click 704 541        # zoomed in again: the dials start at 1
  for n in 1 2 3 4 5 6 7; do click 602 416; done   # dial 1 to 8
  click 704 416                                    # dial 2 (440, 260) to 2
  for n in 1 2 3 4; do click 806 416; done         # dial 3 (504, 260) to 5: the lock opens
  sleep 1.5
  click 230 102 1      # the close-up's back button (144, 64)
STEPS
)"
grep -q '"num714": true' "$work/state.json" || { echo "the clicks did not open the dial lock"; grep -E '"(num714|TopCount|lastFrame)"' "$work/state.json"; exit 1; }
grep -q '"TopCount": 0' "$work/state.json" || { echo "the close-up did not close"; exit 1; }
echo "a real mouse opened the dial lock and closed it"
