#!/usr/bin/env bash
# The real window under Xvfb, heard through SDL's disk audio driver (the raw samples the device was
# given, written at the pace a sound card would take them): a game continued in the lounge with the
# cabinet's close-up open; a real click zooms in on its dial lock, and a click on a dial is heard in
# the output that follows it, louder than anything before it (the room's quiet tone).
set -euo pipefail
escape="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/save"
cat > "$work/save/9qe.json" <<'JSON'
{"store": 1, "data": {"formatVersion": 1, "lastFrame": 5, "key3_hit": true, "lighter_hit": true,
 "keys_taken": true, "piece2_taken": true, "lighter_taken": true, "lighter1_taken": true,
 "timeCnt": 300.0, "array": [], "TopCount": 8, "HitClip": true}}
JSON
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"
. "$(dirname "$0")/in_window.sh"
in_window "$(cat <<'STEPS'
  close_ad
  click 640 512 1      # Continue (400, 320): the lounge, the cabinet close-up open
  click 704 541 1      # the lock (440, 338): zoomed in
  stat -c %s "$work/audio.raw" > "$work/before"
  click 602 416 1      # dial 1 (376, 260): to 2, with its click
STEPS
)"
grep -q "no sound" "$work/log.txt" && { echo "the game opened no sound device:"; cat "$work/log.txt"; exit 1; }
python3 - "$work/audio.raw" "$(cat "$work/before")" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
cut = int(sys.argv[2]) // 4 * 4  # whole stereo frames of 16-bit samples
def peak(b):
    return max((abs(v) for v in struct.unpack("<%dh" % (len(b) // 2), b)), default=0) / 32768
before, after = peak(data[:cut]), peak(data[cut:])
print("peak before the click %.3f, after it %.3f (%d bytes before, %d after)" % (before, after, cut, len(data) - cut))
if not (len(data) > cut and before < 0.08 < after):
    sys.exit("the dial's click was not heard after it, over the room's tone")
PY
echo "a real click was heard through the sound device"
