#!/usr/bin/env python3
"""Makes the game's sounds: small mono WAV files at 22,050 Hz in assets/sounds/, synthesised here
from sine waves, noise and envelopes (Python's own wave and math modules, nothing else), so every
sound is the project's own. The same seed gives the same files, byte for byte.

    scripts/make_sounds.py [FOLDER]   (default: assets/sounds next to this script's folder)
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(freq, seconds, amp=0.5, attack=0.005, decay=None, shape="sine", glide=None):
    """A tone with a short attack and an exponential decay (time constant `decay`, default a
    quarter of its length); `glide` moves the pitch to that frequency over its length."""
    n = int(seconds * RATE)
    decay = decay or seconds / 4
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = freq if glide is None else freq + (glide - freq) * (i / n)
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "square":
            v = 0.6 if math.sin(phase) >= 0 else -0.6
        else:  # triangle
            v = 2 / math.pi * math.asin(math.sin(phase))
        env = min(1.0, t / attack) * math.exp(-t / decay)
        # The last 5 ms fade out, so nothing clicks at the end.
        env *= min(1.0, (n - i) / (0.005 * RATE))
        out.append(amp * v * env)
    return out


def noise(seconds, amp=0.4, seed=1, smooth=0.0, attack=0.005, decay=None):
    """Noise, low-passed by `smooth` (0 none, towards 1 darker), with the tone envelope."""
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    decay = decay or seconds / 4
    out, last = [], 0.0
    for i in range(n):
        t = i / RATE
        last = smooth * last + (1 - smooth) * rnd.uniform(-1, 1)
        env = min(1.0, t / attack) * math.exp(-t / decay) * min(1.0, (n - i) / (0.005 * RATE))
        out.append(amp * last * env)
    return out


def mix(*parts):
    """Parts as (start in seconds, samples), summed."""
    end = max(int(at * RATE) + len(s) for at, s in parts)
    out = [0.0] * end
    for at, s in parts:
        k = int(at * RATE)
        for i, v in enumerate(s):
            out[k + i] += v
    return out


def seq(*parts):
    out = []
    for p in parts:
        out += p
    return out


def room_tone(base, seconds=2.0, amp=0.05, seed=7):
    """A quiet hum that loops without a seam: every partial and the slow swell complete whole
    cycles in the loop's length."""
    n = int(seconds * RATE)
    rnd = random.Random(seed)
    partials = [(base, 1.0), (base * 2, 0.35), (base * 3, 0.15)]
    partials = [(round(f * seconds) / seconds, a) for f, a in partials]
    phases = [rnd.uniform(0, 2 * math.pi) for _ in partials]
    out = []
    for i in range(n):
        t = i / RATE
        swell = 0.75 + 0.25 * math.sin(2 * math.pi * t / seconds)
        v = sum(a * math.sin(2 * math.pi * f * t + p) for (f, a), p in zip(partials, phases))
        out.append(amp * swell * v / 1.5)
    return out


def sounds():
    return {
        # The inventory.
        "item_taken": seq(tone(660, 0.07, 0.45), tone(990, 0.12, 0.45)),
        "item_placed": mix((0, tone(392, 0.3, 0.4)), (0, tone(494, 0.3, 0.3)), (0.04, tone(587, 0.28, 0.3))),
        "item_back": seq(tone(700, 0.07, 0.4), tone(470, 0.13, 0.4)),
        # Things of the rooms.
        "dial": mix((0, noise(0.03, 0.5, seed=2, decay=0.008)), (0, tone(1800, 0.03, 0.25, decay=0.006))),
        "lock_open": mix((0, noise(0.04, 0.6, seed=3, decay=0.01)), (0.12, noise(0.08, 0.7, seed=4, smooth=0.5,
                                                                                 decay=0.03)),
                         (0.12, tone(220, 0.2, 0.3, decay=0.05))),
        "drawer": mix((0, noise(0.4, 0.35, seed=5, smooth=0.85, attack=0.08, decay=0.3)),
                      (0.38, noise(0.06, 0.6, seed=6, smooth=0.6, decay=0.02))),
        "box": mix((0, tone(180, 0.18, 0.6, decay=0.04, shape="triangle")), (0, noise(0.05, 0.4, seed=8, smooth=0.4,
                                                                                      decay=0.015))),
        "door": mix((0, tone(300, 0.5, 0.25, attack=0.05, decay=0.4, shape="triangle", glide=420)),
                    (0.5, tone(90, 0.3, 0.7, decay=0.08)), (0.5, noise(0.12, 0.5, seed=9, smooth=0.7, decay=0.04))),
        "panel_open": noise(0.3, 0.35, seed=10, smooth=0.6, attack=0.12, decay=0.12),
        "flood_fill": seq(*[tone(300 + 90 * k, 0.06, 0.35, decay=0.03) for k in range(5)]),
        "lamp": mix((0, tone(1200, 0.04, 0.3, decay=0.01)), (0.02, tone(120, 0.2, 0.2, attack=0.02, decay=0.1))),
        "wheel": seq(*[noise(0.035, 0.5, seed=11 + k, smooth=0.3, decay=0.01) + silence(0.03) for k in range(6)]),
        "keypad": tone(880, 0.09, 0.4, shape="square", decay=0.05),
        "ad_count": tone(1320, 0.06, 0.35, decay=0.02),
        # The way out and the end.
        "exit_door": mix((0, tone(110, 1.0, 0.4, attack=0.1, decay=0.6, shape="triangle", glide=160)),
                         (0, noise(1.0, 0.25, seed=20, smooth=0.9, attack=0.2, decay=0.6)),
                         (0.9, tone(523, 0.4, 0.3))),
        "end_screen": mix(*[(0.15 * k, tone(f, 0.6, 0.3)) for k, f in enumerate([523, 659, 784, 1047])]),
        # A quiet tone for each room, looped while the player is in it.
        "room_main": room_tone(55, seed=31),
        "room_f1": room_tone(62, seed=32),
        "room_f2": room_tone(49, seed=33),
        "room_f3": room_tone(58, seed=34),
        "room_f4": room_tone(52, seed=35),
    }


def write(path, samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    scale = 0.9 / peak if peak > 0.9 else 1.0
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v * scale)) * 32767)) for v in samples))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "sounds")
    os.makedirs(folder, exist_ok=True)
    total = 0
    for name, samples in sounds().items():
        path = os.path.join(folder, name + ".wav")
        write(path, samples)
        total += os.path.getsize(path)
    print(f"{len(sounds())} sounds, {total} bytes, in {os.path.normpath(folder)}")


if __name__ == "__main__":
    main()
