#!/usr/bin/env bash
# Builds the game and runs it with the arguments given: in a window where a display answers,
# otherwise a short headless demo. The game runs in the caller's folder, so relative paths in the
# arguments (--script FILE, --save-dir DIR, --demo-dir DIR) are read from there.
set -euo pipefail
. "$(dirname "$0")/steps.sh"
bash "$root/scripts/install-deps.sh"
step "configuring" "$root/build/default/configure.log" cmake -S "$root" --preset default
step "building" "$root/build/default/build.log" cmake --build "$root/build/default" --target escape
exec "$root/build/default/escape" "$@"
