#!/usr/bin/env python3
"""Synthesises the game's twelve sound cues into data/.

Only the standard library is used, and every random draw comes from one
fixed seed, so running this again gives the same files byte for byte.

    python3 tools/make_sounds.py [output folder]   (default: data/ beside tools/)

Cues: 0 open click, 1 start jingle, 2 3 4 7 10 hits, 5 select blip,
6 8 deaths, 9 block clank, a status chime.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 44100
PEAK_LIMIT = 10 ** (-1.5 / 20)      # never above -1.5 dBFS
TARGET_LOUD = 10 ** (-10.0 / 20)    # loudness of the loudest 50 ms window

rng = random.Random(20000701)


# ---------------------------------------------------------------- helpers

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(freq, seconds, shape="sine", harmonics=None, phase=0.0):
    """A tone whose frequency may be a number or a function of time."""
    n = int(seconds * RATE)
    out = []
    ph = phase
    for i in range(n):
        t = i / RATE
        f = freq(t) if callable(freq) else freq
        ph += 2 * math.pi * f / RATE
        if harmonics:
            v = sum(a * math.sin(k * ph) for k, a in harmonics)
        elif shape == "square":
            v = math.tanh(4 * math.sin(ph))
        elif shape == "saw":
            v = 2 * ((ph / (2 * math.pi)) % 1.0) - 1
        elif shape == "tri":
            v = 2 / math.pi * math.asin(math.sin(ph))
        else:
            v = math.sin(ph)
        out.append(v)
    return out


def noise(seconds):
    return [rng.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def envelope(sig, attack, decay, curve=1.0):
    """Linear attack, an exponential decay, and a 5 ms close to silence
    so that no part ends on a step."""
    n = len(sig)
    a = max(1, int(attack * RATE))
    tail = min(n, int(0.005 * RATE))
    out = []
    for i, v in enumerate(sig):
        if i < a:
            g = i / a
        else:
            t = (i - a) / RATE
            g = math.exp(-t / decay) ** curve
        if i >= n - tail:
            g *= (n - 1 - i) / tail
        out.append(v * g)
    return out


def lowpass(sig, cutoff):
    """One-pole low pass; cutoff may be a function of time."""
    out = []
    y = 0.0
    for i, v in enumerate(sig):
        c = cutoff(i / RATE) if callable(cutoff) else cutoff
        k = 1 - math.exp(-2 * math.pi * c / RATE)
        y += k * (v - y)
        out.append(y)
    return out


def highpass(sig, cutoff):
    lp = lowpass(sig, cutoff)
    return [a - b for a, b in zip(sig, lp)]


def bandpass(sig, freq, q):
    """RBJ biquad band pass (constant peak gain)."""
    w = 2 * math.pi * freq / RATE
    alpha = math.sin(w) / (2 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in sig:
        y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def mix(*parts):
    """Mix (signal, gain, start seconds) triples."""
    n = max(int(s * RATE) + len(sig) for sig, g, s in parts)
    out = [0.0] * n
    for sig, g, s in parts:
        o = int(s * RATE)
        for i, v in enumerate(sig):
            out[o + i] += g * v
    return out


def drive(sig, amount):
    """Soft saturation: adds bite and tames the crest of a transient."""
    norm = math.tanh(amount)
    return [math.tanh(amount * v) / norm for v in sig]


def fade(sig, fade_in=0.002, fade_out=0.012):
    n = len(sig)
    fi = max(1, int(fade_in * RATE))
    fo = max(1, int(fade_out * RATE))
    out = list(sig)
    for i in range(min(fi, n)):
        out[i] *= i / fi
    for i in range(min(fo, n)):
        out[n - 1 - i] *= i / fo
    return out


def level(sig):
    """Even the loudness out: scale so the loudest 50 ms window hits the
    target RMS, but never let the peak pass the limit."""
    win = int(0.05 * RATE)
    best = 0.0
    acc = sum(v * v for v in sig[:win])
    best = acc
    for i in range(win, len(sig)):
        acc += sig[i] * sig[i] - sig[i - win] * sig[i - win]
        best = max(best, acc)
    rms = math.sqrt(max(best, 1e-12) / min(win, len(sig)))
    gain = TARGET_LOUD / rms
    peak = max(abs(v) for v in sig)
    gain = min(gain, PEAK_LIMIT / peak)
    return [v * gain for v in sig]


def write(folder, name, sig):
    sig = level(fade(sig))
    path = os.path.join(folder, name)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(
            struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767)))
            for v in sig))
    return path


def note(n):
    """MIDI note number to Hz."""
    return 440.0 * 2 ** ((n - 69) / 12)


# ------------------------------------------------------------------ cues

def open_click():
    # a soft wooden "tock": a short damped tone with a breath of noise
    body = envelope(tone(lambda t: 1150 - 2500 * t, 0.07), 0.001, 0.012)
    tick = envelope(bandpass(noise(0.03), 3200, 2.0), 0.0005, 0.004)
    return mix((body, 0.8, 0.0), (tick, 0.6, 0.0), (silence(0.09), 0, 0))


def start_jingle():
    # a bright little fanfare: rising arpeggio, a cheeky grace note, held chord
    brass = [(1, 1.0), (2, 0.45), (3, 0.3), (4, 0.15), (5, 0.08)]
    bell = [(1, 1.0), (2, 0.25), (3, 0.1)]

    def voice(midi, start, length, gain, partials=brass, vib=0.0):
        f0 = note(midi)
        sig = tone(lambda t: f0 * (1 + vib * math.sin(2 * math.pi * 5.5 * t)
                                   * min(1.0, t / 0.2)),
                   length, harmonics=partials)
        sig = envelope(sig, 0.012, length * 0.7)
        return (fade(sig, 0.004, 0.05), gain, start)

    parts = []
    step = 0.105
    for k, m in enumerate([67, 72, 76, 79]):          # G4 C5 E5 G5
        parts.append(voice(m, k * step, 0.16, 0.55))
    parts.append(voice(83, 4 * step, 0.07, 0.35))      # grace B5
    t = 4 * step + 0.07
    for m, g in [(84, 0.5), (76, 0.35), (72, 0.35), (60, 0.4)]:
        parts.append(voice(m, t, 1.45, g, vib=0.006))  # C6 chord over C4
    for m in [96, 91]:                                  # sparkle on top
        parts.append(voice(m, t + 0.02, 0.5, 0.12, partials=bell))
    # a soft drum under the first and the last note
    kick = envelope(tone(lambda t: 140 * math.exp(-t * 18) + 45, 0.3),
                    0.002, 0.09)
    parts.append((kick, 0.7, 0.0))
    parts.append((kick, 0.8, t))
    return mix(*parts)


def hit_thump():
    # a heavy body blow: dropping sine plus a short crack
    body = envelope(tone(lambda t: 55 + 170 * math.exp(-t * 30), 0.26),
                    0.001, 0.07)
    crack = envelope(lowpass(noise(0.05), 2500), 0.0005, 0.01)
    return drive(mix((body, 1.0, 0), (crack, 0.8, 0)), 2.5)


def hit_slap():
    # an open-winged slap: a bright noise burst with a wooden knock
    burst = envelope(bandpass(noise(0.16), 1800, 0.8), 0.0008, 0.025)
    knock = envelope(tone(lambda t: 420 - 900 * t, 0.1), 0.001, 0.02)
    return drive(mix((burst, 1.3, 0), (knock, 0.6, 0)), 2.0)


def hit_crunch():
    # a crunching peck: gritty noise, a mid tone, then a little rattle
    grit = envelope(lowpass(noise(0.22), lambda t: 5000 * math.exp(-t * 12)
                            + 300), 0.001, 0.05)
    grit = [round(v * 6) / 6 for v in grit]            # coarse, crunchy
    mid = envelope(tone(lambda t: 260 - 300 * t, 0.2, shape="square"),
                   0.001, 0.04)
    rattle = envelope(bandpass(noise(0.08), 900, 3), 0.001, 0.02)
    return drive(mix((grit, 0.9, 0), (mid, 0.5, 0), (rattle, 0.5, 0.06)), 2.2)


def hit_whack():
    # a cartoon whack: a square tone falling fast, with a noisy snap
    fall = envelope(tone(lambda t: 120 + 500 * math.exp(-t * 22), 0.24,
                         shape="square"), 0.001, 0.06)
    fall = lowpass(fall, 3000)
    snap = envelope(highpass(noise(0.04), 2000), 0.0005, 0.006)
    return drive(mix((fall, 0.8, 0), (snap, 0.9, 0)), 1.8)


def hit_double():
    # a one-two: two quick strikes, the second harder and lower
    def strike(f_hi, f_lo, length):
        body = envelope(tone(lambda t: f_lo + (f_hi - f_lo) * math.exp(-t * 40),
                             length), 0.001, length / 4)
        hiss = envelope(bandpass(noise(length), 2600, 1.2), 0.0005, 0.012)
        return mix((body, 1.0, 0), (hiss, 0.9, 0))
    return drive(mix((strike(500, 160, 0.09), 0.6, 0.0),
                     (strike(330, 80, 0.2), 1.0, 0.075)), 2.3)


def select_blip():
    # two rising square blips, friendly and short
    a = envelope(tone(note(81), 0.06, shape="square"), 0.002, 0.03)
    b = envelope(tone(note(88), 0.1, shape="square"), 0.002, 0.05)
    return lowpass(mix((a, 0.7, 0), (b, 0.8, 0.055)), 4500)


def death_fall():
    # a long falling wail with a wobble, fading into a thud
    wail = tone(lambda t: (700 * math.exp(-t * 3.2) + 90)
                * (1 + 0.04 * math.sin(2 * math.pi * 9 * t)), 0.52,
                harmonics=[(1, 1.0), (2, 0.35), (3, 0.2)])
    env = [math.sin(math.pi * min(1.0, i / (0.52 * RATE))) ** 0.6
           for i in range(len(wail))]
    wail = [v * e for v, e in zip(wail, env)]
    thud = envelope(tone(lambda t: 70 + 90 * math.exp(-t * 25), 0.12),
                    0.002, 0.04)
    return mix((wail, 0.8, 0), (thud, 0.9, 0.43))


def death_squawk():
    # a last strangled squawk: buzzy saw through a closing formant, in steps
    parts = []
    for k, (f, ln) in enumerate([(520, 0.11), (430, 0.11), (300, 0.28)]):
        buzz = tone(lambda t, f=f: f * (1 - 0.25 * t)
                    * (1 + 0.02 * math.sin(2 * math.pi * 23 * t)), ln,
                    shape="saw")
        buzz = bandpass(buzz, 1100 - 250 * k, 2.5)
        buzz = envelope(buzz, 0.006, ln * 0.6)
        parts.append((fade(buzz, 0.004, 0.03), 1.0, k * 0.12))
    return drive(mix(*parts), 1.5)


def block_clank():
    # claws on armour: inharmonic metal partials that ring and fade
    partials = [(523, 1.0, 0.09), (1187, 0.7, 0.07), (1871, 0.55, 0.05),
                (2749, 0.4, 0.035), (3560, 0.3, 0.025)]
    parts = []
    for f, a, d in partials:
        ring = envelope(tone(f * (1 + rng.uniform(-0.004, 0.004)), 0.4,
                             phase=rng.uniform(0, 6.28)), 0.0008, d)
        parts.append((ring, a, 0))
    click = envelope(highpass(noise(0.02), 3000), 0.0003, 0.003)
    parts.append((click, 0.35, 0))
    return mix(*parts)


def status_chime():
    # a two-note bell: E6 then B6, with a bell's stretched partials
    def bell(f, length):
        return mix(*[(envelope(tone(f * r, length), 0.002, d), a, 0)
                     for r, a, d in [(1, 1.0, 0.16), (2.01, 0.4, 0.09),
                                     (2.76, 0.25, 0.06), (5.4, 0.1, 0.03)]])
    return mix((bell(note(88), 0.3), 0.8, 0), (bell(note(95), 0.42), 0.8, 0.12))


CUES = [
    ("0.wav", open_click),
    ("1.wav", start_jingle),
    ("2.wav", hit_thump),
    ("3.wav", hit_slap),
    ("4.wav", hit_crunch),
    ("5.wav", select_blip),
    ("6.wav", death_fall),
    ("7.wav", hit_whack),
    ("8.wav", death_squawk),
    ("9.wav", block_clank),
    ("10.wav", hit_double),
    ("a.wav", status_chime),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    os.makedirs(folder, exist_ok=True)
    for name, make in CUES:
        sig = make()
        write(folder, name, sig)
        print("%-7s %.3f s" % (name, len(sig) / RATE))


if __name__ == "__main__":
    main()
