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

RATE = 44100
PEAK = 0.6  # headroom so overlapping one-shots do not clip at once


def envelope(t, length, attack=0.004, decay=5.0):
    """Raised-cosine attack, exponential decay, and a short fade so the end never clicks."""
    if t < attack:
        return 0.5 - 0.5 * math.cos(math.pi * t / attack)
    fade = min(1.0, (length - t) / 0.01)
    return math.exp(-decay * (t - attack) / max(length - attack, 1e-6)) * max(0.0, fade)


def tone(freq, t, harmonics=((1, 1.0), (2, 0.25), (3, 0.1))):
    return sum(a * math.sin(2 * math.pi * freq * h * t) for h, a in harmonics) / sum(a for _, a in harmonics)


BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.06))  # bright and clear: things gained
SOFT = ((1, 1.0), (2, 0.08))                         # dull and round: things lost
COIN = ((1, 1.0), (3, 0.3), (5, 0.12))               # hollow, like a small metal disc


def notes(sequence, step, tail, harmonics=BELL, decay=5.0):
    """A short arpeggio: each note starts `step` seconds after the previous and rings for `tail`."""
    length = step * (len(sequence) - 1) + tail

    def sample(t):
        total = 0.0
        for i, freq in enumerate(sequence):
            local = t - i * step
            if 0.0 <= local < tail:
                total += tone(freq, local, harmonics) * envelope(local, tail, 0.004, decay)
        return total * 0.7

    return length, sample


def noise_source(seed):
    """Deterministic white noise, smoothed by a one-pole low-pass of factor `smooth`."""
    state = [seed, 0.0]

    def next_value(smooth):
        state[0] = (state[0] * 1103515245 + 12345) & 0x7FFFFFFF
        white = state[0] / 0x3FFFFFFF - 1.0
        state[1] += (white - state[1]) * smooth
        return state[1]

    return next_value


def click():
    """A soft wooden tap: a falling sine over a breath of noise."""
    length = 0.05
    noise = noise_source(777)

    def sample(t):
        body = math.sin(2 * math.pi * (1500.0 * t - 6000.0 * t * t))
        return (0.9 * body + 0.3 * noise(0.5)) * envelope(t, length, 0.001, 7.0)

    return length, sample


def collision():
    """A dull thud with a short crunch: the swarm hits something."""
    length = 0.18
    noise = noise_source(12345)

    def sample(t):
        phase = 2 * math.pi * (150.0 * t - 180.0 * t * t)
        body = math.sin(phase) + 0.3 * math.sin(2 * phase)
        crunch = noise(0.25) * max(0.0, 1.0 - t / 0.04)
        return (0.8 * body + 0.9 * crunch) * envelope(t, length, 0.002, 6.0)

    return length, sample


def rising_sweep():
    """A swell up an octave and a half with a bright arpeggio on top: something got better."""
    length = 0.5
    sparkle = notes([1046.5, 1318.5, 1568.0, 2093.0], 0.07, 0.22)[1]

    def sample(t):
        freq = 440.0 * 2 ** (t / length * 1.5)
        sweep = tone(freq, t, SOFT) * envelope(t, length, 0.06, 3.0)
        return 0.5 * sweep + 0.5 * sparkle(t)

    return length, sample


SOUNDS = {
    "click": click,
    "collision": collision,
    # up a major triad: arrows gained
    "increase": lambda: notes([1046.5, 1318.5, 1568.0], 0.05, 0.14),
    # down a minor triad, darker and lower: arrows spent
    "consume": lambda: notes([622.25, 523.25, 415.3], 0.06, 0.16, SOFT, 6.0),
    # the two-note ring of a coin
    "obtainCoin": lambda: notes([987.77, 1318.5], 0.06, 0.25, COIN, 4.0),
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
