"""The menu and game music: eight bars of a soft pad, a round bass and a plucked arpeggio in C.

Every note is added into a circular buffer, so the tails of the last bar ring on into the first
and the loop has no seam: played end to start it is one continuous piece.
"""
import math

from sound_synth import pitch, tone

BEAT = 0.6  # 100 beats a minute
BAR = 4 * BEAT
# One chord a bar, as MIDI notes from the root: C, A minor, F, G, C, A minor, D minor, G.
CHORDS = [(48, (0, 4, 7)), (45, (0, 3, 7)), (41, (0, 4, 7)), (43, (0, 4, 7)),
          (48, (0, 4, 7)), (45, (0, 3, 7)), (50, (0, 3, 7)), (43, (0, 4, 7))]
# Which chord tone each eighth note picks (3 is the root an octave up); the second half climbs.
ARPEGGIOS = [(0, 1, 2, 1, 3, 2, 1, 2), (0, 2, 3, 2, 1, 3, 2, 3)]

PAD = ((1, 1.0), (2, 0.12), (3, 0.03))
BASS = ((1, 1.0), (2, 0.2))
PLUCK = ((1, 1.0), (2, 0.3), (3, 0.08), (4, 0.03))


def add_note(buffer, rate, start, length, sample):
    """Adds sample(local time) for `length` seconds from `start`, wrapping past the loop's end."""
    first = int(round(start * rate))
    size = len(buffer)
    for n in range(int(length * rate)):
        buffer[(first + n) % size] += sample(n / rate)


def swell(attack, hold, release):
    """Rises over `attack` seconds, holds, then falls over `release`: a pad's shape."""
    def gain(t):
        if t < attack:
            return 0.5 - 0.5 * math.cos(math.pi * t / attack)
        if t < attack + hold:
            return 1.0
        return 0.5 + 0.5 * math.cos(math.pi * min(1.0, (t - attack - hold) / release))
    return gain


def struck(attack, decay, length):
    """A soft onset and an exponential ring that reaches silence at `length`."""
    def gain(t):
        rise = 0.5 - 0.5 * math.cos(math.pi * t / attack) if t < attack else 1.0
        tail = min(1.0, (length - t) / 0.05)
        return rise * math.exp(-decay * t) * max(0.0, tail)
    return gain


def loop(rate):
    buffer = [0.0] * int(len(CHORDS) * BAR * rate)
    pad_gain = swell(0.5, BAR - 0.5, 0.9)
    bass_gain = struck(0.02, 2.2, 2 * BEAT)
    pluck_gain = struck(0.006, 3.5, 1.2)
    for bar, (root, shape) in enumerate(CHORDS):
        start = bar * BAR
        for interval in shape:
            freq = pitch(root + 12 + interval)
            # Two voices a little apart in pitch make the pad breathe.
            add_note(buffer, rate, start, BAR + 0.9, lambda t, f=freq: 0.11 * pad_gain(t) * (
                tone(f * 0.998, t, PAD) + tone(f * 1.002, t + 0.25, PAD)))
        for beat in (0, 2):
            freq = pitch(root + (7 if beat == 2 and bar % 2 else 0))
            add_note(buffer, rate, start + beat * BEAT, 2 * BEAT,
                     lambda t, f=freq: 0.34 * bass_gain(t) * tone(f, t, BASS))
        tones = [root + 24 + i for i in shape] + [root + 36]
        for eighth, pick in enumerate(ARPEGGIOS[bar * 2 // len(CHORDS)]):
            freq = pitch(tones[pick])
            accent = 1.0 if eighth % 2 == 0 else 0.7
            add_note(buffer, rate, start + eighth * BEAT / 2, 1.2,
                     lambda t, f=freq, a=accent: 0.16 * a * pluck_gain(t) * tone(f, t, PLUCK))
    return buffer
