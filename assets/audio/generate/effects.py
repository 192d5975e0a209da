"""Velgrad's sound effects. Each function returns (mono signal, length in s,
peak level in dBFS); make_audio.py trims, fades and normalises them."""

import numpy as np
from scipy import signal

import dsp
import instruments as I
from dsp import SR, n_of, midi_hz, sine, saw, pulse, white, filt, sweep, expcurve, drive


def _buf(seconds):
    return np.zeros(n_of(seconds))


def _add(buf, x, at, gain=1.0):
    s = n_of(at) if at > 0 else 0
    m = min(len(x), len(buf) - s)
    if m > 0:
        buf[s:s + m] += x[:m] * gain
    return buf


def _room(x, rng, t60=0.8, wet=0.2, predelay=0.01):
    ir = dsp.make_ir(rng, t60=t60, predelay=predelay)[0]
    ir /= np.sqrt(np.sum(ir ** 2))
    w = signal.oaconvolve(x, ir)[: len(x)]
    w *= np.sqrt(np.mean(x ** 2) / (np.mean(w ** 2) + 1e-20))
    return x + wet * w


def _ting(rng, f, tau=0.25, n_s=0.6):
    """A small metal disc struck: a few inharmonic partials."""
    n = n_of(n_s)
    t = np.arange(n) / SR
    x = np.zeros(n)
    for r, a, tt in ((1.0, 1.0, 1.0), (1.59, 0.6, 0.7), (2.14, 0.4, 0.5), (2.65, 0.3, 0.35), (3.9, 0.15, 0.25)):
        if f * r < 0.45 * SR:
            x += a * np.sin(2 * np.pi * f * r * t + rng.uniform(0, 6.28)) * np.exp(-t / (tau * tt))
    x += filt(white(rng, n), "hp", 6000.0) * np.exp(-t / 0.002) * 0.5
    return x * np.clip(t / 0.0005, 0, 1)


def click(rng):
    n = n_of(0.06)
    t = np.arange(n) / SR
    f = 900.0 + 700.0 * np.exp(-t / 0.006)
    x = sine(f, n) * np.exp(-t / 0.009)
    x += 0.5 * sine(320.0, n) * np.exp(-t / 0.006)
    x += 0.6 * filt(white(rng, n), "hp", 2500.0) * np.exp(-t / 0.0012)
    return x, 0.06, -3.0


def letter(rng):
    n = n_of(0.05)
    t = np.arange(n) / SR
    x = filt(white(rng, n), "bp", 4200.0, 2.0) * np.exp(-t / 0.003) * 2.0
    x += 0.4 * sine(2600.0, n) * np.exp(-t / 0.005)
    x = filt(x, "lp", 9000.0)
    return x, 0.05, -14.0


def choice(rng):
    b = _buf(0.45)
    _add(b, I.glock(float(midi_hz(76)), 0.2, 0.6, rng, tau=0.35), 0.0)
    _add(b, I.epiano(float(midi_hz(76)), 0.1, 0.4, rng), 0.0, 0.4)
    _add(b, I.glock(float(midi_hz(83)), 0.2, 0.7, rng, tau=0.4), 0.07)
    _add(b, I.epiano(float(midi_hz(83)), 0.1, 0.4, rng), 0.07, 0.4)
    return _room(b, rng, 0.6, 0.18), 0.45, -2.0


def mission(rng):
    b = _buf(1.0)
    for i, m in enumerate((84, 88, 91, 96)):
        _add(b, I.glock(float(midi_hz(m)), 0.3, 0.8, rng, tau=0.5), i * 0.065)
        _add(b, I.bell(float(midi_hz(m - 12)), 0.1, 0.5, rng, ratio=3.5, index=1.0, tau=0.35), i * 0.065, 0.35)
    n = len(b)
    t = np.arange(n) / SR
    sh = filt(white(rng, n), "hp", 8000.0) * np.exp(-np.maximum(t - 0.2, 0) / 0.15) * np.clip(t / 0.2, 0, 1) * 0.05
    return _room(b + sh, rng, 1.0, 0.25), 1.0, -1.5


def coin(rng):
    b = _buf(0.65)
    times = [0.0, 0.05, 0.11, 0.16, 0.24, 0.31]
    for i, at in enumerate(times):
        f = 2300.0 * 2 ** (rng.uniform(-0.15, 0.25)) * (1.0 + 0.04 * i)
        _add(b, _ting(rng, f, tau=0.16), at, 1.0 - 0.1 * i)
    # the classic "collected" blip rides on top
    n = n_of(0.12)
    t = np.arange(n) / SR
    f = np.where(t < 0.05, midi_hz(83), midi_hz(88))
    blip = pulse(f, n, 0.5) * np.exp(-t / 0.08) * 0.25
    _add(b, filt(blip, "lp", 6000.0), 0.0)
    return _room(b, rng, 0.5, 0.15), 0.65, -1.5


def gem(rng):
    b = _buf(0.9)
    for i, m in enumerate((93, 97, 100, 105)):
        x = I.bell(float(midi_hz(m)), 0.05, 0.6, rng, ratio=2.0, index=1.2, tau=0.25)
        x2 = I.bell(float(midi_hz(m) * 1.004), 0.05, 0.5, rng, ratio=2.0, index=1.2, tau=0.25)
        _add(b, x + x2, i * 0.055, 0.6)
    spark = np.zeros(len(b))
    for _ in range(18):
        at = rng.uniform(0.05, 0.5)
        _add(spark, _ting(rng, rng.uniform(5000, 9000), tau=0.05, n_s=0.15), at, rng.uniform(0.1, 0.3))
    return _room(b + spark, rng, 0.9, 0.3), 0.9, -1.5


def item(rng):
    b = _buf(0.85)
    for i, m in enumerate((67, 71, 74, 79)):
        _add(b, I.harp(float(midi_hz(m)), 0.3, 0.8, rng, tau=0.5), i * 0.06)
    _add(b, I.glock(float(midi_hz(86)), 0.3, 0.6, rng, tau=0.45), 0.24, 0.7)
    p = I.pad(float(midi_hz(55)), 0.3, 0.6, rng, cutoff=1400, attack=0.15, rel=0.35)[0]
    _add(b, p, 0.0, 0.35)
    return _room(b, rng, 0.8, 0.2), 0.85, -1.5


def levelup(rng):
    b = _buf(1.45)
    br = lambda m, d, v=0.8: I.brass(float(midi_hz(m)), d, v, rng, bright=1.2)
    for at in (0.0, 0.09, 0.18):
        _add(b, br(67, 0.06), at, 0.8)
    for m in (60, 64, 67, 72):
        _add(b, br(m, 0.75, 0.9), 0.28, 0.55)
    for i, m in enumerate((79, 84, 88, 91, 96)):
        _add(b, I.glock(float(midi_hz(m)), 0.2, 0.6, rng, tau=0.4), 0.3 + i * 0.05, 0.35)
    _add(b, I.tom(rng, f=90.0, tau=0.3, length=0.6), 0.28, 0.7)
    _add(b, I.crash(rng, tau=0.5, length=1.1), 0.28, 0.1)
    return _room(b, rng, 1.2, 0.25), 1.45, -1.5


def hit(rng):
    n = n_of(0.25)
    t = np.arange(n) / SR
    thump = sine(55.0 + 120.0 * np.exp(-t / 0.02), n) * np.exp(-t / 0.06)
    slap = filt(white(rng, n), "bp", 1500.0, 1.2) * np.exp(-t / 0.008) * 1.2
    body = filt(white(rng, n), "lp", 2500.0) * np.exp(-t / 0.025) * 0.8
    x = drive(thump + slap + body, 2.0)
    return x, 0.25, -1.5


def hit_strong(rng):
    n = n_of(0.5)
    t = np.arange(n) / SR
    thump = sine(42.0 + 170.0 * np.exp(-t / 0.03), n) * np.exp(-t / 0.13)
    slap = filt(white(rng, n), "bp", 1200.0, 0.9) * np.exp(-t / 0.012) * 1.5
    crunch = filt(white(rng, n), "bp", 3000.0, 1.5) * np.exp(-t / 0.03)
    crunch *= (1.0 + np.sign(np.sin(2 * np.pi * 60 * t))) * 0.5
    x = drive(thump * 1.2 + slap + crunch * 0.6, 3.0)
    x = filt(x, "peak", 90.0, 1.0, 4.0)
    return x, 0.5, -1.5


def miss(rng):
    n = n_of(0.4)
    t = np.arange(n) / SR
    fc = np.interp(t, [0, 0.14, 0.4], [500.0, 2600.0, 700.0])
    x = sweep(white(rng, n), "bp", fc, q=1.8, block=64)
    env = np.interp(t, [0, 0.13, 0.4], [0.0, 1.0, 0.0]) ** 1.5
    x2 = sweep(white(rng, n), "bp", fc * 1.9, q=3.0, block=64) * 0.4
    return (x + x2) * env, 0.4, -3.0


def win(rng):
    b = _buf(1.45)
    mel = [(0.0, 72, 0.1), (0.1, 76, 0.1), (0.2, 79, 0.1), (0.3, 84, 0.12), (0.45, 79, 0.08), (0.55, 84, 0.7)]
    for at, m, d in mel:
        _add(b, I.brass(float(midi_hz(m)), d, 0.85, rng, bright=1.3), at, 0.6)
        _add(b, I.lead_square(float(midi_hz(m + 12)), d, 0.5, rng, width=0.3), at, 0.12)
    for m in (60, 64, 67):
        _add(b, I.brass(float(midi_hz(m)), 0.7, 0.7, rng), 0.55, 0.35)
    _add(b, I.snare(rng, tau=0.1), 0.55, 0.4)
    _add(b, I.kick(rng, f0=140, f1=50, tau=0.2), 0.55, 0.5)
    _add(b, I.crash(rng, tau=0.7, length=1.0), 0.55, 0.3)
    for i in range(6):
        _add(b, I.glock(float(midi_hz(96 + (0, 4, 7)[i % 3])), 0.1, 0.4, rng, tau=0.3), 0.6 + i * 0.06, 0.25)
    return _room(b, rng, 1.1, 0.22), 1.45, -1.5


def lose(rng):
    b = _buf(1.45)
    mel = [(0.0, 67, 0.22), (0.27, 66, 0.22), (0.54, 65, 0.22), (0.81, 64, 0.55)]
    for at, m, d in mel:
        x = I.lead_saw(float(midi_hz(m)), d, 0.7, rng, cutoff=900, vib=0.012 if d > 0.3 else 0.0, attack=0.02)
        _add(b, x, at, 0.8)
        _add(b, I.brass(float(midi_hz(m - 12)), d, 0.5, rng, bright=0.4), at, 0.4)
    _add(b, I.tom(rng, f=65.0, tau=0.35, length=0.6), 0.81, 0.6)
    return _room(b, rng, 1.0, 0.2), 1.45, -1.5


def heal(rng):
    b = _buf(1.0)
    n = len(b)
    t = np.arange(n) / SR
    for i, m in enumerate((72, 76, 79, 83, 86)):
        f = float(midi_hz(m))
        nn = n - n_of(i * 0.08)
        tt = np.arange(nn) / SR
        x = (sine(f, nn) + 0.3 * sine(2 * f, nn)) * np.clip(tt / 0.12, 0, 1) * np.exp(-tt / 0.45)
        x *= 1.0 + 0.3 * np.sin(2 * np.pi * 9.0 * tt)
        _add(b, x, i * 0.08, 0.45)
    sp = filt(white(rng, n), "bp", 7000.0, 1.5) * np.interp(t, [0, 0.3, 1.0], [0.0, 0.12, 0.0])
    _add(b, I.glock(float(midi_hz(91)), 0.2, 0.4, rng, tau=0.35), 0.35, 0.5)
    return _room(b + sp, rng, 1.0, 0.3), 1.0, -1.5


def slider_good(rng):
    b = _buf(0.4)
    _add(b, I.bell(float(midi_hz(93)), 0.05, 0.8, rng, ratio=2.0, index=1.0, tau=0.18), 0.0)
    _add(b, I.glock(float(midi_hz(100)), 0.05, 0.6, rng, tau=0.2), 0.04, 0.6)
    return _room(b, rng, 0.5, 0.15), 0.4, -1.5


def slider_bad(rng):
    n = n_of(0.4)
    t = np.arange(n) / SR
    f = expcurve(n, 210.0, 140.0)
    x = pulse(f, n, 0.4) + 0.5 * saw(f * 1.01, n)
    x = filt(x, "lp", 1400.0, 1.0)
    gate = np.where((t < 0.14) | ((t > 0.18) & (t < 0.36)), 1.0, 0.0)
    gate = dsp.onepole_lp(gate, 150.0)
    return x * gate, 0.4, -3.0


def shot(rng):
    n = n_of(0.2)
    t = np.arange(n) / SR
    f = 280.0 + 1300.0 * np.exp(-t / 0.035)
    x = pulse(f, n, 0.5) * 0.6 + sine(f * 0.5, n) * 0.5
    x *= np.exp(-t / 0.06)
    puff = filt(white(rng, n), "bp", 2500.0, 0.8) * np.exp(-t / 0.01) * 0.7
    return filt(x + puff, "lp", 7000.0), 0.2, -2.0


def block_break(rng):
    b = _buf(0.55)
    n = len(b)
    t = np.arange(n) / SR
    thump = sine(60.0 + 90.0 * np.exp(-t / 0.02), n) * np.exp(-t / 0.07)
    _add(b, thump, 0.0, 0.9)
    crunch = filt(white(rng, n), "bp", 1800.0, 0.8) * np.exp(-t / 0.04)
    crunch *= 0.6 + 0.4 * (rng.uniform(size=n) > 0.7)
    _add(b, crunch, 0.0, 0.9)
    for _ in range(9):
        at = rng.uniform(0.0, 0.25)
        f = rng.uniform(350.0, 1600.0)
        m = n_of(0.09)
        tt = np.arange(m) / SR
        knock = filt(white(rng, m), "bp", f, 8.0) * np.exp(-tt / 0.02) * 4.0
        _add(b, knock, at, rng.uniform(0.3, 0.8))
    for _ in range(6):
        _add(b, _ting(rng, rng.uniform(2500, 5000), tau=0.04, n_s=0.12), rng.uniform(0.12, 0.4), 0.12)
    return drive(b, 1.5), 0.55, -1.5


def bounce(rng):
    n = n_of(0.18)
    t = np.arange(n) / SR
    f = 520.0 + 420.0 * (1.0 - np.exp(-t / 0.015)) - 200.0 * t
    x = sine(f, n) * np.exp(-t / 0.05)
    x += 0.35 * sine(f * 2.71, n) * np.exp(-t / 0.02)
    x += 0.5 * filt(white(rng, n), "bp", 3000.0, 1.0) * np.exp(-t / 0.002)
    return x, 0.18, -2.0


def bonus(rng):
    b = _buf(0.75)
    for i, m in enumerate((76, 80, 83, 88, 92, 95)):
        x = I.lead_square(float(midi_hz(m)), 0.06, 0.7, rng, width=0.25, cutoff=7000)
        _add(b, x, i * 0.045, 0.45)
        _add(b, I.glock(float(midi_hz(m + 12)), 0.05, 0.5, rng, tau=0.25), i * 0.045, 0.3)
    return _room(b, rng, 0.8, 0.25), 0.75, -1.5


def portal(rng):
    n = n_of(1.45)
    t = np.arange(n) / SR
    fc1 = np.interp(t, [0, 0.7, 1.45], [250.0, 4000.0, 500.0])
    fc2 = fc1 * (1.5 + 0.5 * np.sin(2 * np.pi * 3.0 * t))
    nz = white(rng, n)
    x = sweep(nz, "bp", fc1, q=4.0, block=64) + 0.8 * sweep(nz, "bp", fc2, q=6.0, block=64)
    x = filt(x, "lp", 9000.0)
    hum_f = 70.0 * 2 ** (t / 1.0) * (1.0 + 0.02 * np.sin(2 * np.pi * 7.0 * t))
    hum = sine(hum_f, n) + 0.4 * sine(hum_f * 2.0, n) + 0.2 * saw(hum_f * 3.0, n)
    hum = filt(hum, "lp", 1200.0)
    env = np.interp(t, [0, 0.55, 0.9, 1.45], [0.0, 1.0, 0.7, 0.0]) ** 1.3
    return _room((x * 0.9 + hum * 0.5) * env, rng, 1.2, 0.3), 1.45, -1.5


def door(rng):
    b = _buf(0.8)
    n = len(b)
    t = np.arange(n) / SR
    hiss = filt(filt(white(rng, n), "hp", 2500.0), "lp", 8000.0)
    hiss *= np.interp(t, [0, 0.03, 0.25, 0.45], [0.0, 1.0, 0.4, 0.0]) * 0.35
    f = np.interp(t, [0, 0.5], [95.0, 70.0])
    motor = saw(f, n) * 0.5 + pulse(f * 2.0, n, 0.3) * 0.2
    motor = filt(filt(motor, "lp", 700.0), "hp", 60.0)
    motor *= np.interp(t, [0, 0.05, 0.45, 0.52], [0.0, 1.0, 0.9, 0.0])
    _add(b, hiss + motor, 0.0)
    m = n_of(0.3)
    tt = np.arange(m) / SR
    thunk = sine(60.0 + 80.0 * np.exp(-tt / 0.015), m) * np.exp(-tt / 0.06)
    thunk += filt(white(rng, m), "bp", 900.0, 1.5) * np.exp(-tt / 0.01) * 0.6
    _add(b, thunk, 0.5, 1.0)
    return _room(b, rng, 0.6, 0.15), 0.8, -1.5


def notify(rng):
    b = _buf(0.35)
    n = n_of(0.05)
    t = np.arange(n) / SR
    pop = sine(400.0 + 1500.0 * (t / 0.05) ** 1.5, n) * np.sin(np.pi * t / 0.05)
    _add(b, pop, 0.0, 0.6)
    _add(b, I.glock(float(midi_hz(83)), 0.1, 0.7, rng, tau=0.2), 0.04)
    _add(b, I.glock(float(midi_hz(88)), 0.1, 0.8, rng, tau=0.25), 0.11)
    return _room(b, rng, 0.5, 0.15), 0.35, -1.5


def menu_open(rng):
    b = _buf(0.4)
    n = len(b)
    t = np.arange(n) / SR
    fc = np.interp(t, [0, 0.22], [600.0, 3200.0])
    sw = sweep(white(rng, n), "bp", fc, q=2.0) * np.interp(t, [0, 0.15, 0.3], [0.0, 1.0, 0.0])
    _add(b, sw, 0.0, 0.7)
    _add(b, I.glock(float(midi_hz(88)), 0.1, 0.5, rng, tau=0.18), 0.17, 0.45)
    return _room(b, rng, 0.5, 0.15), 0.4, -2.0


EFFECTS = {
    "sfx_click": click, "sfx_letter": letter, "sfx_choice": choice, "sfx_mission": mission,
    "sfx_coin": coin, "sfx_gem": gem, "sfx_item": item, "sfx_levelup": levelup, "sfx_hit": hit,
    "sfx_hit_strong": hit_strong, "sfx_miss": miss, "sfx_win": win, "sfx_lose": lose, "sfx_heal": heal,
    "sfx_slider_good": slider_good, "sfx_slider_bad": slider_bad, "sfx_shot": shot,
    "sfx_block_break": block_break, "sfx_bounce": bounce, "sfx_bonus": bonus, "sfx_portal": portal,
    "sfx_door": door, "sfx_notify": notify, "sfx_menu_open": menu_open,
}
