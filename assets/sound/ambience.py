#!/usr/bin/env python3
"""Writes the foyer's ambience: a soft chord that swells and fades, made to loop without a seam.

Usage: assets/sound/ambience.py venues/foyer/FoyerAmbience.wav
Every frequency completes a whole number of cycles in the loop, so its end meets its start.
"""
import math
import struct
import sys
import wave

RATE = 16000
SECONDS = 6
# A major seventh chord on C, with a fifth below for warmth; each partial swells at its own slow pace.
PARTIALS = [(65.4, 0.30, 1), (130.8, 0.22, 2), (196.0, 0.16, 3), (246.9, 0.12, 1), (329.6, 0.10, 2), (392.0, 0.06, 3)]
PEAK = 0.22


def looped(frequency):
    return round(frequency * SECONDS) / SECONDS


def sample(t):
    value = 0.0
    for frequency, weight, swells in PARTIALS:
        swell = 0.6 + 0.4 * math.sin(2 * math.pi * swells * t / SECONDS)
        value += weight * swell * math.sin(2 * math.pi * looped(frequency) * t)
    return value


def main(path):
    samples = [sample(i / RATE) for i in range(RATE * SECONDS)]
    scale = PEAK / max(abs(s) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", round(s * scale * 32767)) for s in samples))


if __name__ == "__main__":
    main(sys.argv[1])
