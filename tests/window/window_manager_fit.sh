#!/usr/bin/env bash
# The real window under Xvfb on a 1024 x 640 screen with a window manager that draws a title bar
# and a frame: the whole window, frame included, fits the screen, and the stage inside keeps its
# 5:3 shape.
set -euo pipefail
escape="$1"
command -v openbox > /dev/null || { echo "no window manager to test with (openbox): skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export work escape
xvfb-run -a -n "${XVFB_FROM:-99}" -s '-screen 0 1024x640x24' bash -c '
  set -euo pipefail
  openbox > "$work/wm.txt" 2>&1 &
  wm=$!
  sleep 1
  "$escape" --save-dir "$work/save" > /dev/null 2> "$work/log.txt" &
  pid=$!
  trap "kill -9 \$pid \$wm 2>/dev/null || true" EXIT
  for n in $(seq 1 100); do wid=$(xdotool search --name "^Escape$" 2>/dev/null | head -1 || true); [ -n "$wid" ] && break; sleep 0.1; done
  [ -n "$wid" ] || { echo "no window"; cat "$work/log.txt"; exit 1; }
  sleep 2
  # Where the window itself lies on the screen (xdotool counts the frame in once more).
  info=$(xwininfo -id "$wid")
  X=$(sed -n "s/.*Absolute upper-left X: *//p" <<< "$info"); Y=$(sed -n "s/.*Absolute upper-left Y: *//p" <<< "$info")
  WIDTH=$(sed -n "s/^ *Width: *//p" <<< "$info"); HEIGHT=$(sed -n "s/^ *Height: *//p" <<< "$info")
  extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed -n "s/.*= *//p" | tr -d " ")
  [ -n "$extents" ] || { echo "the window manager told no frame"; exit 1; }
  IFS=, read -r left right top bottom <<< "$extents"
  echo "window ${WIDTH}x${HEIGHT} at ${X},${Y}; frame left $left right $right top $top bottom $bottom"
  [ $((top + bottom)) -gt 0 ] || { echo "the window manager drew no frame"; exit 1; }
  [ $((X - left)) -ge 0 ] && [ $((Y - top)) -ge 0 ] || { echo "the frame starts off the screen"; exit 1; }
  [ $((X + WIDTH + right)) -le 1024 ] && [ $((Y + HEIGHT + bottom)) -le 640 ] || { echo "the window with its frame does not fit the screen"; exit 1; }
  [ $((WIDTH * 3)) -eq $((HEIGHT * 5)) ] || { echo "the window is not of the stage shape"; exit 1; }
  kill -TERM $pid
  wait $pid || true
'
echo "the window with its frame fits a 1024 x 640 screen"
