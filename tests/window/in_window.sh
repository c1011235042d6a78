# Sourced by the real-window tests. in_window STEPS runs the game in a window under Xvfb (1280 x 768,
# so the window scale is 1.6, and no window manager; on the first free display from $XVFB_FROM,
# which each test sets apart from the others'), with its save in $work/save and its state
# dumped at exit to $work/state.json. After the splash, STEPS run in a shell where $wid is the
# window, $pid the game, `click X Y [PAUSE]` clicks a window point, `close_ad` closes the interstitial
# over the title and `start_play [PAUSE]` also presses Play and Start; then the game is told to quit
# (SDL turns SIGTERM into a quit: the game deactivates, then ends and dumps its state).
in_window() {
  export work escape steps="$1"
  xvfb-run -a -n "${XVFB_FROM:-99}" -s '-screen 0 1280x768x24' bash -c '
    set -euo pipefail
    "$escape" --save-dir "$work/save" --dump-state > "$work/state.json" 2> "$work/log.txt" &
    pid=$!
    # A step that fails leaves no game running on after the test.
    trap "kill -9 \$pid 2>/dev/null || true" EXIT
    for n in $(seq 1 100); do wid=$(xdotool search --name "^Escape$" 2>/dev/null | head -1 || true); [ -n "$wid" ] && break; sleep 0.1; done
    [ -n "$wid" ] || { echo "no window"; cat "$work/log.txt"; exit 1; }
    sleep 18
    click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep "${3:-0.15}"; }
    close_ad() { click 1158 61 0.5; }  # the interstitial over the title: its close button (724, 38)
    start_play() {
      close_ad
      click 640 392 0.5        # play_btn (400, 245)
      click 640 592 "${1:-0.5}"  # next_btns (400, 370)
    }
    eval "$steps"
    kill -TERM $pid
    wait $pid
  '
}
