# Sourced by the real-window tests. in_window STEPS runs the game in a window under Xvfb (1280 x 768,
# so the window scale is 1.6, and no window manager), with its save in $work/save and its state
# dumped at exit to $work/state.json. After the splash, STEPS run in a shell where $wid is the
# window, $pid the game and `click X Y [PAUSE]` clicks a window point; then the game is told to quit
# (SDL turns SIGTERM into a quit: the game deactivates, then ends and dumps its state).
in_window() {
  export work escape steps="$1"
  xvfb-run -a -s '-screen 0 1280x768x24' bash -c '
    set -euo pipefail
    "$escape" --save-dir "$work/save" --dump-state > "$work/state.json" 2> "$work/log.txt" &
    pid=$!
    for n in $(seq 1 100); do wid=$(xdotool search --name "^Escape$" 2>/dev/null | head -1 || true); [ -n "$wid" ] && break; sleep 0.1; done
    [ -n "$wid" ] || { echo "no window"; cat "$work/log.txt"; exit 1; }
    sleep 18
    click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep "${3:-0.15}"; }
    eval "$steps"
    kill -TERM $pid
    wait $pid
  '
}
