#!/usr/bin/env bash
# Builds and runs every test twice: a plain build, then one with AddressSanitizer and
# UndefinedBehaviorSanitizer. Pass "plain" or "sanitize" to run only one of them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
presets=("${@:-default sanitize}")
for p in ${presets[@]}; do
  [ "$p" = plain ] && p=default
  echo "=== build and test: $p ==="
  cmake --preset "$p" -DESCAPE_WERROR=ON >/dev/null
  cmake --build --preset "$p"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset "$p"
done
