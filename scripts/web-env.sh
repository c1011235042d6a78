# Shared by the browser build's scripts: how Debian's emscripten is run, whatever else is on PATH.
# emcc runs node scripts that need Debian's node modules (acorn), which a node that is not Debian's
# own does not look for in /usr/share/nodejs; and it runs on Debian's python, as packaged, rather
# than on another python3 found first on PATH (which can be slower to start: emcc starts one for
# every compiler check a configure step makes).
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export EMSDK_PYTHON=/usr/bin/python3
