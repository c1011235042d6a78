#!/usr/bin/env bash
# Builds the game and runs it with the arguments given: in a window where a display answers,
# otherwise a short headless demo. The game runs in the caller's folder, so relative paths in the
# arguments (--script FILE, --save-dir DIR, --demo-dir DIR) are read from there.
#
# --web [--host ADDRESS]: builds the game as a web page instead (scripts/web-build.sh) and serves
# build/web/page/ on http://127.0.0.1:8080/ (or ADDRESS, one of this machine's, for a phone on the
# same network) until stopped.
set -euo pipefail
. "$(dirname "$0")/steps.sh"
if [ "${1:-}" = --web ]; then
  host=127.0.0.1
  case "${2:-}" in
    --host) host=${3:?"usage: scripts/run.sh --web [--host ADDRESS]"} ;;
    "") ;;
    *) echo "usage: scripts/run.sh --web [--host ADDRESS]" >&2; exit 2 ;;
  esac
  bash "$root/scripts/web-build.sh"
  echo "serving the game on http://$host:8080/ (Ctrl-C stops it)"
  # Python's own server, with .wasm as application/wasm (browsers compile nothing else as it streams).
  exec /usr/bin/python3 -c '
import functools, http.server, sys
class Page(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}
http.server.ThreadingHTTPServer((sys.argv[1], 8080), functools.partial(Page, directory=sys.argv[2])).serve_forever()
' "$host" "$root/build/web/page"
fi
bash "$root/scripts/install-deps.sh"
step "configuring" "$root/build/default/configure.log" cmake -S "$root" --preset default
step "building" "$root/build/default/build.log" cmake --build "$root/build/default" --target escape
exec "$root/build/default/escape" "$@"
