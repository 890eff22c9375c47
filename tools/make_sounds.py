#!/usr/bin/env python3
"""Writes the game's six short sound effects to assets/sounds/ as 16-bit mono WAV files.

The sounds are synthesised, so the output is the same on every run:
    python3 tools/make_sounds.py [output folder]
"""
import math
import os
import struct
import sys
import wave

RATE = 22050
PEAK = 0.6  # headroom so overlapping one-shots do not clip at once


def envelope(t, length, attack=0.004):
    """Fast attack, exponential-ish release that reaches silence at the end."""
    if t < attack:
        return t / attack
    rest = (t - attack) / max(length - attack, 1e-6)
    return max(0.0, (1.0 - rest)) ** 2


def tone(freq, t, harmonics=((1, 1.0), (2, 0.25), (3, 0.1))):
    return sum(a * math.sin(2 * math.pi * freq * h * t) for h, a in harmonics) / sum(a for _, a in harmonics)


def notes(sequence, step, tail):
    """A short arpeggio: each note starts `step` seconds after the previous and rings for `tail`."""
    length = step * (len(sequence) - 1) + tail

    def sample(t):
        total = 0.0
        for i, freq in enumerate(sequence):
            local = t - i * step
            if 0.0 <= local < tail:
                total += tone(freq, local) * envelope(local, tail)
        return total * 0.7

    return length, sample


def click():
    length = 0.045

    def sample(t):
        return tone(1800.0 - 9000.0 * t, t, ((1, 1.0), (2, 0.3))) * envelope(t, length, 0.001)

    return length, sample


def collision():
    length = 0.14
    state = [12345]

    def noise():
        state[0] = (state[0] * 1103515245 + 12345) & 0x7FFFFFFF
        return state[0] / 0x3FFFFFFF - 1.0

    def sample(t):
        freq = 190.0 - 600.0 * t
        body = math.sin(2 * math.pi * freq * t)
        crack = noise() * max(0.0, 1.0 - t / 0.03)
        return (0.8 * body + 0.35 * crack) * envelope(t, length, 0.002)

    return length, sample


def rising_sweep():
    length = 0.42
    sparkle = notes([1046.5, 1318.5, 1568.0, 2093.0], 0.07, 0.2)[1]

    def sample(t):
        freq = 440.0 * 2 ** (t / length * 1.5)
        sweep = tone(freq, t) * envelope(t, length, 0.02)
        return 0.55 * sweep + 0.45 * sparkle(t)

    return length, sample


SOUNDS = {
    "click": click,
    "collision": collision,
    "increase": lambda: notes([1046.5, 1318.5, 1568.0], 0.05, 0.12),
    "consume": lambda: notes([783.99, 659.25, 523.25], 0.05, 0.12),
    "obtainCoin": lambda: notes([987.77, 1318.5], 0.07, 0.2),
    "upgrade": rising_sweep,
}


def write(path, length, sample):
    count = int(length * RATE)
    frames = bytearray()
    for n in range(count):
        value = max(-1.0, min(1.0, sample(n / RATE) * PEAK))
        frames += struct.pack("<h", int(round(value * 32767)))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        length, sample = make()
        write(os.path.join(folder, name + ".wav"), length, sample)
        print(f"{name}.wav  {length * 1000:.0f} ms")


if __name__ == "__main__":
    main()
