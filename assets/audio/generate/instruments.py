"""Synthesised instruments. Each voice takes a frequency (Hz), a held time
(s), a velocity 0..1 and a numpy Generator, and returns a mono array (or a
stereo (2, n) array for the wide voices) that includes its release tail."""

import numpy as np

from dsp import (SR, n_of, adsr, perc, saw, pulse, sine, tri, white, filt, sweep,
                 drive, expcurve)


def _detuned(osc, f, n, cents, rng, **kw):
    return osc(f * 2.0 ** (cents / 1200.0), n, phase0=rng.uniform(), **kw)


# ---------------------------------------------------------------- keys & plucks

def epiano(f, dur, vel, rng, bright=1.0, rel=0.35):
    """Electric-piano tine: two FM pairs, the index falls as the note rings."""
    n = n_of(dur + rel + 0.05)
    t = np.arange(n) / SR
    idx = (0.6 + 2.2 * vel * bright) * np.exp(-t / 0.45) + 0.25
    mod = sine(f, n, phase0=rng.uniform()) * idx
    body = sine(f, n, pm=mod)
    tine = sine(f * 15.0, n) * np.exp(-t / 0.02) * 0.25 * vel * bright
    low = sine(f * 0.5 * 2 ** (3 / 1200), n) * 0.0
    decay = 1.6 * (220.0 / max(f, 80.0)) ** 0.35
    env = adsr(n, 0.002, decay * 5, 0.0, rel, dur)
    trem = 1.0 + 0.08 * np.sin(2 * np.pi * 4.6 * t + rng.uniform(0, 6.28))
    return (body + tine + low) * env * trem * (0.35 + 0.65 * vel)


def pluck(f, dur, vel, rng, bright=1.0, tau=0.35, wave="saw", rel=0.12):
    n = n_of(dur + rel + 0.02)
    t = np.arange(n) / SR
    if wave == "saw":
        x = 0.6 * _detuned(saw, f, n, 4, rng) + 0.6 * _detuned(saw, f, n, -5, rng)
    elif wave == "square":
        x = pulse(f, n, 0.35, phase0=rng.uniform())
    else:
        x = 0.8 * _detuned(saw, f, n, 0, rng) + 0.5 * pulse(f * 2, n, 0.5)
    fc = f * 1.2 + (f * 6 + 2500.0) * bright * vel * np.exp(-t / (tau * 0.45))
    x = sweep(x, "lp", fc, q=0.9)
    env = adsr(n, 0.002, tau * 5, 0.0, rel, dur)
    return x * env * (0.3 + 0.7 * vel)


def harp(f, dur, vel, rng, tau=0.9):
    """Plucked string: a burst of filtered noise circulating in a tuned,
    gently damped delay loop."""
    n = n_of(max(dur, 0.2) + tau * 1.6)
    p = SR / f
    d = int(np.floor(p)) - 1
    w = p - np.floor(p)
    h = (1 - w) * np.array([0.25, 0.5, 0.25, 0.0]) + w * np.array([0.0, 0.25, 0.5, 0.25])
    g = np.exp(-p / (tau * SR))
    y = np.zeros(n + 4)
    burst = filt(white(rng, d + 4) * vel, "lp", min(9000.0, f * 12))
    y[4:d + 8] = burst[: len(y[4:d + 8])]
    pos = d + 8
    while pos < n + 4:
        end = min(pos + d, n + 4)
        k = np.arange(pos, end)
        y[pos:end] = g * (h[0] * y[k - d] + h[1] * y[k - d - 1] + h[2] * y[k - d - 2] + h[3] * y[k - d - 3])
        pos = end
    y = y[4:]
    env = adsr(n, 0.001, 60.0, 1.0, 0.25, max(dur, 0.2) + tau * 1.2)
    return filt(y * env, "hp", 60.0) * 1.6


def bell(f, dur, vel, rng, ratio=3.5, index=2.0, tau=1.2, rel=0.5):
    n = n_of(dur + tau * 2.5 + rel)
    t = np.arange(n) / SR
    mi = index * vel * np.exp(-t / (tau * 0.5))
    mod = sine(f * ratio, n, phase0=rng.uniform()) * mi
    x = sine(f, n, pm=mod) + 0.35 * sine(f * 2.0, n) * np.exp(-t / (tau * 0.4))
    env = perc(n, 0.002, tau) * np.clip(1.0 - t / (n / SR), 0, 1) ** 0.5
    return x * env * (0.3 + 0.7 * vel)


def glock(f, dur, vel, rng, tau=0.9):
    n = n_of(tau * 3.0 + 0.05)
    t = np.arange(n) / SR
    parts = [(1.0, 1.0, 1.0), (2.76, 0.45, 0.45), (5.40, 0.25, 0.22), (8.93, 0.12, 0.12)]
    x = np.zeros(n)
    for r, amp, tt in parts:
        if f * r < 15000.0:
            x += amp * sine(f * r, n, phase0=rng.uniform()) * np.exp(-t / (tau * tt))
    x *= np.clip(t / 0.0015, 0, 1)
    x *= np.clip(1.0 - t / (n / SR), 0, 1)
    return x * (0.3 + 0.7 * vel)


# ---------------------------------------------------------------- pads & strings

def pad(f, dur, vel, rng, cutoff=1800.0, attack=0.6, rel=1.2, voices=3, spread=9.0,
        wave="saw", q=0.8, lfo=0.15):
    n = n_of(dur + rel + 0.05)
    t = np.arange(n) / SR
    out = np.zeros((2, n))
    for c in range(2):
        x = np.zeros(n)
        for v in range(voices):
            cents = spread * (v - (voices - 1) / 2.0) + rng.uniform(-2, 2) + (c - 0.5) * spread * 0.4
            if wave == "saw":
                x += _detuned(saw, f, n, cents, rng)
            elif wave == "square":
                x += _detuned(pulse, f, n, cents, rng, width=0.5)
            else:
                x += _detuned(tri, f, n, cents, rng) * 1.5
        fc = cutoff * (1.0 + 0.25 * np.sin(2 * np.pi * lfo * t + rng.uniform(0, 6.28)))
        x = sweep(x, "lp", fc, q=q, block=256)
        out[c] = x / voices
    env = adsr(n, attack, 0.8, 0.85, rel, dur)
    return out * env * (0.4 + 0.6 * vel)


def strings(f, dur, vel, rng, cutoff=3200.0, attack=0.35, rel=0.6):
    n = n_of(dur + rel + 0.05)
    t = np.arange(n) / SR
    vib = 1.0 + 0.004 * np.sin(2 * np.pi * 5.2 * t + rng.uniform(0, 6.28)) * np.clip(t / 0.5, 0, 1)
    out = np.zeros((2, n))
    for c in range(2):
        x = np.zeros(n)
        for cents in (-7, 0, 7):
            x += _detuned(saw, f * vib, n, cents + rng.uniform(-2, 2), rng)
        x = filt(x, "lp", cutoff, 0.6)
        x = filt(x, "peak", 1100.0, 1.0, 3.0)
        out[c] = filt(x, "hp", 150.0) / 3.0
    env = adsr(n, attack, 0.4, 0.9, rel, dur)
    return out * env * (0.4 + 0.6 * vel)


def organ(f, dur, vel, rng, rel=0.15):
    n = n_of(dur + rel + 0.02)
    x = (sine(f, n) + 0.5 * sine(2 * f, n) + 0.25 * sine(3 * f, n) + 0.12 * sine(4 * f, n))
    return x * adsr(n, 0.01, 0.2, 0.9, rel, dur) * (0.4 + 0.6 * vel)


# ---------------------------------------------------------------- basses

def bass_sub(f, dur, vel, rng, rel=0.08, tone=0.25):
    n = n_of(dur + rel + 0.01)
    x = sine(f, n, phase0=0.0) + tone * tri(f * 2, n, phase0=0.25)
    x = drive(x, 1.2)
    return x * adsr(n, 0.004, 0.3, 0.85, rel, dur) * (0.5 + 0.5 * vel)


def bass_saw(f, dur, vel, rng, cutoff=300.0, env_amt=1400.0, tau=0.12, q=1.1, dist=1.5,
             rel=0.06, sub=0.6):
    n = n_of(dur + rel + 0.01)
    t = np.arange(n) / SR
    x = 0.7 * saw(f, n, phase0=rng.uniform()) + 0.5 * saw(f * 1.006, n, phase0=rng.uniform())
    fc = cutoff + env_amt * vel * np.exp(-t / tau)
    x = sweep(x, "lp", fc, q=q)
    x = x + sub * sine(f, n)
    x = drive(x, dist)
    return x * adsr(n, 0.003, 0.4, 0.8, rel, dur) * (0.5 + 0.5 * vel)


def bass_pluck(f, dur, vel, rng, rel=0.08):
    n = n_of(dur + rel + 0.01)
    t = np.arange(n) / SR
    x = pulse(f, n, 0.4) * 0.5 + sine(f, n) * 0.9
    fc = 180.0 + 1200.0 * vel * np.exp(-t / 0.07)
    x = sweep(x, "lp", fc, q=0.8)
    return x * adsr(n, 0.003, 0.7, 0.55, rel, dur) * (0.5 + 0.5 * vel)


# ---------------------------------------------------------------- leads

def lead_saw(f, dur, vel, rng, cutoff=2600.0, vib=0.006, rel=0.18, attack=0.01, dist=0.0):
    n = n_of(dur + rel + 0.02)
    t = np.arange(n) / SR
    v = 1.0 + vib * np.sin(2 * np.pi * 5.5 * t) * np.clip((t - 0.18) / 0.3, 0, 1)
    x = 0.6 * _detuned(saw, f * v, n, 6, rng) + 0.6 * _detuned(saw, f * v, n, -6, rng)
    fc = cutoff * (0.55 + 0.45 * vel) + 2500.0 * vel * np.exp(-t / 0.12)
    x = sweep(x, "lp", fc, q=1.0)
    x = drive(x, dist)
    return x * adsr(n, attack, 0.5, 0.75, rel, dur) * (0.4 + 0.6 * vel)


def lead_square(f, dur, vel, rng, width=0.25, rel=0.06, vib=0.0, cutoff=6000.0):
    n = n_of(dur + rel + 0.01)
    t = np.arange(n) / SR
    v = 1.0 + vib * np.sin(2 * np.pi * 6.0 * t) * np.clip((t - 0.12) / 0.2, 0, 1)
    x = pulse(f * v, n, width, phase0=rng.uniform())
    x = filt(x, "lp", cutoff, 0.7)
    return x * adsr(n, 0.003, 0.25, 0.7, rel, dur) * (0.4 + 0.6 * vel)


def flute(f, dur, vel, rng, rel=0.2, breath=0.12):
    """Soft airy lead: sine + a touch of triangle with breath noise."""
    n = n_of(dur + rel + 0.02)
    t = np.arange(n) / SR
    v = 1.0 + 0.005 * np.sin(2 * np.pi * 5.0 * t + 1.0) * np.clip((t - 0.2) / 0.3, 0, 1)
    x = sine(f * v, n) + 0.22 * tri(f * v * 2, n) + 0.08 * sine(f * v * 3, n)
    nz = filt(white(rng, n), "bp", f * 2.0, 1.5) * breath * (1.0 + 2.0 * np.exp(-t / 0.06))
    return (x + nz) * adsr(n, 0.05, 0.3, 0.85, rel, dur) * (0.4 + 0.6 * vel)


def brass(f, dur, vel, rng, rel=0.15, bright=1.0):
    n = n_of(dur + rel + 0.02)
    t = np.arange(n) / SR
    v = 1.0 + 0.004 * np.sin(2 * np.pi * 5.0 * t) * np.clip((t - 0.25) / 0.3, 0, 1)
    x = 0.6 * _detuned(saw, f * v, n, 5, rng) + 0.6 * _detuned(saw, f * v, n, -5, rng)
    rise = 1.0 - np.exp(-t / 0.05)
    fc = f * 1.5 + (900.0 + 2400.0 * vel * bright) * rise * (0.75 + 0.25 * np.exp(-t / 0.3))
    x = sweep(x, "lp", fc, q=0.7)
    return x * adsr(n, 0.03, 0.4, 0.85, rel, dur) * (0.4 + 0.6 * vel)


# ---------------------------------------------------------------- drums

def kick(rng, vel=1.0, f0=150.0, f1=48.0, ptau=0.035, tau=0.22, click=0.5, dist=1.5, length=0.5):
    n = n_of(length)
    t = np.arange(n) / SR
    fr = f1 + (f0 - f1) * np.exp(-t / ptau)
    x = sine(fr, n)
    x *= perc(n, 0.001, tau)
    c = filt(white(rng, n), "hp", 1500.0) * np.exp(-t / 0.0025) * np.clip(t / 0.0004, 0, 1) * click
    x = drive(x + c, dist)
    x *= np.clip(1.0 - t / length, 0, 1) ** 0.5
    return x * vel


def snare(rng, vel=1.0, tone=180.0, tau=0.13, snap=1.0, length=0.4, body=0.6):
    n = n_of(length)
    t = np.arange(n) / SR
    b = (sine(tone * (1 + 0.5 * np.exp(-t / 0.01)), n) + 0.5 * sine(tone * 1.83, n)) * np.exp(-t / 0.045) * body
    nz = white(rng, n)
    nz = filt(filt(nz, "hp", 1200.0), "lp", 9000.0) * np.exp(-t / tau) * snap
    x = drive(b + nz, 1.3)
    x *= np.clip(t / 0.0008, 0, 1) * np.clip(1.0 - t / length, 0, 1)
    return x * vel


def clap(rng, vel=1.0, tau=0.11, length=0.35):
    n = n_of(length)
    t = np.arange(n) / SR
    env = np.zeros(n)
    for k, off in enumerate((0.0, 0.011, 0.022)):
        m = t >= off
        env[m] = np.maximum(env[m], 0.9 * np.exp(-(t[m] - off) / 0.006))
    m = t >= 0.03
    env[m] = np.maximum(env[m], 0.7 * np.exp(-(t[m] - 0.03) / tau))
    nz = filt(filt(white(rng, n), "bp", 1300.0, 1.2), "hp", 700.0)
    x = nz * env * 2.5
    x *= np.clip(1.0 - t / length, 0, 1)
    return x * vel


_METAL = (205.3, 304.4, 369.6, 522.7, 540.0, 800.0)


def _metal(n, scale=1.0):
    x = np.zeros(n)
    for f in _METAL:
        x += pulse(f * scale * 1.7, n, 0.5)
    return x / len(_METAL)


def hat(rng, vel=1.0, tau=0.035, length=None, tone=7000.0):
    length = length or max(0.06, tau * 6)
    n = n_of(length)
    t = np.arange(n) / SR
    x = 0.6 * _metal(n) + 0.7 * white(rng, n)
    x = filt(filt(x, "hp", tone, 0.9), "hp", tone * 0.8)
    x = filt(x, "peak", 10500.0, 1.0, 3.0)
    x *= perc(n, 0.0005, tau) * np.clip(1.0 - t / length, 0, 1)
    return x * vel * 1.6


def crash(rng, vel=1.0, tau=0.9, length=2.6):
    n = n_of(length)
    t = np.arange(n) / SR
    x = 0.5 * _metal(n, 1.13) + white(rng, n)
    x = filt(filt(x, "hp", 3500.0, 0.8), "lp", 13000.0)
    x *= perc(n, 0.001, tau) * (0.4 + 0.6 * np.exp(-t / 0.12)) * np.clip(1.0 - t / length, 0, 1)
    return x * vel


def ride(rng, vel=1.0, tau=0.45, length=1.0):
    n = n_of(length)
    t = np.arange(n) / SR
    x = 0.9 * _metal(n, 1.9) + 0.3 * white(rng, n)
    x = filt(x, "hp", 4500.0, 0.8)
    x += 0.25 * sine(3150.0, n) * np.exp(-t / 0.3)
    x *= perc(n, 0.0008, tau) * np.clip(1.0 - t / length, 0, 1)
    return x * vel


def tom(rng, f=110.0, vel=1.0, tau=0.25, length=0.5):
    n = n_of(length)
    t = np.arange(n) / SR
    fr = f * (1.0 + 0.6 * np.exp(-t / 0.03))
    x = sine(fr, n) * perc(n, 0.001, tau)
    x += filt(white(rng, n), "bp", f * 4, 1.0) * np.exp(-t / 0.02) * 0.4
    x = drive(x, 1.3) * np.clip(1.0 - t / length, 0, 1)
    return x * vel


def shaker(rng, vel=1.0, length=0.12):
    n = n_of(length)
    t = np.arange(n) / SR
    env = np.clip(t / 0.012, 0, 1) * np.exp(-t / 0.03)
    x = filt(filt(white(rng, n), "hp", 5000.0), "lp", 12000.0) * env
    return x * vel * 1.5


def tick(rng, vel=1.0, f=2200.0, tau=0.012, length=0.08):
    """Woodblock/clock tick: a resonant body struck by a short click."""
    n = n_of(length)
    t = np.arange(n) / SR
    x = sine(f, n) * np.exp(-t / tau) + 0.6 * sine(f * 1.48, n) * np.exp(-t / (tau * 0.6))
    x += filt(white(rng, n), "hp", 3000.0) * np.exp(-t / 0.0015) * 0.5
    x *= np.clip(t / 0.0004, 0, 1) * np.clip(1.0 - t / length, 0, 1)
    return x * vel


def rim(rng, vel=1.0, length=0.08):
    n = n_of(length)
    t = np.arange(n) / SR
    x = filt(white(rng, n), "bp", 1800.0, 6.0) * 3.0 + sine(820.0, n) * 0.6
    x *= np.exp(-t / 0.012) * np.clip(1.0 - t / length, 0, 1)
    return x * vel


def riser(rng, length=2.0, f0=300.0, f1=6000.0, q=2.0):
    n = n_of(length)
    t = np.arange(n) / SR
    fc = expcurve(n, f0, f1)
    x = sweep(white(rng, n), "bp", fc, q=q, block=128)
    env = (t / length) ** 2 * np.clip((length - t) / 0.03, 0, 1)
    return x * env * 2.0


def noise_swell(rng, length, fc=2000.0):
    n = n_of(length)
    t = np.arange(n) / SR
    x = filt(white(rng, n), "bp", fc, 0.7)
    env = np.sin(np.pi * t / length) ** 2
    return x * env
