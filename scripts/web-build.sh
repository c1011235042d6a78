#!/usr/bin/env bash
# Builds the game as a web page in build/web/page/: the C libraries first where they are not cached
# yet (scripts/web-libs.sh), then the web preset. Extra arguments go to the configure step (the tests
# add -DESCAPE_WEB_SCRIPTS=ON). One line per step; the logs are in build/web/logs/.
set -euo pipefail
. "$(dirname "$0")/steps.sh"
. "$(dirname "$0")/web-env.sh"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/web-libs.sh"
logs="$root/build/web/logs"
step "web: configuring" "$logs/configure.log" cmake -S "$root" --preset web -DESCAPE_WERROR=ON -DESCAPE_WEB_SCRIPTS=OFF "$@"
step "web: building" "$logs/build.log" cmake --build --preset web
