#!/usr/bin/env bash
# The browser build's smoke test: builds the web libraries (scripts/web-libs.sh, only what is not
# cached yet) and the smoke program in tests/web/smoke/ against them, then has headless Chromium load
# it on a phone viewport, tap and drag it by touch and screenshot its canvas (tests/web/smoke/check.py).
# One line per step; exits non-zero on a failure. The screenshot is build/web/smoke-canvas.png.
set -euo pipefail
. "$(dirname "$0")/steps.sh"
. "$(dirname "$0")/web-env.sh"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/web-libs.sh"

web="$root/build/web"
prefix="$web/prefix"
out="$web/smoke"
if [ ! -f "$out/build.ninja" ]; then
  step "web smoke: configuring" "$web/logs/smoke-configure.log" \
    emcmake cmake -S "$root/tests/web/smoke" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
fi
step "web smoke: building" "$web/logs/smoke-build.log" cmake --build "$out"
echo "web smoke: checking in headless Chromium (log: build/web/logs/chromium.log)"
: >"$web/logs/chromium.log"
# Debian's own python: python3-websocket is installed for it, not for another python3 on PATH.
/usr/bin/python3 "$root/tests/web/smoke/check.py" "$out" "$web/smoke-canvas.png" "$web/logs/chromium.log"
