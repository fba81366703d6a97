#!/usr/bin/env python3
"""Writes the whiteboard's sounds.

Usage: assets/sound/board.py OUTPUT_FOLDER
Writes BoardStamp.wav (a soft rubber thump with a bright tick) and BoardFill.wav (a short rising splash).
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 16000


def stamp():
    samples = []
    for i in range(int(0.18 * RATE)):
        t = i / RATE
        thump = math.sin(2 * math.pi * (140 - 260 * t) * t) * math.exp(-28 * t)
        tick = math.sin(2 * math.pi * 1900 * t) * math.exp(-90 * t) * 0.35
        samples.append(0.6 * (thump + tick))
    return samples


def fill():
    noise = random.Random(7)
    samples = []
    low = 0.0
    for i in range(int(0.35 * RATE)):
        t = i / RATE
        envelope = min(1.0, t / 0.02) * math.exp(-9 * t)
        low += (noise.uniform(-1, 1) - low) * 0.08
        sweep = math.sin(2 * math.pi * (420 + 900 * t) * t) * 0.45
        samples.append(0.55 * envelope * (low * 1.6 + sweep))
    return samples


def write(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples))


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, "BoardStamp.wav"), stamp())
    write(os.path.join(folder, "BoardFill.wav"), fill())


if __name__ == "__main__":
    main()
