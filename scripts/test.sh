#!/usr/bin/env bash
# Builds and runs every test three times: a plain build, one with AddressSanitizer and
# UndefinedBehaviorSanitizer, and one with clang (the Android toolchain's compiler), all with warnings
# as errors; then builds the fuzz targets (clang, libFuzzer) and runs each for a short fixed time;
# then builds the game as a web page (the libraries too, where not cached) and runs the browser tests
# of tests/web/ in headless Chromium. Pass "plain", "sanitize", "clang", "fuzz" or "web" to run only
# some of them. Each step prints one line; the build's output is in build/PRESET/build.log, the
# tests' in build/PRESET/test.log, the web build's in build/web/logs/.
set -euo pipefail
. "$(dirname "$0")/steps.sh"
[ $# -eq 0 ] && set -- plain sanitize clang fuzz web
for p in "$@"; do
  case "$p" in
    plain | default) p=default ;;
    sanitize | clang | fuzz | web) ;;
    *) echo "usage: scripts/test.sh [plain] [sanitize] [clang] [fuzz] [web]" >&2; exit 2 ;;
  esac
done
bash "$root/scripts/install-deps.sh"
# The browser tests, one script each, against the page built with the driver scripts packed.
web_tests() {
  bash "$root/scripts/web-build.sh" -DESCAPE_WEB_SCRIPTS=ON
  local t
  for t in first_room second_finger fullscreen_on_play sound_on_touch continue_after_close storage_lost offline_gate offline_start \
      picture_download walkthrough two_tabs screenshots; do
    # Debian's own python: python3-websocket is installed for it.
    /usr/bin/python3 "$root/tests/web/$t.py" || exit 1
  done
}
for p in "$@"; do
  [ "$p" = plain ] && p=default
  if [ "$p" = web ]; then
    web_tests
    continue
  fi
  step "configuring $p" "$root/build/$p/configure.log" cmake -S "$root" --preset "$p" -DESCAPE_WERROR=ON
  step "building $p" "$root/build/$p/build.log" cmake --build "$root/build/$p"
  log="$root/build/$p/test.log"
  echo "testing $p (log: ${log#"$root"/})"
  if ! (cd "$root" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset "$p") >"$log" 2>&1; then
    # Everything but the passing tests: the failures with their output, and the summary.
    grep -vE '^ +Start +[0-9]+:|Test +#[0-9]+: .* Passed' "$log" >&2
    exit 1
  fi
  grep -E 'tests passed' "$log"
done
