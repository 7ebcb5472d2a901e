"""The game's two music loops: a calm one for the menus and a brisk one for the levels.
Chiptune voices (a square lead, a triangle bass, a noise hat) over four chords; each loop
ends where it began, so an emitter can loop it without a seam. Used by make_sounds.py."""

import math
import random

A4 = 440.0
NOTE = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def pitch(name):
    """'C5', 'F#4' -> Hz."""
    semis = NOTE[name[0]] + (1 if "#" in name else 0) + 12 * (int(name[-1]) - 4)
    return A4 * 2 ** (semis / 12)


def voice(shape, phase):
    p = phase % 1.0
    if shape == "square":
        return 1.0 if p < 0.5 else -1.0
    if shape == "pulse":
        return 1.0 if p < 0.25 else -1.0
    if shape == "triangle":
        return 4 * abs(p - 0.5) - 1
    return math.sin(2 * math.pi * p)


def render(rate, beats, bpm, parts):
    """parts: (shape, volume, [(start beat, length in beats, note name)], decay per second)."""
    seconds_per_beat = 60.0 / bpm
    out = [0.0] * int(beats * seconds_per_beat * rate)
    for shape, volume, notes, decay in parts:
        for start, length, name in notes:
            freq = pitch(name)
            first = int(start * seconds_per_beat * rate)
            count = int(length * seconds_per_beat * rate)
            phase = 0.0
            for i in range(count):
                t = i / rate
                envelope = min(1.0, t / 0.004) * math.exp(-decay * t) * min(1.0, (count - i) / (0.01 * rate))
                phase += freq / rate
                out[(first + i) % len(out)] += voice(shape, phase) * envelope * volume
    return out


def hats(rate, beats, bpm, every, volume, seed):
    rng = random.Random(seed)
    seconds_per_beat = 60.0 / bpm
    out = [0.0] * int(beats * seconds_per_beat * rate)
    step = every * seconds_per_beat
    t = 0.0
    while t < beats * seconds_per_beat - 1e-6:
        first = int(t * rate)
        for i in range(int(0.04 * rate)):
            out[first + i] += (rng.random() * 2 - 1) * volume * math.exp(-i / (0.008 * rate))
        t += step
    return out


def mix(*tracks):
    return [sum(values) for values in zip(*tracks)]


CHORDS = [("C", ["C4", "E4", "G4"]), ("G", ["B3", "D4", "G4"]), ("A", ["A3", "C4", "E4"]), ("F", ["A3", "C4", "F4"])]


def menu_music(rate):
    """Eight bars at 96 beats a minute: arpeggios and a slow bass."""
    bpm, beats = 96, 32
    arpeggio, bass = [], []
    for bar in range(8):
        root, chord = CHORDS[bar % 4]
        for i in range(8):
            arpeggio.append((bar * 4 + i * 0.5, 0.45, chord[[0, 1, 2, 1][i % 4]][:-1] + str(int(chord[[0, 1, 2, 1][i % 4]][-1]) + 1)))
        bass.append((bar * 4, 2, root + "2"))
        bass.append((bar * 4 + 2, 2, root + "2"))
    melody = [(0, 2, "E5"), (2, 2, "G5"), (4, 3, "D5"), (8, 2, "C5"), (10, 2, "E5"), (12, 3, "A4"),
              (16, 2, "E5"), (18, 2, "G5"), (20, 3, "B5"), (24, 2, "A5"), (26, 1, "G5"), (27, 1, "F5"), (28, 3, "E5")]
    return mix(render(rate, beats, bpm, [("pulse", 0.07, arpeggio, 5.0), ("triangle", 0.22, bass, 0.6),
                                         ("sine", 0.16, melody, 0.9)]),
               hats(rate, beats, bpm, 1.0, 0.025, 3))


def level_music(rate):
    """Eight bars at 132 beats a minute: a bouncing bass, a square lead and hats on the eighths."""
    bpm, beats = 132, 32
    bass, stabs = [], []
    for bar in range(8):
        root, chord = CHORDS[bar % 4]
        for i in range(4):
            bass.append((bar * 4 + i, 0.45, root + "2"))
            bass.append((bar * 4 + i + 0.5, 0.45, root + "3"))
        for beat in (1, 3):
            for n in chord:
                stabs.append((bar * 4 + beat, 0.3, n))
    lead = [(0, 1, "G5"), (1, 0.5, "E5"), (1.5, 0.5, "G5"), (2, 1, "C6"), (3, 1, "G5"),
            (4, 1, "D5"), (5, 0.5, "G5"), (5.5, 0.5, "B5"), (6, 2, "D6"),
            (8, 1, "E5"), (9, 0.5, "A5"), (9.5, 0.5, "C6"), (10, 1, "E6"), (11, 1, "C6"),
            (12, 1, "A5"), (13, 1, "F5"), (14, 1, "C6"), (15, 1, "A5")]
    lead += [(16 + s, l, n) for s, l, n in lead[:10]] + [(28, 1, "C6"), (29, 1, "A5"), (30, 1, "F5"), (31, 1, "G5")]
    return mix(render(rate, beats, bpm, [("triangle", 0.24, bass, 2.0), ("pulse", 0.05, stabs, 8.0),
                                         ("square", 0.07, lead, 2.5)]),
               hats(rate, beats, bpm, 0.5, 0.035, 5))


MUSIC = {"music_menu": menu_music, "music_level": level_music}
