#!/usr/bin/env bash
# Builds the game and runs it: in a window where a display exists, otherwise a short headless demo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target escape
exec ./build/default/escape "$@"
