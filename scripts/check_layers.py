#!/usr/bin/env python3
"""Checks the layers of src/: each folder includes only the folders below it, and game code never
includes SDL. Prints every include that breaks a layer and exits 1; run by the test suite.
CMakeLists.txt links the folders' libraries in the same order."""
import os
import re
import sys

# Lowest first. A folder may include itself and any folder before it.
LAYERS = ["runtime", "state", "rooms", "inventory", "closeups", "puzzles", "services", "effects", "shell", "app"]
# The devices implement the service interfaces; only app/ wires them to the game.
PLATFORM_MAY_INCLUDE = {"runtime", "services"}
SDL_ALLOWED = {"platform", "app"}

src = os.path.join(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."), "src")
faults = []
for folder in sorted(os.listdir(src)):
    path = os.path.join(src, folder)
    if not os.path.isdir(path):
        continue
    if folder == "platform":
        allowed = PLATFORM_MAY_INCLUDE | {"platform"}
    elif folder in LAYERS:
        allowed = set(LAYERS[: LAYERS.index(folder) + 1])
    else:
        faults.append(f"src/{folder}/ is in no layer: add it to LAYERS in {os.path.basename(__file__)}")
        continue
    if folder == "app":
        allowed.add("platform")
    for root, _, files in os.walk(path):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            file = os.path.join(root, name)
            for n, line in enumerate(open(file, errors="replace"), 1):
                m = re.match(r'\s*#\s*include\s+[<"]([^>"]+)[>"]', line)
                if not m:
                    continue
                inc = m.group(1)
                rel = os.path.relpath(file, os.path.dirname(src))
                top = inc.split("/")[0]
                if "/" in inc and os.path.isdir(os.path.join(src, top)) and top not in allowed:
                    faults.append(f"{rel}:{n}: {folder}/ includes {inc}, a folder above it")
                if inc.startswith("SDL") and folder not in SDL_ALLOWED:
                    faults.append(f"{rel}:{n}: game code includes {inc}")
for f in faults:
    print(f)
print("layers: " + " < ".join(LAYERS) + "; platform uses " + ", ".join(sorted(PLATFORM_MAY_INCLUDE)))
sys.exit(1 if faults else 0)
