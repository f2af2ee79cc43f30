#!/usr/bin/env python3
"""Writes FireBall's sounds to assets/FireBall/Sounds/: seven short hit tones (one per level in
turn, so level 8 takes the first again) and the fail, clear and map-clear jingles. 16-bit mono
WAV at 22050 Hz; run again after changing a note."""
import math
import os
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "FireBall", "Sounds")


def note(freq, seconds, volume=0.6, shape="pluck"):
    count = int(RATE * seconds)
    samples = []
    for i in range(count):
        t = i / RATE
        if shape == "pluck":
            env = math.exp(-t * 18.0)
        else:
            attack = min(1.0, t / 0.01)
            env = attack * max(0.0, 1.0 - t / seconds) ** 0.6
        value = math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(4 * math.pi * freq * t)
        samples.append(volume * env * value / 1.3)
    return samples


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def melody(notes, step, shape="tone"):
    out = []
    for freq in notes:
        out += note(freq, step, 0.5, shape)
    return out


# A pentatonic row of hits: each level's hit has its own pitch, and the burst raises it further.
for i, freq in enumerate([523.25, 587.33, 659.25, 783.99, 880.0, 1046.5, 1174.66]):
    write("Hit%d" % (i + 1), note(freq, 0.12))
write("LevelFail", melody([392.0, 329.63, 261.63, 196.0], 0.16))
write("LevelClear", melody([523.25, 659.25, 783.99, 1046.5, 1318.5], 0.12))
write("MapLevelClear", melody([659.25, 783.99, 987.77, 1318.5], 0.1))
