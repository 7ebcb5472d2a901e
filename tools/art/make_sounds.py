#!/usr/bin/env python3
"""Makes the game's short sounds into content/sounds/ (16-bit mono WAV). Standard library only.

    python3 tools/art/make_sounds.py
"""

import math
import os
import random
import sys
import struct
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import music  # noqa: E402

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sounds")


def tone(freq_from, freq_to, seconds, wave_shape="square", volume=0.5, attack=0.005, noise=0.0):
    """A note whose pitch slides from freq_from to freq_to, with a quick attack and a fading tail."""
    out = []
    phase = 0.0
    count = int(seconds * RATE)
    rng = random.Random(7)
    for i in range(count):
        t = i / count
        freq = freq_from * (freq_to / freq_from) ** t
        phase += freq / RATE
        p = phase % 1.0
        if wave_shape == "square":
            v = 1.0 if p < 0.5 else -1.0
        elif wave_shape == "triangle":
            v = 4 * abs(p - 0.5) - 1
        else:
            v = math.sin(2 * math.pi * p)
        if noise:
            v = v * (1 - noise) + (rng.random() * 2 - 1) * noise
        envelope = min(1.0, i / (attack * RATE + 1)) * (1 - t) ** 1.5
        out.append(v * envelope * volume)
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def notes(sequence, length, shape, volume=0.45):
    out = []
    for freq in sequence:
        out += tone(freq, freq, length, shape, volume)
    return out


SOUNDS = {
    "jump": lambda: tone(300, 720, 0.16, "square", 0.35),
    "coin": lambda: tone(988, 988, 0.06, "square", 0.3) + tone(1319, 1319, 0.22, "square", 0.3),
    "hurt": lambda: tone(420, 110, 0.28, "square", 0.45, noise=0.35),
    "win": lambda: notes([523, 659, 784], 0.11, "triangle") + tone(1047, 1047, 0.45, "triangle", 0.5),
    "lose": lambda: notes([494, 440, 392], 0.16, "triangle") + tone(330, 196, 0.6, "triangle", 0.5),
    "click": lambda: tone(1200, 900, 0.04, "sine", 0.4),
    "heal": lambda: notes([660, 880], 0.08, "sine", 0.4) + tone(1320, 1320, 0.2, "sine", 0.35),
    "spring": lambda: tone(180, 900, 0.22, "sine", 0.5) + tone(900, 600, 0.08, "sine", 0.3),
    "bump": lambda: tone(160, 90, 0.1, "square", 0.45, noise=0.2),
    "splash": lambda: tone(600, 150, 0.35, "sine", 0.5, noise=0.7),
    "checkpoint": lambda: notes([392, 523], 0.09, "triangle") + tone(659, 659, 0.25, "triangle", 0.45),
}


sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import enemy_sounds  # noqa: E402
import mechanism_sounds  # noqa: E402
import weapon_sounds  # noqa: E402
import power_sounds  # noqa: E402

enemy_sounds.add(SOUNDS, tone, notes)
mechanism_sounds.add(SOUNDS, tone, notes)
weapon_sounds.add(SOUNDS, tone, notes)
power_sounds.add(SOUNDS, tone, notes)


def write(name, samples):
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))
    print("sounds/" + name + ".wav")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in sorted(SOUNDS.items()):
        write(name, make() + silence(0.02))
    for name, make in sorted(music.MUSIC.items()):
        write(name, make(RATE))  # loops: no silence at the end


if __name__ == "__main__":
    main()
