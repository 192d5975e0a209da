"""The eleven loops of Velgrad. Each function composes one piece with the
sequencer in compose.py and returns a stereo array mastered for looping."""

import numpy as np

import dsp
import instruments as I
from dsp import SR, n_of
from compose import (transpose, Song, Key, play_chords, play_bass, play_arp, play_drums, write_melody,
                     play_notes)


def P(fn, **fixed):
    """Bind instrument parameters."""
    def voice(f, dur, vel, rng, **kw):
        args = dict(fixed)
        args.update(kw)
        return fn(f, dur, vel, rng, **args)
    return voice


def kit(rng, bus="drums", kick=None, snare=None, hat=None, n=3):
    kick = kick or {}
    snare = snare or {}
    hat = hat or {}
    k = {
        "kick": ([I.kick(rng, **kick)], bus, 0.0, 1.0),
        "snare": ([I.snare(rng, **snare) for _ in range(n)], bus, 0.05, 0.8),
        "clap": ([I.clap(rng) for _ in range(n)], bus, -0.05, 0.7),
        "hat": ([I.hat(rng, **hat) for _ in range(n + 1)], bus, 0.25, 0.32),
        "ohat": ([I.hat(rng, tau=0.2, length=0.6) for _ in range(2)], bus, 0.25, 0.3),
        "shaker": ([I.shaker(rng) for _ in range(n + 1)], bus, -0.3, 0.3),
        "ride": ([I.ride(rng) for _ in range(2)], bus, 0.35, 0.25),
        "crash": ([I.crash(rng)], bus, -0.2, 0.45),
        "rim": ([I.rim(rng) for _ in range(2)], bus, -0.15, 0.45),
        "tomh": ([I.tom(rng, 196.0)], bus, 0.3, 0.7),
        "tomm": ([I.tom(rng, 147.0)], bus, 0.0, 0.7),
        "toml": ([I.tom(rng, 98.0)], bus, -0.3, 0.75),
        "tick": ([I.tick(rng, f=2400.0)], bus, 0.2, 0.4),
        "tock": ([I.tick(rng, f=1700.0)], bus, -0.2, 0.4),
    }
    return k


def loop_freq(f, song):
    """Nearest frequency that completes whole cycles over the loop."""
    T = song.N / SR
    return max(1.0, round(f * T)) / T


def drone(song, bus, freqs, amp=0.2, beat_hz=0.1, bright=600.0, pan_spread=0.4):
    """A continuous hum whose every partial and wobble closes over the loop."""
    N = song.N
    t = np.arange(N) / SR
    out = np.zeros((2, N))
    for i, f in enumerate(freqs):
        for c, det in enumerate((-1, 1)):
            ff = loop_freq(f + det * beat_hz * (i + 1) * 0.5, song)
            wob = loop_freq(0.07 + 0.03 * i, song)
            x = np.sin(2 * np.pi * ff * t + i) * (0.7 + 0.3 * np.sin(2 * np.pi * wob * t + c + i))
            out[c] += x / (i + 1) ** 0.6
    saw_f = loop_freq(freqs[0], song)
    buzz = dsp.saw(saw_f, N)
    buzz = dsp.circ_filt(buzz, "lp", bright, 0.7)
    out += 0.25 * np.vstack([buzz, buzz])
    b = song.bus(bus)
    b[:, :N] += out * amp


# Every piece runs two and a half to three minutes before it comes round:
# an intro, the tune, a contrast, the tune varied, a breakdown that drops the
# drums, a lift into a new key and an outro that hands back to the intro. The
# tune is written once per section from a fixed seed, so a reprise keeps its
# motifs while the form letters ('+': a phrase sequenced a third higher)
# develop it.

def grooves(s, k, labels, groove, fill):
    """A drum groove over the named sections, with a fill in each last bar."""
    play_drums(s, s.bodies(*labels), groove, k)
    play_drums(s, s.lasts(*labels), fill, k)


def crashes(s, k, *labels):
    play_drums(s, s.firsts(*labels), {"crash": "X..............."}, k)


# ================================================================ Tarvik

def tarvik_1():
    s = Song("music_tarvik_1", 104, seed=101)
    A = ["Dmaj7", "A/C#", "Bm7", "Gmaj7", "Dmaj7", "A", "Gmaj7", "Asus4 A"]
    B = ["Em7", "Gmaj7", "Bm7", "A", "Em7", "Gmaj7", "F#m7", "Asus4 A7"]
    up = 2  # the last reprise lifts from D to E
    s.form(("I", A[:4]), ("A", A), ("A2", A), ("B", B), ("C", A),
           ("K", B[:7] + ["Bsus4 B7"]), ("B3", transpose(B, up)),
           ("A3", transpose(A[:7], up) + ["G A7"]), ("O", A))
    D, E = Key("D", "major"), Key("E", "major")
    L = s.bars_of
    k = kit(s.rng, kick=dict(f0=130, f1=50, tau=0.2, dist=1.2), snare=dict(tone=190, tau=0.12))

    play_chords(s, "keys", I.epiano, L("A", "A2", "B", "C", "B3", "A3", "O"),
                rhythm=[(0, 1.4), (1.5, 0.9), (2.5, 0.4), (3, 0.9)], lo=54, hi=72, vel=0.55, strum=0.012)
    play_chords(s, "keys", I.epiano, L("I", "K"), lo=54, hi=72, vel=0.5, strum=0.03)
    play_chords(s, "pad", P(I.pad, cutoff=1500, attack=0.9, rel=1.5), L("I", "B", "C", "K", "B3", "A3"),
                lo=50, hi=69, vel=0.5)
    play_arp(s, "arp", P(I.pluck, tau=0.22, bright=0.8), L("I", "A", "A2", "O"), step=0.5,
             pattern=(0, 2, 4, 3, 1, 3, 5, 4), lo=62, vel=0.45, pan=0.3, gate=0.7)
    play_arp(s, "arp", P(I.pluck, tau=0.18, bright=1.0), L("C", "A3"), step=0.25,
             pattern=(0, 2, 4, 2, 5, 4, 2, 4), lo=62, vel=0.45, pan=0.3, pan_move=0.4, gate=0.6)
    play_arp(s, "harp", P(I.harp, tau=0.9), L("K", "B3"), step=0.5, pattern=(0, 1, 2, 3, 4, 3, 2, 1),
             lo=57, vel=0.6, pan=-0.3, gate=1.0)
    bass = [(0, 0.7, "r"), (0.75, 0.2, "r"), (1.5, 0.4, "r+"), (2, 0.7, "r"), (2.75, 0.2, "5"),
            (3, 0.45, "r"), (3.5, 0.45, "5")]
    play_bass(s, "bass", I.bass_pluck, L("A", "A2", "B", "C", "B3", "A3", "O"), bass, lo=38, vel=0.8)
    play_bass(s, "bass", P(I.bass_sub, tone=0.3), L("K"), [(0, 3.6, "r")], lo=38, vel=0.7)

    g_a = {"kick": "X.....x.X.......", "snare": "....X.......X...", "hat": "x.o.x.o.x.o.x.ox"}
    g_b = {"kick": "X.....x.X.....x.", "snare": "....X.......X..g", "hat": "x.o.x.o.x.o.x.o.",
           "shaker": "oxoxoxoxoxoxoxox"}
    g_c = {"kick": "X.....x.X.x.....", "snare": "....X.......X...", "hat": "xoxoxoxoxoxoxoxo",
           "shaker": "o.o.o.o.o.o.o.o."}
    fill = {"kick": "X.....x.X.......", "snare": "....X.....x.XoXX", "hat": "x.o.x.o.x.o.....",
            "tomh": "..........X.....", "tomm": "...........X....", "toml": "..............X."}
    play_drums(s, L("I"), {"shaker": "o.x.o.x.o.x.o.x."}, k)
    grooves(s, k, ["A", "A2"], g_a, fill)
    grooves(s, k, ["B", "B3"], g_b, fill)
    grooves(s, k, ["C", "A3"], g_c, fill)
    play_drums(s, s.bodies("O"), {"kick": "X.......X.......", "rim": "....x.......x...", "hat": "x.o.x.o.x.o.x.o."}, k)
    play_drums(s, s.bodies("K")[4:], {"shaker": "oxoxoxoxoxoxoxox", "kick": "X.......X......."}, k)
    play_drums(s, s.lasts("K"), {"snare": "X.x.X.x.XxXxXXXX", "kick": "X...X...X...X..."}, k)
    crashes(s, k, "A", "A2", "B", "C", "B3", "A3")
    s.place("fx", I.riser(s.rng, length=2 * s.bpb * s.spb, f0=400, f1=6000), L("K")[-2] * s.bpb, gain=0.2)

    mel = lambda key, bars, form, **kw: write_melody(s, key, bars, form=form, **kw)
    play_notes(s, "lead", P(I.flute, breath=0.08), mel(D, L("A"), "abac", style="flow", lo=66, hi=83, seed=7), vel=0.7)
    play_notes(s, "lead", P(I.flute, breath=0.08), mel(D, L("A2"), "aba+c", style="flow", lo=66, hi=83, seed=7), vel=0.7)
    play_notes(s, "bell", P(I.glock, tau=0.8), mel(D, L("A2"), "abab", style="sparse", lo=74, hi=88, seed=9),
               vel=0.4, pan=0.3)
    mel_b = mel(D, L("B"), "aa+bc", style="sparse", lo=69, hi=86, seed=12)
    play_notes(s, "bell", P(I.glock, tau=0.8), mel_b, vel=0.5, pan=-0.25)
    play_notes(s, "lead", P(I.flute, breath=0.06), mel_b, vel=0.55, transpose=-12)
    play_notes(s, "lead2", P(I.lead_saw, cutoff=2000, vib=0.005),
               mel(D, L("C"), "abac", style="flow", lo=69, hi=86, seed=7), vel=0.65)
    play_notes(s, "lead", P(I.flute, breath=0.12), mel(D, L("K"), "abac", style="sparse", lo=62, hi=79, seed=14),
               vel=0.55)
    mel_b3 = mel(E, L("B3"), "aa+bc", style="sparse", lo=71, hi=88, seed=12)
    play_notes(s, "bell", P(I.glock, tau=0.8), mel_b3, vel=0.5, pan=-0.25)
    play_notes(s, "lead", P(I.flute, breath=0.06), mel_b3, vel=0.6, transpose=-12)
    play_notes(s, "lead2", P(I.lead_saw, cutoff=2300, vib=0.006),
               mel(E, L("A3"), "aba+c", style="flow", lo=71, hi=88, seed=7), vel=0.65)
    play_notes(s, "lead", P(I.flute, breath=0.08), mel(E, L("A3"), "abab", style="sparse", lo=62, hi=76, seed=9),
               vel=0.55, pan=-0.2)
    play_notes(s, "bell", P(I.glock, tau=1.0), mel(D, L("O"), "abac", style="sparse", lo=69, hi=86, seed=7),
               vel=0.45, pan=0.2)

    cfg = {
        "keys": dict(gain=-6, rev=0.25, duck=0.2, hp=90),
        "pad": dict(gain=-7, rev=0.5, duck=0.35, hp=120),
        "arp": dict(gain=-8, rev=0.2, dly=0.25, hp=200),
        "harp": dict(gain=-2, rev=0.35, dly=0.12),
        "bass": dict(gain=-7, lp=2500),
        "drums": dict(gain=1, rev=0.08),
        "lead": dict(gain=-4, rev=0.3, dly=0.18),
        "lead2": dict(gain=-6, rev=0.3, dly=0.2),
        "bell": dict(gain=-8, rev=0.4, dly=0.15),
        "fx": dict(gain=-8, rev=0.4),
    }
    return s, s.mix(cfg, dict(t60=2.0, delay_beats=0.75, eq=[("highshelf", 9000, 0.7, -1.5)]))


def tarvik_2():
    s = Song("music_tarvik_2", 88, seed=202)
    A = ["Fmaj7", "G/F", "Am7", "Dm7", "Bbmaj7", "C", "Am7", "Gm7 C"]
    B = ["Dm7", "Bbmaj7", "F/A", "C", "Dm7", "Bbmaj7", "Gm7", "Csus4 C"]
    up = 2  # the last reprise lifts from F to G
    s.form(("I", A[:4]), ("A", A), ("B", B), ("A2", A), ("K", B[:7] + ["D7sus4 D7"]),
           ("B3", transpose(B, up)), ("A3", transpose(A[:7], up) + ["Gm7 C"]), ("O", A))
    F, G = Key("F", "major"), Key("G", "major")
    L = s.bars_of
    k = kit(s.rng, kick=dict(f0=110, f1=46, tau=0.28, dist=1.0, click=0.2))

    play_chords(s, "strings", P(I.strings, cutoff=2600, attack=0.6, rel=1.0), L("A", "B", "A2", "K", "B3", "A3"),
                lo=53, hi=72, vel=0.5)
    play_chords(s, "strings", P(I.strings, cutoff=1800, attack=1.4, rel=1.6), L("I", "O"), lo=53, hi=72, vel=0.4)
    play_arp(s, "harp", P(I.harp, tau=0.8), L("I", "A", "B", "A2", "B3", "A3", "O"), step=0.5,
             pattern=(0, 1, 2, 3, 4, 3, 2, 1), lo=53, vel=0.7, pan=-0.3, gate=1.0)
    play_arp(s, "harp", P(I.harp, tau=1.2), L("K"), step=1.0 / 3, pattern=(0, 2, 4, 5, 4, 2),
             lo=57, vel=0.55, pan=0.3, gate=1.0)
    play_bass(s, "bass", P(I.bass_sub, tone=0.35), L("A", "B", "A2", "B3", "A3", "O"),
              [(0, 1.8, "r"), (2.5, 1.3, "r")], lo=36, vel=0.8)
    play_bass(s, "bass", P(I.bass_sub, tone=0.2), L("K"), [(0, 3.8, "r")], lo=36, vel=0.65)
    grid = {"kick": "X.........x.....", "rim": "........X.......", "shaker": "o.x.o.x.o.x.o.x."}
    grid_c = {"kick": "X.........x.....", "snare": "........X.......", "shaker": "oxoxoxoxoxoxoxox",
              "ride": "X...x...X...x..."}
    fill = {"kick": "X.........x.....", "snare": "........X...x.xx", "shaker": "oxoxoxoxoxoxoxox",
            "tomh": "..........X.....", "toml": ".............X.."}
    grooves(s, k, ["A", "B"], grid, fill)
    grooves(s, k, ["A2", "B3", "A3"], grid_c, fill)
    play_drums(s, L("O")[:4], grid, k)
    play_drums(s, L("O")[4:], {"shaker": "o.x.o.x.o.x.o.x."}, k)
    play_drums(s, L("K")[4:], {"shaker": "o...o...o...o..."}, k)
    crashes(s, k, "A", "B", "A2", "B3", "A3")
    s.place("fx", I.riser(s.rng, length=2 * s.bpb * s.spb, f0=300, f1=5000), L("K")[-2] * s.bpb, gain=0.18)

    mel = lambda key, bars, form, **kw: write_melody(s, key, bars, form=form, **kw)
    m_a = mel(F, L("A"), "aba+c", style="flow", lo=69, hi=86, seed=31)
    play_notes(s, "bell", P(I.glock, tau=1.0), m_a, vel=0.6, pan=0.15)
    play_notes(s, "lead", P(I.flute, breath=0.06), m_a, vel=0.6, transpose=-12)
    play_notes(s, "lead", P(I.flute, breath=0.1), mel(F, L("B"), "abab", style="sparse", lo=64, hi=81, seed=33),
               vel=0.7)
    play_notes(s, "bell", P(I.glock, tau=1.0), mel(F, L("A2"), "a+bac", style="flow", lo=69, hi=86, seed=31),
               vel=0.6, pan=0.15)
    play_notes(s, "lead", P(I.flute, breath=0.08), mel(F, L("A2"), "abcb", style="sparse", lo=60, hi=74, seed=35),
               vel=0.55, pan=-0.2)
    play_chords(s, "keys", I.epiano, L("A2", "A3"), rhythm=[(0, 0.9), (1.5, 0.9), (3, 0.9)], lo=60, hi=77, vel=0.4)
    # the breakdown gives the tune to a low string voice over the rolling harp
    play_notes(s, "cello", P(I.strings, cutoff=1600, attack=0.25, rel=0.6),
               mel(F, L("K"), "abac", style="sparse", lo=50, hi=65, seed=37), vel=0.6)
    play_notes(s, "lead", P(I.flute, breath=0.1), mel(G, L("B3"), "abab", style="sparse", lo=66, hi=83, seed=33),
               vel=0.7)
    play_notes(s, "bell", P(I.glock, tau=1.0), mel(G, L("B3"), "aa+bc", style="sparse", lo=76, hi=91, seed=39),
               vel=0.4, pan=0.3)
    m_a3 = mel(G, L("A3"), "aba+c", style="flow", lo=71, hi=88, seed=31)
    play_notes(s, "bell", P(I.glock, tau=1.0), m_a3, vel=0.6, pan=0.15)
    play_notes(s, "lead", P(I.flute, breath=0.06), m_a3, vel=0.65, transpose=-12)
    play_notes(s, "bell", P(I.glock, tau=1.4), mel(F, L("O"), "abab", style="sparse", lo=69, hi=86, seed=31),
               vel=0.45, pan=-0.15)

    cfg = {
        "strings": dict(gain=-6, rev=0.45, hp=140),
        "cello": dict(gain=-3, rev=0.45, hp=60),
        "harp": dict(gain=1, rev=0.35, dly=0.12),
        "bass": dict(gain=-6, lp=1200),
        "drums": dict(gain=-3, rev=0.12),
        "bell": dict(gain=-7, rev=0.45, dly=0.2),
        "lead": dict(gain=-5, rev=0.4),
        "keys": dict(gain=-8, rev=0.3),
        "fx": dict(gain=-10, rev=0.5),
    }
    return s, s.mix(cfg, dict(t60=2.6, delay_beats=1.5, lufs=-14.5))


def tarvik_3():
    s = Song("music_tarvik_3", 120, seed=303)
    A = ["A", "G", "D/F#", "A", "A", "G", "D/F#", "E"]
    B = ["F#m", "D", "A", "E", "F#m", "D", "A", "E"]
    Cc = ["Bm7", "D", "Esus4", "E"]
    up = 2  # the last two reprises lift from A to B
    s.form(("I", A), ("A", A), ("B", B), ("A2", A), ("C", Cc), ("K", B), ("C2", transpose(Cc, up)),
           ("B3", transpose(B, up)), ("A3", transpose(A, up)), ("A4", transpose(A[:7], up) + ["E"]), ("O", A))
    Ak, Bk = Key("A", "mixolydian"), Key("B", "mixolydian")
    L = s.bars_of
    k = kit(s.rng, kick=dict(f0=160, f1=52, tau=0.18, dist=1.8), snare=dict(tone=200, tau=0.14, snap=1.2))
    full = ["A", "B", "A2", "C", "C2", "B3", "A3", "A4"]

    play_chords(s, "pad", P(I.pad, cutoff=2200, attack=0.3, rel=0.8, voices=3), L(*full, "K", "O"),
                lo=52, hi=71, vel=0.45)
    play_chords(s, "pad", P(I.pad, cutoff=1200, attack=1.5, rel=1.0, voices=3), L("I"), lo=52, hi=71, vel=0.45)
    play_chords(s, "stab", P(I.brass, bright=0.9), L("I")[4:] + L("A", "A2", "A3", "A4"),
                rhythm=[(0, 0.4), (1.5, 0.4), (3, 0.25), (3.5, 0.4)], lo=57, hi=76, vel=0.6)
    play_arp(s, "arp", P(I.pluck, tau=0.15, bright=1.1), L("B", "A2", "C", "K", "C2", "B3", "A4"), step=0.25,
             pattern=(0, 1, 2, 4, 2, 1, 3, 5), lo=64, vel=0.42, pan=-0.35, pan_move=0.3, gate=0.55)
    bass = [(0, 0.45, "r"), (0.5, 0.45, "r+"), (1, 0.45, "r"), (1.5, 0.45, "r+"), (2, 0.45, "r"),
            (2.5, 0.45, "r+"), (3, 0.45, "5"), (3.5, 0.45, "r+")]
    play_bass(s, "bass", P(I.bass_saw, cutoff=260, env_amt=1100, dist=1.3), L(*full, "O"), bass, lo=33, vel=0.8)
    play_bass(s, "bass", P(I.bass_saw, cutoff=200, env_amt=400, dist=1.0), L("I", "K"),
              [(0, 1.8, "r"), (2, 1.8, "r")], lo=33, vel=0.7)

    g_a = {"kick": "X.......X.x.....", "snare": "....X.......X...", "hat": "x.x.x.x.x.x.x.x.",
           "ohat": "..............o."}
    g_b = {"kick": "X.......X.......", "snare": "....X.......X...", "hat": "xoxoxoxoxoxoxoxo"}
    g_c = {"kick": "X...X...X...X...", "snare": "....X.......X...", "hat": "xoxoxoxoxoxoxoxo"}
    build = {"kick": "X...X...X...X...", "snare": "X.x.X.x.XxXxXXXX"}
    fill = {"kick": "X.......X.......", "snare": "....X.....x.XxXX", "hat": "x.x.x.x.x.......",
            "tomh": "..........X.....", "toml": ".............X.."}
    play_drums(s, L("I")[:4], {"hat": "x.x.x.x.x.x.x.x."}, k)
    play_drums(s, L("I")[4:], {"hat": "x.x.x.x.x.x.x.x.", "kick": "X.......X......."}, k)
    grooves(s, k, ["A", "A2", "A3", "A4"], g_a, fill)
    grooves(s, k, ["B", "B3"], g_b, fill)
    for c in ("C", "C2"):
        play_drums(s, L(c)[:3], g_c, k)
        play_drums(s, L(c)[3:], build, k)
        s.place("fx", I.riser(s.rng, length=2 * s.bpb * s.spb, f0=400, f1=7000), L(c)[2] * s.bpb, gain=0.22)
    play_drums(s, L("K")[:4], {"hat": "x.x.x.x.x.x.x.x.", "rim": "....x.......x..."}, k)
    play_drums(s, L("K")[4:], {"hat": "xoxoxoxoxoxoxoxo", "snare": "....X.......X...", "kick": "X.......X......."}, k)
    play_drums(s, L("O"), {"kick": "X.......X.......", "snare": "....X.......X...", "hat": "x.x.x.x.x.x.x.x."}, k)
    crashes(s, k, "A", "B", "A2", "K", "B3", "A3", "A4", "O")

    mel = lambda key, bars, form, **kw: write_melody(s, key, bars, form=form, **kw)
    play_notes(s, "lead", P(I.brass, bright=1.1), mel(Ak, L("A"), "abac", style="drive", lo=64, hi=81, seed=41),
               vel=0.7, legato=0.9)
    play_notes(s, "lead2", P(I.lead_saw, cutoff=2400), mel(Ak, L("B"), "aa+ac", style="flow", lo=66, hi=84, seed=44),
               vel=0.65)
    m_a2 = mel(Ak, L("A2"), "aba+c", style="drive", lo=69, hi=86, seed=41)
    play_notes(s, "lead", P(I.brass, bright=1.2), m_a2, vel=0.7, legato=0.9)
    play_notes(s, "bell", P(I.glock, tau=0.5), m_a2, vel=0.35, transpose=12, pan=0.3)
    # the breakdown: the flute takes a new line over the arpeggio
    play_notes(s, "flute", P(I.flute, breath=0.1), mel(Ak, L("K"), "abab", style="sparse", lo=66, hi=83, seed=46),
               vel=0.65)
    play_notes(s, "lead2", P(I.lead_saw, cutoff=2600), mel(Bk, L("B3"), "aa+ac", style="flow", lo=68, hi=86, seed=44),
               vel=0.65)
    play_notes(s, "lead", P(I.brass, bright=1.2), mel(Bk, L("A3"), "abac", style="drive", lo=66, hi=83, seed=41),
               vel=0.7, legato=0.9)
    play_notes(s, "flute", P(I.flute, breath=0.06), mel(Bk, L("A3"), "abab", style="sparse", lo=74, hi=90, seed=48),
               vel=0.5, pan=-0.25)
    m_a4 = mel(Bk, L("A4"), "a+ba+c", style="drive", lo=69, hi=86, seed=41)
    play_notes(s, "lead", P(I.brass, bright=1.3), m_a4, vel=0.72, legato=0.9)
    play_notes(s, "bell", P(I.glock, tau=0.5), m_a4, vel=0.35, transpose=12, pan=0.3)
    play_notes(s, "lead2", P(I.lead_saw, cutoff=1800), mel(Ak, L("O"), "abab", style="sparse", lo=64, hi=81, seed=41),
               vel=0.55)

    cfg = {
        "pad": dict(gain=-9, rev=0.35, duck=0.4, hp=150),
        "stab": dict(gain=-8, rev=0.2, hp=150),
        "arp": dict(gain=-4, rev=0.15, dly=0.2, hp=250),
        "bass": dict(gain=-5, lp=3000),
        "drums": dict(gain=-1, rev=0.07),
        "lead": dict(gain=-3, rev=0.25, dly=0.15),
        "lead2": dict(gain=-6, rev=0.25, dly=0.2),
        "flute": dict(gain=-5, rev=0.35, dly=0.2),
        "bell": dict(gain=-12, rev=0.4),
        "fx": dict(gain=-6, rev=0.4),
    }
    return s, s.mix(cfg, dict(t60=1.8, delay_beats=0.75))


# ================================================================ Voviz

def voviz_1():
    s = Song("music_voviz_1", 100, seed=401)
    A = ["Em", "Cmaj7", "Am", "B", "Em", "Cmaj7", "Am7", "B7"]
    B = ["C", "D", "Em", "Em", "C", "D", "B", "B7"]
    K = ["Am", "Em", "Cmaj7", "B", "Am", "Em", "Cmaj7", "C7"]
    up = 1  # the last reprise climbs a semitone, from E minor to F minor
    s.form(("I", A), ("A", A), ("B", B), ("A2", A), ("K", K), ("B3", transpose(B, up)),
           ("A3", transpose(A[:7], up) + ["B7"]), ("O", A))
    E, Fk = Key("E", "harmonic"), Key("F", "harmonic")
    L = s.bars_of
    k = kit(s.rng, kick=dict(f0=170, f1=45, tau=0.25, dist=2.2, click=0.7),
            snare=dict(tone=170, tau=0.18, snap=1.3), hat=dict(tau=0.025, tone=8000))

    play_chords(s, "pad", P(I.pad, cutoff=900, attack=1.2, rel=1.5, voices=4, spread=14, q=1.4),
                list(range(s.n_bars)), lo=48, hi=67, vel=0.55)
    seq = [(i * 0.25, 0.2, "r" if i % 4 != 2 else "r+") for i in range(16)]
    play_bass(s, "bass", P(I.bass_saw, cutoff=180, env_amt=900, tau=0.07, dist=2.5, sub=0.5),
              L("I")[4:] + L("A", "B", "A2", "B3", "A3", "O"), seq, lo=28, vel=0.75)
    play_bass(s, "bass", P(I.bass_sub, tone=0.2), L("I")[:4] + L("K"), [(0, 3.6, "r")], lo=28, vel=0.8)
    play_arp(s, "arp", P(I.pluck, wave="square", tau=0.12, bright=0.9), L("B", "A2", "K", "B3", "A3"), step=0.25,
             pattern=(0, 3, 1, 4, 2, 5, 3, 1), lo=64, vel=0.4, pan=0.4, pan_move=0.5, gate=0.5,
             skip="x.xxx.xx")

    g_a = {"kick": "X.....X...X.....", "clap": "....X.......X...", "hat": "x.xox.xox.xox.xo"}
    g_b = {"kick": "X.....X...X...x.", "clap": "....X.......X...", "hat": "xxoxxxoxxxoxxxox",
           "ohat": "..o...o...o...o."}
    fill = {"kick": "X.....X...X.....", "clap": "....X.......X.XX", "snare": "........x.x.XXXX",
            "hat": "x.xox.xo........"}
    play_drums(s, L("I")[4:], {"hat": "x.xox.xox.xox.xo", "kick": "X.......X......."}, k)
    grooves(s, k, ["A", "O"], g_a, fill)
    grooves(s, k, ["B", "A2", "B3", "A3"], g_b, fill)
    # the breakdown keeps only a heartbeat kick, then claps build back in
    play_drums(s, L("K")[:6], {"kick": "X.....X........."}, k)
    play_drums(s, L("K")[6:], {"kick": "X...X...X...X...", "clap": "....X...X.X.XXXX"}, k)
    crashes(s, k, "A", "B", "A2", "B3", "A3", "O")
    s.place("fx", I.riser(s.rng, length=2 * s.bpb * s.spb, f0=300, f1=7000, q=3.0), L("K")[-2] * s.bpb, gain=0.22)

    mel = lambda key, bars, form, **kw: write_melody(s, key, bars, form=form, **kw)
    saw = P(I.lead_saw, cutoff=1500, dist=1.5, vib=0.008, attack=0.03)
    play_notes(s, "lead", saw, mel(E, L("A"), "abac", style="sparse", lo=64, hi=79, seed=51), vel=0.7)
    play_notes(s, "lead", P(I.lead_saw, cutoff=2000, dist=1.8), mel(E, L("B"), "aa+bc", style="drive", lo=67, hi=83,
                                                                     seed=53), vel=0.65)
    m_a2 = mel(E, L("A2"), "aba+c", style="sparse", lo=64, hi=79, seed=51)
    play_notes(s, "lead", P(I.lead_saw, cutoff=1900, dist=1.8, vib=0.008, attack=0.03), m_a2, vel=0.7)
    play_notes(s, "bell", P(I.bell, ratio=3.5, index=1.5, tau=0.8), m_a2, vel=0.35, transpose=12, pan=-0.3)
    play_notes(s, "bell", P(I.bell, ratio=3.5, index=1.2, tau=1.4), mel(E, L("K"), "abab", style="sparse", lo=67,
                                                                        hi=84, seed=55), vel=0.5, pan=0.25)
    play_notes(s, "lead", P(I.lead_saw, cutoff=2200, dist=2.0), mel(Fk, L("B3"), "aa+bc", style="drive", lo=68,
                                                                     hi=84, seed=53), vel=0.65)
    play_notes(s, "lead", P(I.lead_saw, cutoff=2100, dist=1.8, vib=0.008, attack=0.03),
               mel(Fk, L("A3"), "a+bac", style="sparse", lo=65, hi=80, seed=51), vel=0.7)
    play_notes(s, "counter", P(I.lead_square, width=0.3, vib=0.004),
               mel(Fk, L("A3"), "abcb", style="flow", lo=58, hi=72, seed=57), vel=0.45, pan=0.3, legato=0.8)
    play_notes(s, "bell", P(I.bell, ratio=3.5, index=1.5, tau=0.8), mel(E, L("O"), "abab", style="sparse", lo=67,
                                                                        hi=84, seed=51), vel=0.4, pan=-0.3)

    cfg = {
        "pad": dict(gain=-5, rev=0.45, duck=0.45, hp=120),
        "bass": dict(gain=-3, lp=2200, duck=(0.3, "kick"), duck_rel=0.15),
        "arp": dict(gain=-6, rev=0.25, dly=0.3, hp=300),
        "drums": dict(gain=-1, rev=0.1),
        "lead": dict(gain=-6, rev=0.3, dly=0.25),
        "counter": dict(gain=-12, rev=0.3, dly=0.2, hp=200),
        "bell": dict(gain=-12, rev=0.5),
        "fx": dict(gain=-8, rev=0.5),
    }
    return s, s.mix(cfg, dict(t60=2.4, delay_beats=0.75, delay_fb=0.42))


def voviz_2():
    s = Song("music_voviz_2", 80, seed=502)
    A = ["Cm", "Abmaj7", "Fm", "G", "Cm", "Abmaj7", "Fm7", "G7"]
    B = ["Abmaj7", "Fm7", "Cm", "G", "Abmaj7", "Fm7", "Dm7b5", "G"]
    up = 2  # the last reprise goes up a tone, to D minor
    s.form(("I", A[:4]), ("A", A), ("B", B), ("A2", A), ("K", B[:7] + ["A7"]), ("B3", transpose(B, up)),
           ("A3", transpose(A[:7], up) + ["G7"]), ("O", A[:4]))
    C, Dk = Key("C", "harmonic"), Key("D", "harmonic")
    L = s.bars_of
    k = kit(s.rng, kick=dict(f0=120, f1=40, tau=0.5, dist=1.6, length=0.9, ptau=0.05),
            snare=dict(tone=160, tau=0.2, snap=1.1), hat=dict(tau=0.02))
    k["hat32"] = (k["hat"][0], "drums", 0.25, 0.22)
    allb = list(range(s.n_bars))

    play_chords(s, "pad", P(I.pad, wave="square", cutoff=700, attack=1.5, rel=2.0, voices=3, spread=12,
                            q=1.6, lfo=0.1), allb, lo=48, hi=67, vel=0.6)
    play_bass(s, "bass", P(I.bass_sub, tone=0.15, rel=0.2), L("A", "B", "A2", "B3", "A3"),
              [(0, 1.4, "r"), (1.75, 0.25, "r"), (2.5, 1.2, "r"), (3.5, 0.4, "5")], lo=31, vel=0.9)
    play_bass(s, "bass", P(I.bass_sub, tone=0.1, rel=0.5), L("I", "K", "O"), [(0, 3.7, "r")], lo=31, vel=0.8)
    play_arp(s, "arp", P(I.pluck, wave="square", tau=0.2, bright=0.6), L("I", "A", "B", "K", "B3", "O"), step=0.5,
             pattern=(0, 2, 1, 3, 2, 4, 3, 5), lo=60, vel=0.4, pan=-0.35, gate=0.5)
    play_arp(s, "arp", P(I.pluck, wave="square", tau=0.14, bright=0.8), L("A2", "A3"), step=0.25,
             pattern=(0, 2, 1, 3, 2, 4, 3, 5), lo=60, vel=0.38, pan=-0.35, pan_move=0.4, gate=0.5)

    g = {"kick": "X.........X.....|X.....X...x.....", "snare": "........X.......",
         "hat": "x.x.x.xxx.x.x.x.|x.x.x.x.x.xxx.xx"}
    g2 = {"kick": "X.........X.....|X.....X...x...x.", "snare": "........X.......|........X.....g.",
          "hat": "x.xxx.x.xxx.x.xx|x.x.xxxox.x.xxxx", "ohat": "......o.........|..............o."}
    fill = {"kick": "X.........X.....", "snare": "........X...XoXX", "tomm": "..........X.....",
            "toml": "...........X...."}
    grooves(s, k, ["A"], g, fill)
    grooves(s, k, ["B", "A2", "B3", "A3"], g2, fill)
    play_drums(s, L("K"), {"hat": "x...x...x...x...", "kick": "X..............."}, k)
    play_drums(s, L("O"), {"kick": "X.........X.....", "hat": "x.x.x.x.x.x.x.x."}, k)
    crashes(s, k, "A", "B", "A2", "B3", "A3")
    # 32nd-note hat rolls at the end of each 4-bar phrase
    rolls = [b for lab in ("A", "B", "A2", "K", "B3", "A3") for b in L(lab)[3::4]]
    play_drums(s, rolls, {"hat32": "................................" "........................xoxoxoxo"}, k,
               steps_per_beat=8)
    s.place("fx", I.riser(s.rng, length=s.bpb * s.spb, f0=300, f1=6000, q=3.0), L("K")[-1] * s.bpb, gain=0.2)

    mel = lambda key, bars, form, **kw: write_melody(s, key, bars, form=form, **kw)
    fm = P(I.bell, ratio=2.01, index=2.5, tau=1.0)
    play_notes(s, "bell", fm, mel(C, L("I"), "ab", style="sparse", lo=67, hi=84, seed=61), vel=0.45, pan=0.2)
    play_notes(s, "bell", fm, mel(C, L("A"), "abac", style="sparse", lo=67, hi=84, seed=61), vel=0.6, pan=0.2)
    play_notes(s, "lead", P(I.lead_saw, cutoff=1300, dist=1.2, vib=0.01, attack=0.05),
               mel(C, L("B"), "aa+bc", style="flow", lo=64, hi=81, seed=63), vel=0.7)
    m_a2 = mel(C, L("A2"), "aba+c", style="sparse", lo=67, hi=84, seed=61)
    play_notes(s, "bell", fm, m_a2, vel=0.6, pan=0.2)
    play_notes(s, "lead", P(I.lead_saw, cutoff=1100, dist=1.0, vib=0.01, attack=0.08),
               mel(C, L("A2"), "abcb", style="sparse", lo=55, hi=70, seed=65), vel=0.55, pan=-0.2)
    # the breakdown: a hollow organ-like line in the dark, no drums to speak of
    play_notes(s, "organ", I.organ, mel(C, L("K"), "abab", style="sparse", lo=60, hi=77, seed=67), vel=0.5)
    play_notes(s, "lead", P(I.lead_saw, cutoff=1500, dist=1.4, vib=0.01, attack=0.05),
               mel(Dk, L("B3"), "aa+bc", style="flow", lo=66, hi=83, seed=63), vel=0.7)
    play_notes(s, "bell", fm, mel(Dk, L("B3"), "abab", style="sparse", lo=74, hi=88, seed=69), vel=0.4, pan=0.3)
    play_notes(s, "bell", fm, mel(Dk, L("A3"), "a+bac", style="sparse", lo=69, hi=86, seed=61), vel=0.6, pan=0.2)
    play_notes(s, "lead", P(I.lead_saw, cutoff=1300, dist=1.2, vib=0.01, attack=0.05),
               mel(Dk, L("A3"), "abcb", style="sparse", lo=57, hi=72, seed=65), vel=0.6, pan=-0.2)
    play_notes(s, "bell", fm, mel(C, L("O"), "ab", style="sparse", lo=67, hi=84, seed=61), vel=0.4, pan=-0.2)

    cfg = {
        "pad": dict(gain=-11, rev=0.5, hp=110),
        "bass": dict(gain=-1, lp=900),
        "arp": dict(gain=-10, rev=0.3, dly=0.35, hp=300),
        "drums": dict(gain=0, rev=0.1),
        "bell": dict(gain=-7, rev=0.45, dly=0.25),
        "lead": dict(gain=-6, rev=0.4, dly=0.2),
        "organ": dict(gain=-9, rev=0.5, dly=0.2, hp=150),
        "fx": dict(gain=-10, rev=0.5),
    }
    return s, s.mix(cfg, dict(t60=3.0, delay_beats=0.75, delay_fb=0.45))


def voviz_3():
    s = Song("music_voviz_3", 126, seed=603)
    A = ["F#m", "D", "Bm", "C#", "F#m", "D", "Bm", "C#"]
    B = ["D", "E", "F#m", "F#m", "D", "E", "C#7sus4", "C#"]
    brk = ["Bm", "D", "C#sus4", "C#"]
    up = 1  # the last reprises climb a semitone, to G minor
    s.form(("I", A), ("A", A), ("B", B), ("A2", A), ("K", brk * 2), ("K2", A), ("K3", transpose(brk, up)),
           ("B3", transpose(B, up)), ("A3", transpose(A, up)), ("A4", transpose(A[:7], up) + ["C#"]), ("O", A))
    Fs, Gk = Key("F#", "harmonic"), Key("G", "harmonic")
    L = s.bars_of
    k = kit(s.rng, kick=dict(f0=180, f1=50, tau=0.17, dist=2.5, click=0.8),
            snare=dict(tone=190, tau=0.15, snap=1.4), hat=dict(tau=0.03))
    drive = ["A", "B", "A2", "B3", "A3", "A4", "O"]

    play_chords(s, "pad", P(I.pad, cutoff=1200, attack=0.8, rel=1.2, voices=4, spread=16, q=1.2),
                list(range(s.n_bars)), lo=50, hi=69, vel=0.5)
    seq = [(i * 0.25, 0.2, "r+" if i % 2 else "r") for i in range(16)]
    play_bass(s, "bass", P(I.bass_saw, cutoff=220, env_amt=1500, tau=0.06, dist=2.8, sub=0.4),
              L(*drive) + L("I")[4:], seq, lo=30, vel=0.75)
    play_bass(s, "bass", P(I.bass_saw, cutoff=150, env_amt=500, dist=2.0), L("I")[:4] + L("K", "K2", "K3"),
              [(0, 3.8, "r")], lo=30, vel=0.7)
    play_arp(s, "arp", P(I.pluck, wave="square", tau=0.1, bright=1.0), L("I", "A", "K", "K3", "A3", "A4"), step=0.25,
             pattern=(0, 4, 2, 5, 1, 4, 3, 6), lo=66, vel=0.38, pan=0.45, pan_move=0.4, gate=0.45)

    four = {"kick": "X...X...X...X...", "clap": "....X.......X...", "ohat": "..o...o...o...o.",
            "hat": "xgx.xgx.xgx.xgxg"}
    fourb = dict(four, snare="..............go", ride="X...x...X...x...")
    fill = {"kick": "X...X...X...X...", "clap": "....X.......X...", "snare": "........x.x.XXXX",
            "hat": "xgx.xgx.xgx....."}
    brk_g = {"hat": "x.x.x.x.x.x.x.x.", "clap": "....X.......X..."}
    build = {"snare": "X...X...X.X.XXXX", "kick": "X...X...X...X..."}
    play_drums(s, L("I")[:4], {"hat": "x.x.x.x.x.x.x.x."}, k)
    play_drums(s, L("I")[4:], {"hat": "xgx.xgx.xgx.xgxg", "kick": "X...X...X...X..."}, k)
    grooves(s, k, ["A", "A2", "A3", "O"], four, fill)
    grooves(s, k, ["B", "B3", "A4"], fourb, fill)
    play_drums(s, L("K"), brk_g, k)
    play_drums(s, L("K2"), {"ride": "X...x...X...x...", "kick": "X.......X......."}, k)
    play_drums(s, L("K3")[:3], brk_g, k)
    play_drums(s, L("K3")[3:], build, k)
    crashes(s, k, "A", "B", "A2", "K", "B3", "A3", "A4", "O")
    s.place("fx", I.riser(s.rng, length=2 * s.bpb * s.spb, f0=300, f1=8000, q=3.0), L("K3")[2] * s.bpb, gain=0.25)

    mel = lambda key, bars, form, **kw: write_melody(s, key, bars, form=form, **kw)
    play_notes(s, "lead", P(I.lead_saw, cutoff=2200, dist=2.2, vib=0.006),
               mel(Fs, L("A"), "abac", style="drive", lo=66, hi=81, seed=71), vel=0.7, legato=0.85)
    play_notes(s, "lead", P(I.lead_saw, cutoff=2600, dist=2.0, vib=0.008),
               mel(Fs, L("B"), "aa+ac", style="flow", lo=69, hi=85, seed=73), vel=0.7)
    play_notes(s, "lead", P(I.lead_saw, cutoff=2600, dist=2.4, vib=0.006),
               mel(Fs, L("A2"), "aba+c", style="drive", lo=69, hi=85, seed=71), vel=0.72, legato=0.85)
    play_notes(s, "bell", P(I.bell, ratio=3.5, index=1.4, tau=1.2),
               mel(Fs, L("K"), "abab", style="sparse", lo=66, hi=83, seed=75), vel=0.5, pan=-0.25)
    play_notes(s, "counter", P(I.lead_square, width=0.3, vib=0.004),
               mel(Fs, L("K2"), "abac", style="sparse", lo=57, hi=72, seed=77), vel=0.5, legato=0.8, pan=0.25)
    play_notes(s, "lead", P(I.lead_saw, cutoff=2800, dist=2.0, vib=0.008),
               mel(Gk, L("B3"), "aa+ac", style="flow", lo=70, hi=86, seed=73), vel=0.7)
    play_notes(s, "lead", P(I.lead_saw, cutoff=2800, dist=2.4, vib=0.006),
               mel(Gk, L("A3"), "abac", style="drive", lo=67, hi=82, seed=71), vel=0.72, legato=0.85)
    m_a4 = mel(Gk, L("A4"), "a+ba+c", style="drive", lo=70, hi=86, seed=71)
    play_notes(s, "lead", P(I.lead_saw, cutoff=3000, dist=2.4, vib=0.006), m_a4, vel=0.72, legato=0.85)
    play_notes(s, "counter", P(I.lead_square, width=0.3, vib=0.004),
               mel(Gk, L("A4"), "abcb", style="sparse", lo=58, hi=72, seed=77), vel=0.45, legato=0.8, pan=0.25)
    play_notes(s, "bell", P(I.bell, ratio=3.5, index=1.4, tau=1.0),
               mel(Fs, L("O"), "abab", style="sparse", lo=66, hi=83, seed=71), vel=0.45, pan=-0.25)

    cfg = {
        "pad": dict(gain=-7, rev=0.4, duck=0.5, hp=150),
        "bass": dict(gain=-3, lp=2600, duck=(0.45, "kick"), duck_rel=0.16),
        "arp": dict(gain=-8, rev=0.2, dly=0.3, hp=300),
        "drums": dict(gain=-1, rev=0.08),
        "lead": dict(gain=-5, rev=0.3, dly=0.22),
        "counter": dict(gain=-11, rev=0.3, dly=0.2, hp=200),
        "bell": dict(gain=-10, rev=0.5, dly=0.2),
        "fx": dict(gain=-6, rev=0.5),
    }
    return s, s.mix(cfg, dict(t60=2.2, delay_beats=0.75))


# ================================================================ story, fight, mini-games

def start():
    s = Song("music_start", 66, seed=707)
    A = ["Dm9", "Bbmaj7/D", "Gm9/D", "A7sus4/D"]
    B = ["Bbmaj7", "Fmaj7/A", "Gm9", "A7sus4", "Bbmaj7", "C/E", "Asus4", "A"]
    K = ["Gm9", "Bbmaj7", "Fmaj7/A", "A7sus4"]
    # the portal's drone holds D throughout, so the piece changes colour by
    # its voices rather than by key
    s.form(("I", A), ("A", A), ("B", B), ("A2", A), ("K", K), ("B2", B), ("A3", A), ("A4", A), ("O", A))
    key = Key("D", "dorian")
    L = s.bars_of
    allb = list(range(s.n_bars))

    drone(s, "hum", [73.42, 110.0, 146.83, 220.0], amp=0.22, beat_hz=0.35, bright=500.0)
    N = s.N
    t = np.arange(N) / SR
    # slow portal "breathing": filtered noise whose band swings over whole cycles of the loop
    nz = dsp.white(np.random.default_rng(77), N)
    swing = loop_freq(1.0 / (2 * s.bpb * s.spb), s)
    fc = 900.0 * 2.0 ** (1.6 * np.sin(2 * np.pi * swing * t))
    air = dsp.sweep(np.concatenate([nz[-SR:], nz]), "bp", np.concatenate([fc[-SR:], fc]), q=3.0, block=256)[SR:]
    amp = 0.5 + 0.5 * np.sin(2 * np.pi * swing * t - 1.2)
    s.bus("air")[:, :N] += np.vstack([air * amp, np.roll(air, n_of(0.013)) * amp]) * 0.35

    play_chords(s, "pad", P(I.pad, wave="tri", cutoff=1400, attack=2.0, rel=3.0, voices=3, spread=8),
                allb, lo=50, hi=70, vel=0.5)
    play_chords(s, "strings", P(I.strings, cutoff=2200, attack=1.2, rel=2.0), L("B", "K", "B2", "A4"),
                lo=57, hi=76, vel=0.4)
    play_bass(s, "bass", P(I.bass_sub, tone=0.1, rel=1.0), L("A", "B", "A2", "K", "B2", "A3", "A4"),
              [(0, 3.6, "r")], lo=38, vel=0.6)
    mel = lambda bars, form, **kw: write_melody(s, key, bars, form=form, **kw)
    play_notes(s, "bell", P(I.bell, ratio=3.5, index=1.6, tau=1.6), mel(L("A"), "ab", style="sparse", lo=69, hi=86,
                                                                       seed=81), vel=0.55, pan=0.25)
    play_notes(s, "lead", P(I.flute, breath=0.2), mel(L("B"), "abac", style="sparse", lo=62, hi=79, seed=83),
               vel=0.6, pan=-0.1)
    play_notes(s, "bell", P(I.glock, tau=1.4), mel(L("A2"), "a+b", style="sparse", lo=69, hi=86, seed=81),
               vel=0.5, pan=-0.3)
    # the middle: a low string line answers the flute's tune from below
    play_notes(s, "cello", P(I.strings, cutoff=1400, attack=0.5, rel=1.2),
               mel(L("K"), "ab", style="sparse", lo=50, hi=64, seed=85), vel=0.55, pan=0.1)
    play_notes(s, "lead", P(I.flute, breath=0.16), mel(L("B2"), "aba+c", style="sparse", lo=64, hi=81, seed=83),
               vel=0.6, pan=-0.1)
    play_notes(s, "cello", P(I.strings, cutoff=1400, attack=0.5, rel=1.2),
               mel(L("B2"), "abab", style="sparse", lo=50, hi=64, seed=87), vel=0.45, pan=0.15)
    play_notes(s, "bell", P(I.bell, ratio=3.5, index=1.6, tau=1.6), mel(L("A3"), "ab", style="sparse", lo=69, hi=86,
                                                                       seed=81), vel=0.5, pan=0.25)
    play_notes(s, "lead", P(I.flute, breath=0.2), mel(L("A4"), "a+b", style="sparse", lo=69, hi=86, seed=81),
               vel=0.5, pan=-0.1)
    play_notes(s, "bell", P(I.glock, tau=1.6), mel(L("O"), "ab", style="sparse", lo=74, hi=88, seed=89),
               vel=0.35, pan=0.3)
    play_arp(s, "sparkle", P(I.glock, tau=0.6), L("B", "A2", "K", "A3", "A4"), step=1.0 / 3,
             pattern=(0, 2, 4, 6, 4, 2), lo=74, vel=0.2, pan=0.3, pan_move=0.6, gate=1.0, skip="x..x.x..x..x")
    play_arp(s, "harp", P(I.harp, tau=1.4), L("B2"), step=0.5, pattern=(0, 1, 2, 3, 4, 3, 2, 1),
             lo=57, vel=0.45, pan=-0.3, gate=1.0)
    # a soft low heartbeat, quickening a little in the second half
    hb = I.tom(s.rng, f=55.0, tau=0.3, length=0.8)
    for b in L("B", "K"):
        s.place("beat", hb, b * s.bpb, gain=0.5)
        s.place("beat", hb, b * s.bpb + 0.75, gain=0.3)
    for b in L("B2", "A3"):
        for beat in (0, 2):
            s.place("beat", hb, b * s.bpb + beat, gain=0.5)
            s.place("beat", hb, b * s.bpb + beat + 0.75, gain=0.3)

    cfg = {
        "hum": dict(gain=2, rev=0.2),
        "air": dict(gain=2, rev=0.5, hp=200),
        "pad": dict(gain=-6, rev=0.6, hp=100),
        "strings": dict(gain=-9, rev=0.6, hp=200),
        "cello": dict(gain=-7, rev=0.55, hp=60),
        "harp": dict(gain=-6, rev=0.5, dly=0.2),
        "bass": dict(gain=-6, lp=600),
        "bell": dict(gain=-8, rev=0.6, dly=0.3),
        "lead": dict(gain=-8, rev=0.55, dly=0.2),
        "sparkle": dict(gain=-10, rev=0.7, dly=0.3),
        "beat": dict(gain=-6, rev=0.3, lp=800),
    }
    return s, s.mix(cfg, dict(t60=4.0, predelay=0.03, delay_beats=1.0, delay_fb=0.5, lufs=-15.0))


def battle():
    s = Song("music_battle", 140, seed=808)
    A = ["D5", "D5", "Bb5", "C5", "D5", "D5", "Bb5", "A5"]
    B = ["Bb", "C", "Dm", "Dm", "Bb", "C", "A", "A7"]
    Cc = ["Gm", "Bb", "F", "A", "Gm", "Bb", "Dm", "A7"]
    up = 1  # the last stretch climbs a semitone, to E-flat minor
    s.form(("I", A[:4]), ("A", A), ("B", B), ("A2", A), ("B2", B), ("C", Cc), ("K", A),
           ("K2", transpose(["Bb5", "C5", "A5", "A5"], up)), ("A3", transpose(A, up)), ("B3", transpose(B, up)),
           ("C2", transpose(Cc, up)), ("A4", transpose(A[:7], up) + ["A5"]), ("O", A))
    D, Eb = Key("D", "harmonic"), Key("Eb", "harmonic")
    L = s.bars_of
    k = kit(s.rng, kick=dict(f0=190, f1=52, tau=0.15, dist=2.5, click=0.9),
            snare=dict(tone=200, tau=0.14, snap=1.5, body=0.8), hat=dict(tau=0.025))
    riffs, songs = ["A", "A2", "A3", "A4", "O"], ["B", "B2", "B3", "C", "C2"]

    gallop = [(0, 0.2, "r"), (0.25, 0.2, "r"), (0.5, 0.45, "r"), (1, 0.2, "r"), (1.25, 0.2, "r"),
              (1.5, 0.45, "r+"), (2, 0.2, "r"), (2.25, 0.2, "r"), (2.5, 0.45, "r"), (3, 0.2, "r"),
              (3.25, 0.2, "r"), (3.5, 0.45, "5")]
    play_bass(s, "bass", P(I.bass_saw, cutoff=300, env_amt=1800, tau=0.05, dist=3.0, sub=0.5),
              L("I", *riffs, *songs, "K2"), gallop, lo=26, vel=0.8)
    play_bass(s, "bass", P(I.bass_saw, cutoff=200, env_amt=600, dist=2.0), L("K"), [(0, 1.8, "r"), (2, 1.8, "r")],
              lo=26, vel=0.75)
    # distorted power-chord guitar-like stabs
    gtr = P(I.lead_saw, cutoff=1800, dist=4.0, vib=0.0, rel=0.05, attack=0.003)
    play_chords(s, "gtr", gtr, L(*riffs), rhythm=[(0, 0.35), (0.75, 0.35), (1.5, 0.35), (2.5, 0.35), (3, 0.8)],
                lo=45, hi=62, size=3, vel=0.7)
    play_chords(s, "gtr", gtr, L("K2"), rhythm=[(i * 0.5, 0.3) for i in range(8)], lo=45, hi=62, size=3, vel=0.65)
    play_chords(s, "pad", P(I.strings, cutoff=3000, attack=0.2, rel=0.4), L(*songs, "K"), lo=55, hi=74, vel=0.5)

    drive_g = {"kick": "X.x.X...X.x.X..x", "snare": "....X.......X...", "hat": "xxxxxxxxxxxxxxxx"}
    drive_b = {"kick": "X...X...X...X...", "snare": "....X..g....X.g.", "ride": "X.x.X.x.X.x.X.x."}
    fill = {"kick": "X.x.X...X.......", "snare": "....X...XXxxXXXX", "tomh": "........X.X.....",
            "toml": ".........X.X...."}
    toms = {"tomh": "X.....X...X.....", "tomm": "..X.......X.X...", "toml": "....X.X.....X.X."}
    play_drums(s, L("I"), toms, k)
    grooves(s, k, riffs, drive_g, fill)
    grooves(s, k, songs, drive_b, fill)
    play_drums(s, L("K")[:4], {"toml": "X.....X...X....."}, k)
    play_drums(s, L("K")[4:], toms, k)
    play_drums(s, L("K2"), {"kick": "X...X...X...X...", "snare": "X.x.X.x.XxXxXXXX"}, k)
    crashes(s, k, "A", "B", "A2", "B2", "C", "K", "A3", "B3", "C2", "A4", "O")
    s.place("fx", I.riser(s.rng, length=2 * s.bpb * s.spb, f0=400, f1=8000), L("K2")[2] * s.bpb, gain=0.22)

    mel = lambda key, bars, form, **kw: write_melody(s, key, bars, form=form, **kw)
    brass = P(I.brass, bright=1.3)
    saw = P(I.lead_saw, cutoff=2800, dist=1.8)
    square = P(I.lead_square, width=0.3, vib=0.004)
    play_notes(s, "lead", square, mel(D, L("A"), "abab", style="drive", lo=62, hi=77, seed=95), vel=0.45,
               legato=0.8, pan=0.2)
    play_notes(s, "lead", brass, mel(D, L("B"), "aa+bc", style="drive", lo=62, hi=79, seed=91), vel=0.75, legato=0.9)
    play_notes(s, "lead", square, mel(D, L("A2"), "aba+b", style="drive", lo=62, hi=77, seed=95), vel=0.5,
               legato=0.8, pan=0.2)
    play_notes(s, "lead", saw, mel(D, L("B2"), "aa+bc", style="drive", lo=67, hi=84, seed=91), vel=0.7, legato=0.9)
    play_notes(s, "lead", brass, mel(D, L("B2"), "abab", style="flow", lo=55, hi=70, seed=93), vel=0.55,
               legato=0.9, pan=-0.25)
    play_notes(s, "lead", brass, mel(D, L("C"), "abab", style="flow", lo=62, hi=79, seed=97), vel=0.72, legato=0.9)
    play_notes(s, "lead", P(I.strings, cutoff=3000, attack=0.1, rel=0.3),
               mel(D, L("K"), "abab", style="sparse", lo=62, hi=77, seed=99), vel=0.6, pan=-0.2)
    play_notes(s, "lead", square, mel(Eb, L("A3"), "abab", style="drive", lo=63, hi=78, seed=95), vel=0.5,
               legato=0.8, pan=0.2)
    play_notes(s, "lead", brass, mel(Eb, L("B3"), "aa+bc", style="drive", lo=63, hi=80, seed=91), vel=0.75,
               legato=0.9)
    play_notes(s, "lead", saw, mel(Eb, L("B3"), "aa+bc", style="drive", lo=75, hi=92, seed=91), vel=0.5,
               legato=0.9, pan=0.3)
    play_notes(s, "lead", brass, mel(Eb, L("C2"), "aba+b", style="flow", lo=63, hi=80, seed=97), vel=0.72,
               legato=0.9)
    play_notes(s, "lead", square, mel(Eb, L("C2"), "abab", style="drive", lo=70, hi=85, seed=95), vel=0.4,
               legato=0.8, pan=0.3)
    play_notes(s, "lead", saw, mel(Eb, L("A4"), "a+bab", style="drive", lo=67, hi=84, seed=95), vel=0.6,
               legato=0.85)
    play_notes(s, "lead", square, mel(D, L("O"), "abab", style="drive", lo=62, hi=77, seed=95), vel=0.45,
               legato=0.8, pan=0.2)

    cfg = {
        "bass": dict(gain=-3, lp=3000, duck=(0.3, "kick"), duck_rel=0.1),
        "gtr": dict(gain=-8, rev=0.12, hp=120, eq=[(2500, 1.0, -3)]),
        "pad": dict(gain=-9, rev=0.3, hp=200),
        "drums": dict(gain=0, rev=0.06),
        "lead": dict(gain=-6, rev=0.2, dly=0.15),
        "fx": dict(gain=-8, rev=0.4),
    }
    return s, s.mix(cfg, dict(t60=1.5, delay_beats=0.75, comp_th=-22))


def slider():
    s = Song("music_slider", 112, seed=909)
    A = ["Am", "Am", "Fmaj7", "E", "Am", "Am", "Dm/F", "E"]
    B = ["Dm", "E", "Am", "Am/G", "Fmaj7", "Dm", "Esus4", "E"]
    Cc = ["Dm", "Dm/C", "Bbmaj7", "E", "Dm", "F", "Esus4", "E7"]
    up = 1  # the last reprises tighten a semitone, to B-flat minor
    s.form(("I", A[:4]), ("A", A), ("B", B), ("A2", A), ("C", Cc), ("K", B[:7] + ["F7"]),
           ("A3", transpose(A, up)), ("B3", transpose(B, up)), ("A4", transpose(A[:7], up) + ["E"]), ("O", A))
    Am, Bbm = Key("A", "harmonic"), Key("Bb", "harmonic")
    L = s.bars_of
    k = kit(s.rng, kick=dict(f0=100, f1=45, tau=0.25, dist=1.2, click=0.2))
    allb = list(range(s.n_bars))
    busy = ["A2", "C", "A3", "B3", "A4"]

    play_drums(s, allb, {"tick": "X.x.X.x.X.x.X.x.", "tock": "..o...o...o...o."}, k)
    play_drums(s, L("A", "B", *busy, "O"), {"kick": "X.....X.........|X.....X.....X..."}, k)
    play_drums(s, L("B", *busy), {"hat": "..x...x...x...x.", "rim": "....x.......x..."}, k)
    # the clock doubles its pace once the key has tightened
    play_drums(s, L("A3", "B3", "A4"), {"tick": ".o.o.o.o.o.o.o.o"}, k)
    play_drums(s, L("K")[4:], {"kick": "X.......X.......", "rim": "....x.......x..x"}, k)
    play_drums(s, s.lasts("B", "C", "K", "B3"), {"snare": "........x.x.XxXX"}, k)
    crashes(s, k, "A", "B", "A2", "C", "A3", "B3", "A4")

    play_bass(s, "bass", P(I.bass_pluck), L("I", "A", "B", *busy, "O"), [(i * 0.5, 0.3, "r") for i in range(8)],
              lo=33, vel=0.7)
    play_bass(s, "bass", P(I.bass_sub, tone=0.2), L("K"), [(0, 3.7, "r")], lo=33, vel=0.7)
    stacc = P(I.strings, cutoff=3500, attack=0.01, rel=0.12)
    play_arp(s, "ostinato", stacc, L("A", "B", "A2", "A3", "B3", "A4", "O"), step=0.25, pattern=(0, 1, 2, 1),
             lo=57, octaves=1, gate=0.45, vel=0.45, pan=-0.2)
    play_arp(s, "ostinato", stacc, L("C"), step=0.25, pattern=(0, 2, 1, 3, 2, 1), lo=57, octaves=2, gate=0.45,
             vel=0.45, pan=-0.2)
    play_chords(s, "pad", P(I.pad, cutoff=1000, attack=1.0, rel=1.0, q=1.5), L("B", "A2", "C", "K", "B3", "A4"),
                lo=52, hi=71, vel=0.45)
    mel = lambda key, bars, form, **kw: write_melody(s, key, bars, form=form, **kw)
    bell = P(I.bell, ratio=3.5, index=1.2, tau=0.7)
    saw = P(I.lead_saw, cutoff=1400, vib=0.01)
    play_notes(s, "bell", bell, mel(Am, L("B"), "aa+bc", style="sparse", lo=69, hi=84, seed=99), vel=0.5, pan=0.25)
    play_notes(s, "lead", saw, mel(Am, L("A2"), "abab", style="sparse", lo=64, hi=79, seed=98), vel=0.55)
    # the middle section: pizzicato-like plucks over a low brass line
    play_notes(s, "brass", P(I.brass, bright=0.8), mel(Am, L("C"), "abac", style="sparse", lo=52, hi=67, seed=97),
               vel=0.6)
    play_notes(s, "bell", P(I.glock, tau=0.7), mel(Am, L("K"), "abab", style="sparse", lo=72, hi=88, seed=96),
               vel=0.45, pan=-0.25)
    play_notes(s, "lead", saw, mel(Bbm, L("A3"), "aba+b", style="sparse", lo=65, hi=80, seed=98), vel=0.55)
    play_notes(s, "bell", bell, mel(Bbm, L("B3"), "aa+bc", style="sparse", lo=70, hi=85, seed=99), vel=0.5, pan=0.25)
    play_notes(s, "brass", P(I.brass, bright=0.8), mel(Bbm, L("B3"), "abab", style="sparse", lo=53, hi=68, seed=95),
               vel=0.5)
    play_notes(s, "lead", saw, mel(Bbm, L("A4"), "a+bab", style="drive", lo=65, hi=80, seed=98), vel=0.55)
    play_notes(s, "bell", bell, mel(Am, L("O"), "abab", style="sparse", lo=69, hi=84, seed=98), vel=0.4, pan=0.25)
    s.place("fx", I.riser(s.rng, length=2 * s.bpb * s.spb, f0=500, f1=5000, q=4.0), (s.n_bars - 2) * s.bpb,
            gain=0.2)
    s.place("fx", I.riser(s.rng, length=2 * s.bpb * s.spb, f0=400, f1=5000, q=4.0), L("K")[-2] * s.bpb, gain=0.2)

    cfg = {
        "drums": dict(gain=0, rev=0.12),
        "bass": dict(gain=-6, lp=1500),
        "ostinato": dict(gain=-2, rev=0.2, hp=200),
        "pad": dict(gain=-8, rev=0.45, hp=150),
        "bell": dict(gain=-8, rev=0.4, dly=0.25),
        "lead": dict(gain=-8, rev=0.35, dly=0.2),
        "brass": dict(gain=-9, rev=0.35, hp=100),
        "fx": dict(gain=-8, rev=0.4),
    }
    return s, s.mix(cfg, dict(t60=2.0, delay_beats=0.75, lufs=-14.5))


def arcade():
    s = Song("music_arcade", 128, seed=1010)
    A = ["C#m", "A", "E", "B", "C#m", "A", "E", "B"]
    B = ["A", "B", "G#m", "C#m", "A", "B", "Esus4 E", "B"]
    Cc = ["A", "B", "C#m", "B"]
    up = 1  # the last stretch steps up a semitone, to F
    s.form(("I", A), ("A", A), ("B", B), ("A2", A), ("B2", B), ("C", Cc), ("K", B),
           ("K2", ["Bb", "C", "Dm", "C"]), ("B3", transpose(B, up)), ("A3", transpose(A, up)),
           ("A4", transpose(A[:7], up) + ["B"]), ("O", A))
    E, Fk = Key("E", "major"), Key("F", "major")
    L = s.bars_of
    k = kit(s.rng, kick=dict(f0=170, f1=50, tau=0.17, dist=2.0, click=0.7))
    full = ["A", "B", "A2", "B2", "B3", "A3", "A4", "O"]

    four = {"kick": "X...X...X...X...", "clap": "....X.......X...", "ohat": "..x...x...x...x.",
            "hat": "x.x.x.x.x.x.x.x."}
    fill = {"kick": "X...X...X...X.X.", "clap": "....X.......X...", "snare": "........X.x.XXXX",
            "hat": "x.x.x.x.x......."}
    roll = {"kick": "X...X...X...X.X.", "snare": "X.x.X.x.XXXXXXXX"}
    play_drums(s, L("I")[:4], {"hat": "x.x.x.x.x.x.x.x.", "kick": "X...X...X...X..."}, k)
    play_drums(s, L("I")[4:], dict(four, clap="............X..."), k)
    grooves(s, k, full, four, fill)
    for c in ("C", "K2"):
        play_drums(s, L(c)[:3], four, k)
        play_drums(s, L(c)[3:], roll, k)
        s.place("fx", I.riser(s.rng, length=2 * s.bpb * s.spb, f0=500, f1=9000), L(c)[2] * s.bpb, gain=0.2)
    play_drums(s, L("K")[:4], {"hat": "..x...x...x...x."}, k)
    play_drums(s, L("K")[4:], {"hat": "x.x.x.x.x.x.x.x.", "clap": "....X.......X..."}, k)
    crashes(s, k, "A", "B", "A2", "B2", "K", "B3", "A3", "A4", "O")
    pump = [(0.5, 0.4, "r"), (1.5, 0.4, "r+"), (2.5, 0.4, "r"), (3.5, 0.4, "r+")]
    play_bass(s, "bass", P(I.bass_saw, cutoff=400, env_amt=1500, tau=0.08, dist=1.5), L(*full, "C", "K2", "I"),
              pump + [(0, 0.25, "r"), (1, 0.25, "r"), (2, 0.25, "r"), (3, 0.25, "r")], lo=28, vel=0.8)
    play_bass(s, "bass", P(I.bass_sub, tone=0.3), L("K"), [(0, 1.8, "r"), (2, 1.8, "r")], lo=28, vel=0.75)
    play_arp(s, "arp", P(I.pluck, tau=0.12, bright=1.2), list(range(s.n_bars)), step=0.25,
             pattern=(0, 1, 2, 3, 4, 3, 2, 1), lo=64, vel=0.4, pan=0.35, pan_move=0.4, gate=0.5)
    play_chords(s, "pad", P(I.pad, cutoff=2500, attack=0.2, rel=0.5), L("B", "B2", "C", "K", "K2", "B3", "A4"),
                lo=56, hi=75, vel=0.45)

    mel = lambda key, bars, form, **kw: write_melody(s, key, bars, form=form, **kw)
    sq = P(I.lead_square, width=0.25, vib=0.005)
    sq2 = P(I.lead_square, width=0.5, vib=0.005)
    play_notes(s, "lead", sq, mel(E, L("A"), "abac", style="drive", lo=68, hi=85, seed=111), vel=0.65, legato=0.85)
    m_b = mel(E, L("B"), "aa+ac", style="drive", lo=71, hi=88, seed=113)
    play_notes(s, "lead", sq2, m_b, vel=0.6, legato=0.85)
    play_notes(s, "bell", P(I.glock, tau=0.4), m_b, vel=0.3, transpose=12, pan=-0.3)
    m_a2 = mel(E, L("A2"), "aba+c", style="drive", lo=68, hi=85, seed=111)
    play_notes(s, "lead", sq, m_a2, vel=0.65, legato=0.85)
    play_notes(s, "lead2", P(I.lead_saw, cutoff=3000), m_a2, vel=0.45, legato=0.85, transpose=-12, pan=-0.2)
    play_notes(s, "lead", sq2, mel(E, L("B2"), "a+abc", style="drive", lo=71, hi=88, seed=113), vel=0.6, legato=0.85)
    play_notes(s, "lead2", P(I.lead_saw, cutoff=2400), mel(E, L("B2"), "abab", style="flow", lo=59, hi=74, seed=115),
               vel=0.45, legato=0.9, pan=0.25)
    play_notes(s, "bell", P(I.glock, tau=0.6), mel(E, L("K"), "abab", style="sparse", lo=71, hi=88, seed=117),
               vel=0.45, pan=0.2)
    m_b3 = mel(Fk, L("B3"), "aa+ac", style="drive", lo=72, hi=89, seed=113)
    play_notes(s, "lead", sq2, m_b3, vel=0.6, legato=0.85)
    play_notes(s, "bell", P(I.glock, tau=0.4), m_b3, vel=0.3, transpose=12, pan=-0.3)
    m_a3 = mel(Fk, L("A3"), "abac", style="drive", lo=69, hi=86, seed=111)
    play_notes(s, "lead", sq, m_a3, vel=0.65, legato=0.85)
    play_notes(s, "lead2", P(I.lead_saw, cutoff=3000), m_a3, vel=0.45, legato=0.85, transpose=-12, pan=-0.2)
    play_notes(s, "lead", sq, mel(Fk, L("A4"), "a+ba+c", style="drive", lo=69, hi=86, seed=111), vel=0.65,
               legato=0.85)
    play_notes(s, "lead2", P(I.lead_saw, cutoff=2400), mel(Fk, L("A4"), "abab", style="flow", lo=60, hi=75, seed=115),
               vel=0.45, legato=0.9, pan=0.25)
    play_notes(s, "bell", P(I.glock, tau=0.5), mel(E, L("O"), "abac", style="sparse", lo=71, hi=88, seed=111),
               vel=0.4, pan=0.2)

    cfg = {
        "drums": dict(gain=-1, rev=0.06),
        "bass": dict(gain=-3, lp=3000, duck=(0.5, "kick"), duck_rel=0.18),
        "arp": dict(gain=-4, rev=0.15, dly=0.2, hp=250, duck=0.3),
        "pad": dict(gain=-9, rev=0.3, duck=0.5, hp=200),
        "lead": dict(gain=-7, rev=0.2, dly=0.18),
        "lead2": dict(gain=-10, rev=0.2),
        "bell": dict(gain=-13, rev=0.3),
        "fx": dict(gain=-7, rev=0.4),
    }
    return s, s.mix(cfg, dict(t60=1.6, delay_beats=0.75))


def menu_arcade():
    s = Song("music_menu_arcade", 84, seed=1111, swing=0.18)
    A = ["Fmaj7", "Em7 A7", "Dm7", "Gm7 C7"] * 2
    B = ["Bbmaj7", "Am7", "Gm7", "C7sus4"] * 2
    K = ["Dm7", "G7", "Cmaj7", "A7", "Dm7", "G7", "Gm7", "D7"]
    up = 2  # the reprise moves up a tone, to G
    s.form(("I", A[:4]), ("A", A), ("B", B), ("A2", A), ("K", K), ("A3", transpose(A, up)),
           ("B3", transpose(B[:7], up) + ["C7sus4"]), ("O", A[:4]))
    F, G = Key("F", "major"), Key("G", "major")
    L = s.bars_of
    k = kit(s.rng, kick=dict(f0=90, f1=45, tau=0.25, dist=1.0, click=0.1), hat=dict(tau=0.02, tone=6000))
    allb = list(range(s.n_bars))

    play_chords(s, "keys", P(I.epiano, bright=0.6), allb, rhythm=[(0, 1.4), (1.75, 0.6), (2.5, 1.4)],
                lo=53, hi=71, vel=0.5, strum=0.02)
    play_bass(s, "bass", P(I.bass_sub, tone=0.3), L("A", "B", "A2", "K", "A3", "B3"),
              [(0, 1.3, "r"), (1.5, 0.4, "5"), (2, 1.3, "r"), (3.5, 0.4, "r+")], lo=34, vel=0.75)
    play_bass(s, "bass", P(I.bass_sub, tone=0.3), L("I", "O"), [(0, 1.8, "r"), (2, 1.8, "5")], lo=34, vel=0.65)
    grid = {"kick": "X.......x.x.....", "rim": "....x.......x...", "shaker": "x.o.x.o.x.o.x.o.", "hat": "..g...g...g...g."}
    play_drums(s, L("A", "B", "A2", "A3", "B3"), grid, k)
    play_drums(s, L("K"), {"rim": "....x.......x...", "shaker": "x.o.x.o.x.o.x.o."}, k)
    play_drums(s, L("I", "O"), {"shaker": "x.o.x.o.x.o.x.o."}, k)
    mel = lambda key, bars, form, **kw: write_melody(s, key, bars, form=form, **kw)
    glock = P(I.glock, tau=0.9)
    play_notes(s, "bell", glock, mel(F, L("A"), "abac", style="sparse", lo=69, hi=86, seed=121), vel=0.5, pan=0.2)
    play_notes(s, "lead", P(I.flute, breath=0.08), mel(F, L("B"), "aa+bc", style="flow", lo=67, hi=84, seed=123),
               vel=0.6)
    play_notes(s, "bell", glock, mel(F, L("A2"), "aba+c", style="sparse", lo=69, hi=86, seed=121), vel=0.5, pan=0.2)
    play_notes(s, "lead", P(I.flute, breath=0.08), mel(F, L("A2"), "abab", style="sparse", lo=60, hi=74, seed=125),
               vel=0.5, pan=-0.2)
    # the middle eight: a harp takes the tune over a soft pad
    play_notes(s, "harp", P(I.harp, tau=1.0), mel(F, L("K"), "abac", style="flow", lo=64, hi=81, seed=127),
               vel=0.7, pan=-0.15)
    play_notes(s, "bell", glock, mel(G, L("A3"), "a+bac", style="sparse", lo=71, hi=88, seed=121), vel=0.5, pan=0.2)
    play_notes(s, "lead", P(I.flute, breath=0.08), mel(G, L("A3"), "abab", style="sparse", lo=62, hi=76, seed=125),
               vel=0.5, pan=-0.2)
    play_notes(s, "lead", P(I.flute, breath=0.08), mel(G, L("B3"), "aa+bc", style="flow", lo=69, hi=86, seed=123),
               vel=0.6)
    play_notes(s, "bell", glock, mel(F, L("O"), "ab", style="sparse", lo=69, hi=86, seed=129), vel=0.4, pan=0.2)
    play_chords(s, "pad", P(I.pad, wave="tri", cutoff=1600, attack=1.0, rel=1.5), L("B", "K", "B3"), lo=53, hi=72,
                vel=0.4)

    cfg = {
        "keys": dict(gain=-3, rev=0.25, lp=5000),
        "bass": dict(gain=-3, lp=900),
        "drums": dict(gain=-2, rev=0.1, lp=9000),
        "bell": dict(gain=-4, rev=0.4, dly=0.25),
        "lead": dict(gain=-6, rev=0.35, dly=0.15),
        "harp": dict(gain=-2, rev=0.4, dly=0.15),
        "pad": dict(gain=-9, rev=0.5),
    }
    return s, s.mix(cfg, dict(t60=2.0, delay_beats=0.75, lufs=-15.0, eq=[("highshelf", 7000, 0.7, -3)]))


TRACKS = {
    "music_tarvik_1": tarvik_1, "music_tarvik_2": tarvik_2, "music_tarvik_3": tarvik_3,
    "music_voviz_1": voviz_1, "music_voviz_2": voviz_2, "music_voviz_3": voviz_3,
    "music_start": start, "music_battle": battle, "music_slider": slider,
    "music_arcade": arcade, "music_menu_arcade": menu_arcade,
}
