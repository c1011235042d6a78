#!/usr/bin/env bash
# The real window under Xvfb with broken art in a file the first frame does not need: the window shows
# its first frame, then the program ends with the message and code 2, as it does when the fault is
# in the first frame's art.
set -euo pipefail
escape="$1"
art_dir="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for broken in items.json start.json; do
  rm -rf "$work/art" && cp -r "$art_dir" "$work/art"
  printf '{"clips": [' > "$work/art/$broken"
  rc=0
  timeout 60 xvfb-run -a -n "${XVFB_FROM:-99}" -s '-screen 0 1280x768x24' "$escape" --art "$work/art" --save-dir "$work/save" \
    2> "$work/log.txt" || rc=$?
  [ "$rc" = 2 ] || { echo "$broken: exit code $rc, not 2"; cat "$work/log.txt"; exit 1; }
  grep -q "escape: broken art: $work/art/$broken" "$work/log.txt" ||
    { echo "$broken: no message naming it"; cat "$work/log.txt"; exit 1; }
done
echo "broken art ends the windowed program with its message"
