"""The building blocks of the game's synthesised sounds: envelopes, timbres, arpeggios, noise."""
import math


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


def pitch(midi):
    """Equal-tempered frequency of a MIDI note number (69 is A4, 440 Hz)."""
    return 440.0 * 2 ** ((midi - 69) / 12)


def notes(sequence, step, tail, harmonics=BELL, decay=5.0, attack=0.004):
    """A short arpeggio: each note starts `step` seconds after the previous and rings for `tail`."""
    length = step * (len(sequence) - 1) + tail

    def sample(t):
        total = 0.0
        for i, freq in enumerate(sequence):
            local = t - i * step
            if 0.0 <= local < tail:
                total += tone(freq, local, harmonics) * envelope(local, tail, attack, decay)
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
