#!/usr/bin/env python3
"""Writes the players' background songs and the camera's shutter sound.

Usage: assets/sound/songs.py OUTPUT_FOLDER
Writes Song0.wav to Song7.wav (short tunes, each in its own key, tempo and timbre) and Shutter.wav.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 16000
# Steps of a major pentatonic scale, so that any run of notes sounds friendly.
PENTATONIC = [0, 2, 4, 7, 9, 12, 14, 16]
# (root note in Hz, beats a minute, harmonics of the lead, seed of the tune)
SONGS = [
    (261.6, 108, [1.0, 0.35, 0.15], 11),
    (293.7, 96, [1.0, 0.5], 23),
    (329.6, 120, [1.0, 0.2, 0.3, 0.1], 37),
    (220.0, 88, [1.0, 0.6, 0.25], 41),
    (349.2, 132, [1.0, 0.15], 53),
    (246.9, 100, [1.0, 0.4, 0.4], 67),
    (196.0, 116, [1.0, 0.3, 0.2, 0.2], 79),
    (277.2, 92, [1.0, 0.45], 83),
]
BARS = 8
PEAK = 0.5


def note(root, step):
    return root * 2 ** (step / 12)


def tone(samples, start, seconds, frequency, harmonics, loudness):
    count = int(seconds * RATE)
    for i in range(count):
        t = i / RATE
        envelope = min(1.0, t / 0.01) * math.exp(-3.0 * t / seconds)
        value = sum(w * math.sin(2 * math.pi * frequency * (k + 1) * t) for k, w in enumerate(harmonics))
        at = start + i
        if at < len(samples):
            samples[at] += loudness * envelope * value


def song(root, tempo, harmonics, seed):
    tune = random.Random(seed)
    beat = 60.0 / tempo
    samples = [0.0] * int(BARS * 4 * beat * RATE)
    chords = [0, 7, 9, 5]
    for bar in range(BARS):
        chord = chords[bar % 4]
        bar_start = bar * 4 * beat
        # A bass note on each beat and a melody of eighths and quarters above it.
        for b in range(4):
            tone(samples, int((bar_start + b * beat) * RATE), beat, note(root / 2, chord), [1.0, 0.2], 0.35)
        t = 0.0
        while t < 4 * beat - 1e-6:
            length = beat / 2 if tune.random() < 0.6 else beat
            if tune.random() < 0.85:
                step = tune.choice(PENTATONIC) + (chord if tune.random() < 0.3 else 0)
                tone(samples, int((bar_start + t) * RATE), length, note(root, step), harmonics, 0.3)
            t += length
    scale = PEAK / max(abs(s) for s in samples)
    return [s * scale for s in samples]


def shutter():
    noise = random.Random(5)
    samples = []
    for click in (0.0, 0.07):
        start = int(click * RATE)
        samples.extend([0.0] * (start - len(samples)))
        for i in range(int(0.05 * RATE)):
            samples.append((noise.random() * 2 - 1) * math.exp(-i / (0.008 * RATE)) * 0.7)
    return samples


def write(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples))


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for index, (root, tempo, harmonics, seed) in enumerate(SONGS):
        write(os.path.join(folder, "Song%d.wav" % index), song(root, tempo, harmonics, seed))
    write(os.path.join(folder, "Shutter.wav"), shutter())


if __name__ == "__main__":
    main(sys.argv[1])
