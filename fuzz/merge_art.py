#!/usr/bin/env python3
"""Writes the clips of every art file into one file: the whole library as one input of the art fuzzer.
Files of the art folder that hold no clips (the sound table) are left out."""
import json
import pathlib
import sys

art, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
clips = [c for f in sorted(art.glob("*.json")) for c in json.loads(f.read_text()).get("clips", [])]
out.parent.mkdir(parents=True, exist_ok=True)
out.write_text(json.dumps({"clips": clips}, separators=(",", ":")))
