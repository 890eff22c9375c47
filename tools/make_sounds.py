#!/usr/bin/env python3
"""Writes the game's sound effects to assets/sounds/ as 16-bit mono WAV files, and its music loop
as Ogg Vorbis (oggenc, from Debian's vorbis-tools), a twentieth of its size as WAV.

The sounds are synthesised, so the output is the same on every run:
    python3 tools/make_sounds.py [output folder]
"""
import math
import os
import struct
import subprocess
import sys
import tempfile
import wave

from music_loop import loop
from sound_synth import BELL, COIN, SOFT, envelope, noise_source, notes, pitch, tone

RATE = 44100
# The result and unlock chimes and the music are longer: a lower rate keeps the files the page
# downloads small, and these soft timbres have nothing above its 11 kHz.
SMALL_RATE = 22050
PEAK = 0.6  # headroom so overlapping one-shots do not clip at once
MUSIC_PEAK = 0.5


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


def fanfare():
    """Up the C major triad to the octave, then the chord rings: the level is won."""
    length, arpeggio = notes([pitch(m) for m in (72, 76, 79, 84)], 0.09, 0.8, BELL, 4.0, 0.012)
    chord = [pitch(m) for m in (72, 76, 79)]

    def sample(t):
        held = t - 0.36
        ring = 0.0
        if 0.0 <= held < length - 0.36:
            ring = sum(tone(f, held, SOFT) for f in chord) / 3 * envelope(held, length - 0.36, 0.03, 3.0)
        return arpeggio(t) + 0.5 * ring

    return length, sample


def sigh():
    """Three slow soft notes falling down an A minor triad: the level is lost, gently."""
    return notes([pitch(m) for m in (64, 60, 57)], 0.2, 0.6, SOFT, 4.0, 0.02)


def sparkle():
    """A quick climb to a high shimmer over a swelling fifth: something new is yours."""
    length, climb = notes([pitch(m) for m in (72, 76, 79, 84, 88)], 0.06, 0.5, BELL, 5.0, 0.008)

    def sample(t):
        swell = sum(tone(pitch(m), t, SOFT) for m in (60, 67)) / 2 * envelope(t, length, 0.12, 3.0)
        return 0.8 * climb(t) + 0.35 * swell

    return length, sample


def landing():
    """A soft mallet on a big step under a two-note chime: the swarm has come to rest."""
    length, chime = notes([pitch(79), pitch(84)], 0.1, 0.65, BELL, 4.5, 0.01)

    def sample(t):
        phase = 2 * math.pi * (110.0 * t - 40.0 * t * t)
        thump = math.sin(phase) * envelope(t, 0.25, 0.01, 6.0) if t < 0.25 else 0.0
        return chime(t) + 0.6 * thump

    return length, sample


def rendered(make, rate=RATE, gain=PEAK):
    length, sample = make()
    return rate, [sample(n / rate) * gain for n in range(int(length * rate))]


def normalised(values, peak):
    top = max(abs(v) for v in values)
    return [v * peak / top for v in values]


def chime(make):
    rate, values = rendered(make, SMALL_RATE, 1.0)
    return rate, normalised(values, PEAK)


SOUNDS = {
    "click": lambda: rendered(click),
    "collision": lambda: rendered(collision),
    # up a major triad: arrows gained
    "increase": lambda: rendered(lambda: notes([1046.5, 1318.5, 1568.0], 0.05, 0.14)),
    # down a minor triad, darker and lower: arrows spent
    "consume": lambda: rendered(lambda: notes([622.25, 523.25, 415.3], 0.06, 0.16, SOFT, 6.0)),
    # the two-note ring of a coin
    "obtainCoin": lambda: rendered(lambda: notes([987.77, 1318.5], 0.06, 0.25, COIN, 4.0)),
    "upgrade": lambda: rendered(rising_sweep),
    "win": lambda: chime(fanfare),
    "lose": lambda: chime(sigh),
    "unlock": lambda: chime(sparkle),
    "landing": lambda: chime(landing),
    "music": lambda: (SMALL_RATE, normalised(loop(SMALL_RATE), MUSIC_PEAK)),
}


def write(path, rate, values):
    frames = bytearray()
    for value in values:
        frames += struct.pack("<h", int(round(max(-1.0, min(1.0, value)) * 32767)))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(bytes(frames))


# Long sounds ship compressed; quality 2 (about 20 kbit/s mono here) keeps the soft loop clean.
COMPRESSED = {"music"}
VORBIS_QUALITY = "2"


def write_vorbis(path, rate, values):
    with tempfile.TemporaryDirectory() as scratch:
        wav = os.path.join(scratch, "in.wav")
        write(wav, rate, values)
        # A fixed stream serial number, so the same sound gives the same bytes.
        subprocess.run(["oggenc", "--quiet", "--quality", VORBIS_QUALITY, "--serial", "1", "-o", path, wav], check=True)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        rate, values = make()
        file = name + (".ogg" if name in COMPRESSED else ".wav")
        (write_vorbis if name in COMPRESSED else write)(os.path.join(folder, file), rate, values)
        print(f"{file}  {len(values) * 1000 / rate:.0f} ms")


if __name__ == "__main__":
    main()
