#!/usr/bin/env bash
# Installs every Debian package the game, its tests and benchmarks need, and those of the browser
# build's libraries and smoke test (scripts/web-libs.sh, scripts/web-smoke.sh). Safe to run again;
# prints nothing when all are there. apt's output goes to build/apt.log.
set -euo pipefail
. "$(dirname "$0")/steps.sh"
pkgs=(
  build-essential clang cmake ninja-build pkg-config python3
  libclang-rt-14-dev libfuzzer-14-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core
  nlohmann-json3-dev libcli11-dev libspdlog-dev libfmt-dev libabsl-dev
  libpugixml-dev libcurl4-openssl-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool
  xdg-utils
  emscripten nodejs dpkg-dev chromium python3-websocket
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "missing packages: ${missing[*]}; run this as root to install them" >&2; exit 1; }
  sudo=(sudo)
fi
log="$root/build/apt.log"
what="installing ${#missing[@]} packages"
[ ${#missing[@]} -eq 1 ] && what="installing ${missing[0]}"
step "$what" "$log" \
  "${sudo[@]}" bash -c 'export DEBIAN_FRONTEND=noninteractive; apt-get update && apt-get install -y --no-install-recommends "$@"' apt "${missing[@]}"
