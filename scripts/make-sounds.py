#!/usr/bin/env python3
"""Synthesises the game's short sound clips (tones and noise bursts) into assets/Sound/SE/."""
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "assets" / "Sound" / "SE"


def envelope(i, n, attack=0.01, release=0.3):
    t = i / RATE
    length = n / RATE
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    fall = min(1.0, (length - t) / (length * release)) if release > 0 else 1.0
    return max(0.0, rise * fall)


def tone(freqs, seconds, volume=0.5, attack=0.005, release=0.5, glide=1.0):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        f_scale = glide ** (t / seconds)
        v = sum(math.sin(2 * math.pi * f * f_scale * t) for f in freqs) / len(freqs)
        out.append(v * volume * envelope(i, n, attack, release))
    return out


def noise(seconds, volume=0.4, smooth=0.0, release=0.8, seed=1):
    rng = random.Random(seed)
    n = int(RATE * seconds)
    out, last = [], 0.0
    for i in range(n):
        last = last * smooth + rng.uniform(-1, 1) * (1 - smooth)
        out.append(last * volume * envelope(i, n, 0.002, release))
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def concat(*parts):
    return [s for p in parts for s in p]


def melody(notes, beat, volume=0.3):
    return concat(*(tone([f, f * 2], beat, volume, 0.01, 0.3) for f in notes))


def save(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / f"{name}.wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


C, E, G, A = 523.25, 659.25, 783.99, 880.0
save("bgm", melody([C, E, G, E, A, G, E, C] * 2, 0.25))
save("se_button_push", tone([1200], 0.08, 0.6, 0.002, 0.6))
save("se_object_put", mix(tone([180], 0.15, 0.6, 0.002, 0.8, glide=0.6), noise(0.06, 0.3, 0.7)))
save("se_rake_nomal", noise(0.25, 0.35, 0.3, seed=2))
save("se_rake_bold", noise(0.3, 0.5, 0.5, seed=3))
save("se_rake_narasi", noise(0.5, 0.3, 0.8, seed=4))
save("se_rake_stamp", mix(tone([90], 0.2, 0.7, 0.001, 0.9, glide=0.5), noise(0.05, 0.5, 0.2, seed=5)))
save("se_result_gage", tone([440], 0.6, 0.4, 0.01, 0.2, glide=2.0))
save("se_result_shamisen", concat(tone([392, 784], 0.18, 0.5, 0.001, 0.9), tone([523, 1046], 0.3, 0.5, 0.001, 0.9)))
save("se_coin", concat(tone([988], 0.06, 0.5, 0.001, 0.2), tone([1319], 0.25, 0.5, 0.001, 0.8)))
