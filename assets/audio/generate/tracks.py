"""The eleven loops of Velgrad. Each function composes one piece with the
sequencer in compose.py and returns a stereo array mastered for looping."""

import numpy as np

import dsp
import instruments as I
from dsp import SR, n_of
from compose import (Song, Key, play_chords, play_bass, play_arp, play_drums, write_melody,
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


# ================================================================ Tarvik

def tarvik_1():
    s = Song("music_tarvik_1", 104, seed=101)
    A = ["Dmaj7", "A/C#", "Bm7", "Gmaj7", "Dmaj7", "A", "Gmaj7", "Asus4 A"]
    B = ["Em7", "Gmaj7", "Bm7", "A", "Em7", "Gmaj7", "F#m7", "Asus4 A7"]
    s.section("A", *A)
    s.section("B", *B)
    s.section("C", *A)
    key = Key("D", "major")
    allb = list(range(s.n_bars))
    A1, Bb, C = s.bars_of("A"), s.bars_of("B"), s.bars_of("C")
    k = kit(s.rng, kick=dict(f0=130, f1=50, tau=0.2, dist=1.2), snare=dict(tone=190, tau=0.12))

    play_chords(s, "keys", I.epiano, allb, rhythm=[(0, 1.4), (1.5, 0.9), (2.5, 0.4), (3, 0.9)],
                lo=54, hi=72, vel=0.55, strum=0.012)
    play_chords(s, "pad", P(I.pad, cutoff=1500, attack=0.9, rel=1.5), Bb + C, lo=50, hi=69, vel=0.5)
    play_arp(s, "arp", P(I.pluck, tau=0.22, bright=0.8), A1, step=0.5, pattern=(0, 2, 4, 3, 1, 3, 5, 4),
             lo=62, vel=0.45, pan=0.3, gate=0.7)
    play_arp(s, "arp", P(I.pluck, tau=0.18, bright=1.0), C, step=0.25,
             pattern=(0, 2, 4, 2, 5, 4, 2, 4), lo=62, vel=0.45, pan=0.3, pan_move=0.4, gate=0.6)
    bass = [(0, 0.7, "r"), (0.75, 0.2, "r"), (1.5, 0.4, "r+"), (2, 0.7, "r"), (2.75, 0.2, "5"),
            (3, 0.45, "r"), (3.5, 0.45, "5")]
    play_bass(s, "bass", I.bass_pluck, allb, bass, lo=38, vel=0.8)

    g_a = {"kick": "X.....x.X.......", "snare": "....X.......X...", "hat": "x.o.x.o.x.o.x.ox"}
    g_b = {"kick": "X.....x.X.....x.", "snare": "....X.......X..g", "hat": "x.o.x.o.x.o.x.o.",
           "shaker": "oxoxoxoxoxoxoxox"}
    g_c = {"kick": "X.....x.X.x.....", "snare": "....X.......X...", "hat": "xoxoxoxoxoxoxoxo",
           "shaker": "o.o.o.o.o.o.o.o."}
    fill = {"kick": "X.....x.X.......", "snare": "....X.....x.XoXX", "hat": "x.o.x.o.x.o.....",
            "tomh": "..........X.....", "tomm": "...........X....", "toml": "..............X."}
    play_drums(s, A1, g_a, k)
    play_drums(s, Bb, g_b, k)
    play_drums(s, C[:-1], g_c, k)
    play_drums(s, C[-1:], fill, k)
    play_drums(s, [0, 8, 16], {"crash": "X..............."}, k)

    mel = write_melody(s, key, A1, form="abac", style="flow", lo=66, hi=83, seed=7)
    play_notes(s, "lead", P(I.flute, breath=0.08), mel, vel=0.7)
    mel_b = write_melody(s, key, Bb, form="aa+bc", style="sparse", lo=69, hi=86, seed=12)
    play_notes(s, "bell", P(I.glock, tau=0.8), mel_b, vel=0.5, pan=-0.25)
    play_notes(s, "lead", P(I.flute, breath=0.06), mel_b, vel=0.55, transpose=-12)
    mel_c = write_melody(s, key, C, form="abac", style="flow", lo=69, hi=86, seed=7)
    play_notes(s, "lead2", P(I.lead_saw, cutoff=2000, vib=0.005), mel_c, vel=0.65)

    cfg = {
        "keys": dict(gain=-6, rev=0.25, duck=0.2, hp=90),
        "pad": dict(gain=-7, rev=0.5, duck=0.35, hp=120),
        "arp": dict(gain=-8, rev=0.2, dly=0.25, hp=200),
        "bass": dict(gain=-7, lp=2500),
        "drums": dict(gain=1, rev=0.08),
        "lead": dict(gain=-4, rev=0.3, dly=0.18),
        "lead2": dict(gain=-6, rev=0.3, dly=0.2),
        "bell": dict(gain=-8, rev=0.4, dly=0.15),
    }
    return s, s.mix(cfg, dict(t60=2.0, delay_beats=0.75, eq=[("highshelf", 9000, 0.7, -1.5)]))


def tarvik_2():
    s = Song("music_tarvik_2", 88, seed=202)
    A = ["Fmaj7", "G/F", "Am7", "Dm7", "Bbmaj7", "C", "Am7", "Gm7 C"]
    B = ["Dm7", "Bbmaj7", "F/A", "C", "Dm7", "Bbmaj7", "Gm7", "Csus4 C"]
    s.section("A", *A)
    s.section("B", *B)
    s.section("C", *A)
    key = Key("F", "major")
    allb = list(range(s.n_bars))
    A1, Bb, C = s.bars_of("A"), s.bars_of("B"), s.bars_of("C")
    k = kit(s.rng, kick=dict(f0=110, f1=46, tau=0.28, dist=1.0, click=0.2))

    play_chords(s, "strings", P(I.strings, cutoff=2600, attack=0.6, rel=1.0), allb, lo=53, hi=72, vel=0.5)
    play_arp(s, "harp", P(I.harp, tau=0.8), allb, step=0.5, pattern=(0, 1, 2, 3, 4, 3, 2, 1),
             lo=53, vel=0.7, pan=-0.3, gate=1.0)
    play_bass(s, "bass", P(I.bass_sub, tone=0.35), allb, [(0, 1.8, "r"), (2.5, 1.3, "r")], lo=36, vel=0.8)
    grid = {"kick": "X.........x.....", "rim": "........X.......", "shaker": "o.x.o.x.o.x.o.x."}
    grid_c = {"kick": "X.........x.....", "snare": "........X.......", "shaker": "oxoxoxoxoxoxoxox",
              "ride": "X...x...X...x..."}
    play_drums(s, A1 + Bb, grid, k)
    play_drums(s, C, grid_c, k)
    play_drums(s, [8, 16], {"crash": "X..............."}, k)

    mel = write_melody(s, key, A1, form="aba+c", style="flow", lo=69, hi=86, seed=31)
    play_notes(s, "bell", P(I.glock, tau=1.0), mel, vel=0.6, pan=0.15)
    mel_b = write_melody(s, key, Bb, form="abab", style="sparse", lo=64, hi=81, seed=33)
    play_notes(s, "lead", P(I.flute, breath=0.1), mel_b, vel=0.7)
    play_notes(s, "lead", P(I.flute, breath=0.06), mel, vel=0.6, transpose=-12)
    play_chords(s, "keys", I.epiano, C, rhythm=[(0, 0.9), (1.5, 0.9), (3, 0.9)], lo=60, hi=77, vel=0.4)

    cfg = {
        "strings": dict(gain=-6, rev=0.45, hp=140),
        "harp": dict(gain=1, rev=0.35, dly=0.12),
        "bass": dict(gain=-6, lp=1200),
        "drums": dict(gain=-3, rev=0.12),
        "bell": dict(gain=-7, rev=0.45, dly=0.2),
        "lead": dict(gain=-5, rev=0.4),
        "keys": dict(gain=-8, rev=0.3),
    }
    return s, s.mix(cfg, dict(t60=2.6, delay_beats=1.5, lufs=-14.5))


def tarvik_3():
    s = Song("music_tarvik_3", 120, seed=303)
    A = ["A", "G", "D/F#", "A", "A", "G", "D/F#", "E"]
    B = ["F#m", "D", "A", "E", "F#m", "D", "A", "E"]
    Cc = ["Bm7", "D", "Esus4", "E"]
    s.section("A", *A)
    s.section("B", *B)
    s.section("A2", *A)
    s.section("C", *Cc)
    key = Key("A", "mixolydian")
    allb = list(range(s.n_bars))
    A1, Bb, A2, Cb = s.bars_of("A"), s.bars_of("B"), s.bars_of("A2"), s.bars_of("C")
    k = kit(s.rng, kick=dict(f0=160, f1=52, tau=0.18, dist=1.8), snare=dict(tone=200, tau=0.14, snap=1.2))

    play_chords(s, "pad", P(I.pad, cutoff=2200, attack=0.3, rel=0.8, voices=3), allb, lo=52, hi=71, vel=0.45)
    play_chords(s, "stab", P(I.brass, bright=0.9), A1 + A2,
                rhythm=[(0, 0.4), (1.5, 0.4), (3, 0.25), (3.5, 0.4)], lo=57, hi=76, vel=0.6)
    play_arp(s, "arp", P(I.pluck, tau=0.15, bright=1.1), Bb + A2 + Cb, step=0.25,
             pattern=(0, 1, 2, 4, 2, 1, 3, 5), lo=64, vel=0.42, pan=-0.35, pan_move=0.3, gate=0.55)
    bass = [(0, 0.45, "r"), (0.5, 0.45, "r+"), (1, 0.45, "r"), (1.5, 0.45, "r+"), (2, 0.45, "r"),
            (2.5, 0.45, "r+"), (3, 0.45, "5"), (3.5, 0.45, "r+")]
    play_bass(s, "bass", P(I.bass_saw, cutoff=260, env_amt=1100, dist=1.3), allb, bass, lo=33, vel=0.8)

    g_a = {"kick": "X.......X.x.....", "snare": "....X.......X...", "hat": "x.x.x.x.x.x.x.x.",
           "ohat": "..............o."}
    g_b = {"kick": "X.......X.......", "snare": "....X.......X...", "hat": "xoxoxoxoxoxoxoxo",
           "tomh": "................"}
    g_c = {"kick": "X...X...X...X...", "snare": "....X.......X...", "hat": "xoxoxoxoxoxoxoxo"}
    build = {"kick": "X...X...X...X...", "snare": "X.x.X.x.XxXxXXXX", "crash": "................"}
    play_drums(s, A1 + A2, g_a, k)
    play_drums(s, Bb, g_b, k)
    play_drums(s, Cb[:3], g_c, k)
    play_drums(s, Cb[3:], build, k)
    play_drums(s, [0, 8, 16], {"crash": "X..............."}, k)
    r = I.riser(s.rng, length=2 * s.bpb * s.spb, f0=400, f1=7000)
    s.place("fx", r, Cb[2] * s.bpb, gain=0.22)

    mel = write_melody(s, key, A1, form="abac", style="drive", lo=64, hi=81, seed=41)
    play_notes(s, "lead", P(I.brass, bright=1.1), mel, vel=0.7, legato=0.9)
    mel_b = write_melody(s, key, Bb, form="aa+ac", style="flow", lo=66, hi=84, seed=44)
    play_notes(s, "lead2", P(I.lead_saw, cutoff=2400), mel_b, vel=0.65)
    mel_a2 = write_melody(s, key, A2, form="abac", style="drive", lo=69, hi=86, seed=41)
    play_notes(s, "lead", P(I.brass, bright=1.2), mel_a2, vel=0.7, legato=0.9)
    play_notes(s, "bell", P(I.glock, tau=0.5), mel_a2, vel=0.35, transpose=12, pan=0.3)

    cfg = {
        "pad": dict(gain=-9, rev=0.35, duck=0.4, hp=150),
        "stab": dict(gain=-8, rev=0.2, hp=150),
        "arp": dict(gain=-4, rev=0.15, dly=0.2, hp=250),
        "bass": dict(gain=-5, lp=3000),
        "drums": dict(gain=-1, rev=0.07),
        "lead": dict(gain=-3, rev=0.25, dly=0.15),
        "lead2": dict(gain=-6, rev=0.25, dly=0.2),
        "bell": dict(gain=-12, rev=0.4),
        "fx": dict(gain=-6, rev=0.4),
    }
    return s, s.mix(cfg, dict(t60=1.8, delay_beats=0.75))


# ================================================================ Voviz

def voviz_1():
    s = Song("music_voviz_1", 100, seed=401)
    A = ["Em", "Cmaj7", "Am", "B", "Em", "Cmaj7", "Am7", "B7"]
    B = ["C", "D", "Em", "Em", "C", "D", "B", "B7"]
    s.section("A", *A)
    s.section("B", *B)
    s.section("C", *A)
    key = Key("E", "harmonic")
    allb = list(range(s.n_bars))
    A1, Bb, C = s.bars_of("A"), s.bars_of("B"), s.bars_of("C")
    k = kit(s.rng, kick=dict(f0=170, f1=45, tau=0.25, dist=2.2, click=0.7),
            snare=dict(tone=170, tau=0.18, snap=1.3), hat=dict(tau=0.025, tone=8000))

    play_chords(s, "pad", P(I.pad, cutoff=900, attack=1.2, rel=1.5, voices=4, spread=14, q=1.4),
                allb, lo=48, hi=67, vel=0.55)
    seq = [(i * 0.25, 0.2, "r" if i % 4 != 2 else "r+") for i in range(16)]
    play_bass(s, "bass", P(I.bass_saw, cutoff=180, env_amt=900, tau=0.07, dist=2.5, sub=0.5), allb, seq,
              lo=28, vel=0.75)
    play_arp(s, "arp", P(I.pluck, wave="square", tau=0.12, bright=0.9), Bb + C, step=0.25,
             pattern=(0, 3, 1, 4, 2, 5, 3, 1), lo=64, vel=0.4, pan=0.4, pan_move=0.5, gate=0.5,
             skip="x.xxx.xx")

    g_a = {"kick": "X.....X...X.....", "clap": "....X.......X...", "hat": "x.xox.xox.xox.xo"}
    g_b = {"kick": "X.....X...X...x.", "clap": "....X.......X...", "hat": "xxoxxxoxxxoxxxox",
           "ohat": "..o...o...o...o."}
    fill = {"kick": "X.....X...X.....", "clap": "....X.......X.XX", "snare": "........x.x.XXXX",
            "hat": "x.xox.xo........"}
    play_drums(s, A1, g_a, k)
    play_drums(s, Bb + C[:-1], g_b, k)
    play_drums(s, C[-1:], fill, k)
    play_drums(s, [0, 8, 16], {"crash": "X..............."}, k)

    mel = write_melody(s, key, A1, form="abac", style="sparse", lo=64, hi=79, seed=51)
    play_notes(s, "lead", P(I.lead_saw, cutoff=1500, dist=1.5, vib=0.008, attack=0.03), mel, vel=0.7)
    mel_b = write_melody(s, key, Bb, form="aa+bc", style="drive", lo=67, hi=83, seed=53)
    play_notes(s, "lead", P(I.lead_saw, cutoff=2000, dist=1.8), mel_b, vel=0.65)
    mel_c = write_melody(s, key, C, form="abac", style="sparse", lo=64, hi=79, seed=51)
    play_notes(s, "lead", P(I.lead_saw, cutoff=1900, dist=1.8, vib=0.008, attack=0.03), mel_c, vel=0.7)
    play_notes(s, "bell", P(I.bell, ratio=3.5, index=1.5, tau=0.8), mel_c, vel=0.35, transpose=12, pan=-0.3)

    cfg = {
        "pad": dict(gain=-5, rev=0.45, duck=0.45, hp=120),
        "bass": dict(gain=-3, lp=2200, duck=(0.3, "kick"), duck_rel=0.15),
        "arp": dict(gain=-6, rev=0.25, dly=0.3, hp=300),
        "drums": dict(gain=-1, rev=0.1),
        "lead": dict(gain=-6, rev=0.3, dly=0.25),
        "bell": dict(gain=-12, rev=0.5),
    }
    return s, s.mix(cfg, dict(t60=2.4, delay_beats=0.75, delay_fb=0.42))


def voviz_2():
    s = Song("music_voviz_2", 80, seed=502)
    A = ["Cm", "Abmaj7", "Fm", "G", "Cm", "Abmaj7", "Fm7", "G7"]
    B = ["Abmaj7", "Fm7", "Cm", "G", "Abmaj7", "Fm7", "Dm7b5", "G"]
    s.section("A", *A)
    s.section("B", *B)
    key = Key("C", "harmonic")
    allb = list(range(s.n_bars))
    A1, Bb = s.bars_of("A"), s.bars_of("B")
    k = kit(s.rng, kick=dict(f0=120, f1=40, tau=0.5, dist=1.6, length=0.9, ptau=0.05),
            snare=dict(tone=160, tau=0.2, snap=1.1), hat=dict(tau=0.02))
    k["hat32"] = (k["hat"][0], "drums", 0.25, 0.22)

    play_chords(s, "pad", P(I.pad, wave="square", cutoff=700, attack=1.5, rel=2.0, voices=3, spread=12,
                            q=1.6, lfo=0.1), allb, lo=48, hi=67, vel=0.6)
    play_bass(s, "bass", P(I.bass_sub, tone=0.15, rel=0.2), allb,
              [(0, 1.4, "r"), (1.75, 0.25, "r"), (2.5, 1.2, "r"), (3.5, 0.4, "5")], lo=31, vel=0.9)
    play_arp(s, "arp", P(I.pluck, wave="square", tau=0.2, bright=0.6), allb, step=0.5,
             pattern=(0, 2, 1, 3, 2, 4, 3, 5), lo=60, vel=0.4, pan=-0.35, gate=0.5)

    g = {"kick": "X.........X.....|X.....X...x.....", "snare": "........X.......",
         "hat": "x.x.x.xxx.x.x.x.|x.x.x.x.x.xxx.xx"}
    g2 = {"kick": "X.........X.....|X.....X...x...x.", "snare": "........X.......|........X.....g.",
          "hat": "x.xxx.x.xxx.x.xx|x.x.xxxox.x.xxxx", "ohat": "......o.........|..............o."}
    play_drums(s, A1, g, k)
    play_drums(s, Bb, g2, k)
    play_drums(s, [0, 8], {"crash": "X..............."}, k)
    # 32nd-note hat rolls at the end of each 4-bar phrase
    play_drums(s, [3, 11], {"hat32": "................................" "........................xoxoxoxo"}, k,
               steps_per_beat=8)

    mel = write_melody(s, key, A1, form="abac", style="sparse", lo=67, hi=84, seed=61)
    play_notes(s, "bell", P(I.bell, ratio=2.01, index=2.5, tau=1.0), mel, vel=0.6, pan=0.2)
    mel_b = write_melody(s, key, Bb, form="aa+bc", style="flow", lo=64, hi=81, seed=63)
    play_notes(s, "lead", P(I.lead_saw, cutoff=1300, dist=1.2, vib=0.01, attack=0.05), mel_b, vel=0.7)

    cfg = {
        "pad": dict(gain=-11, rev=0.5, hp=110),
        "bass": dict(gain=-1, lp=900),
        "arp": dict(gain=-10, rev=0.3, dly=0.35, hp=300),
        "drums": dict(gain=0, rev=0.1),
        "bell": dict(gain=-7, rev=0.45, dly=0.25),
        "lead": dict(gain=-6, rev=0.4, dly=0.2),
    }
    return s, s.mix(cfg, dict(t60=3.0, delay_beats=0.75, delay_fb=0.45))


def voviz_3():
    s = Song("music_voviz_3", 126, seed=603)
    A = ["F#m", "D", "Bm", "C#", "F#m", "D", "Bm", "C#"]
    B = ["D", "E", "F#m", "F#m", "D", "E", "C#7sus4", "C#"]
    brk = ["Bm", "D", "C#sus4", "C#"]
    s.section("A", *A)
    s.section("B", *B)
    s.section("K", *brk)
    s.section("C", *A)
    key = Key("F#", "harmonic")
    allb = list(range(s.n_bars))
    A1, Bb, K, C = s.bars_of("A"), s.bars_of("B"), s.bars_of("K"), s.bars_of("C")
    k = kit(s.rng, kick=dict(f0=180, f1=50, tau=0.17, dist=2.5, click=0.8),
            snare=dict(tone=190, tau=0.15, snap=1.4), hat=dict(tau=0.03))

    play_chords(s, "pad", P(I.pad, cutoff=1200, attack=0.8, rel=1.2, voices=4, spread=16, q=1.2),
                allb, lo=50, hi=69, vel=0.5)
    seq = [(i * 0.25, 0.2, "r+" if i % 2 else "r") for i in range(16)]
    play_bass(s, "bass", P(I.bass_saw, cutoff=220, env_amt=1500, tau=0.06, dist=2.8, sub=0.4),
              A1 + Bb + C, seq, lo=30, vel=0.75)
    play_bass(s, "bass", P(I.bass_saw, cutoff=150, env_amt=500, dist=2.0), K, [(0, 3.8, "r")], lo=30, vel=0.7)
    play_arp(s, "arp", P(I.pluck, wave="square", tau=0.1, bright=1.0), A1 + K + C, step=0.25,
             pattern=(0, 4, 2, 5, 1, 4, 3, 6), lo=66, vel=0.38, pan=0.45, pan_move=0.4, gate=0.45)

    four = {"kick": "X...X...X...X...", "clap": "....X.......X...", "ohat": "..o...o...o...o.",
            "hat": "xgx.xgx.xgx.xgxg"}
    fourb = dict(four, snare="..............go", ride="X...x...X...x...")
    brk_g = {"hat": "x.x.x.x.x.x.x.x.", "clap": "....X.......X..."}
    build = {"snare": "X...X...X.X.XXXX", "kick": "X...X...X...X..."}
    play_drums(s, A1 + C, four, k)
    play_drums(s, Bb, fourb, k)
    play_drums(s, K[:3], brk_g, k)
    play_drums(s, K[3:], build, k)
    play_drums(s, [0, 8, 20], {"crash": "X..............."}, k)
    s.place("fx", I.riser(s.rng, length=2 * s.bpb * s.spb, f0=300, f1=8000, q=3.0), K[2] * s.bpb, gain=0.25)

    mel = write_melody(s, key, A1, form="abac", style="drive", lo=66, hi=81, seed=71)
    play_notes(s, "lead", P(I.lead_saw, cutoff=2200, dist=2.2, vib=0.006), mel, vel=0.7, legato=0.85)
    mel_b = write_melody(s, key, Bb, form="aa+ac", style="flow", lo=69, hi=85, seed=73)
    play_notes(s, "lead", P(I.lead_saw, cutoff=2600, dist=2.0, vib=0.008), mel_b, vel=0.7)
    mel_c = write_melody(s, key, C, form="abac", style="drive", lo=69, hi=85, seed=71)
    play_notes(s, "lead", P(I.lead_saw, cutoff=2600, dist=2.4, vib=0.006), mel_c, vel=0.72, legato=0.85)

    cfg = {
        "pad": dict(gain=-7, rev=0.4, duck=0.5, hp=150),
        "bass": dict(gain=-3, lp=2600, duck=(0.45, "kick"), duck_rel=0.16),
        "arp": dict(gain=-8, rev=0.2, dly=0.3, hp=300),
        "drums": dict(gain=-1, rev=0.08),
        "lead": dict(gain=-5, rev=0.3, dly=0.22),
        "fx": dict(gain=-6, rev=0.5),
    }
    return s, s.mix(cfg, dict(t60=2.2, delay_beats=0.75))


# ================================================================ story, fight, mini-games

def start():
    s = Song("music_start", 66, seed=707)
    A = ["Dm9", "Bbmaj7/D", "Gm9/D", "A7sus4/D"]
    B = ["Bbmaj7", "Fmaj7/A", "Gm9", "A7sus4", "Bbmaj7", "C/E", "Asus4", "A"]
    s.section("A", *A)
    s.section("B", *B)
    s.section("A2", *A)
    key = Key("D", "dorian")
    allb = list(range(s.n_bars))
    A1, Bb, A2 = s.bars_of("A"), s.bars_of("B"), s.bars_of("A2")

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
    play_chords(s, "strings", P(I.strings, cutoff=2200, attack=1.2, rel=2.0), Bb, lo=57, hi=76, vel=0.4)
    play_bass(s, "bass", P(I.bass_sub, tone=0.1, rel=1.0), allb, [(0, 3.6, "r")], lo=38, vel=0.6)
    mel = write_melody(s, key, A1, form="ab", style="sparse", lo=69, hi=86, seed=81)
    play_notes(s, "bell", P(I.bell, ratio=3.5, index=1.6, tau=1.6), mel, vel=0.55, pan=0.25)
    mel_b = write_melody(s, key, Bb, form="abac", style="sparse", lo=62, hi=79, seed=83)
    play_notes(s, "lead", P(I.flute, breath=0.2), mel_b, vel=0.6, pan=-0.1)
    mel_a2 = write_melody(s, key, A2, form="ab", style="sparse", lo=69, hi=86, seed=81)
    play_notes(s, "bell", P(I.glock, tau=1.4), mel_a2, vel=0.5, pan=-0.3)
    play_arp(s, "sparkle", P(I.glock, tau=0.6), Bb + A2, step=1.0 / 3, pattern=(0, 2, 4, 6, 4, 2),
             lo=74, vel=0.2, pan=0.3, pan_move=0.6, gate=1.0, skip="x..x.x..x..x")
    # a soft low heartbeat under the second half
    hb = I.tom(s.rng, f=55.0, tau=0.3, length=0.8)
    for b in Bb:
        s.place("beat", hb, b * s.bpb, gain=0.5)
        s.place("beat", hb, b * s.bpb + 0.75, gain=0.3)

    cfg = {
        "hum": dict(gain=2, rev=0.2),
        "air": dict(gain=2, rev=0.5, hp=200),
        "pad": dict(gain=-6, rev=0.6, hp=100),
        "strings": dict(gain=-9, rev=0.6, hp=200),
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
    s.section("A", *A)
    s.section("B", *B)
    s.section("A2", *A)
    s.section("B2", *B)
    key = Key("D", "harmonic")
    allb = list(range(s.n_bars))
    A1, Bb, A2, B2 = s.bars_of("A"), s.bars_of("B"), s.bars_of("A2"), s.bars_of("B2")
    k = kit(s.rng, kick=dict(f0=190, f1=52, tau=0.15, dist=2.5, click=0.9),
            snare=dict(tone=200, tau=0.14, snap=1.5, body=0.8), hat=dict(tau=0.025))

    gallop = [(0, 0.2, "r"), (0.25, 0.2, "r"), (0.5, 0.45, "r"), (1, 0.2, "r"), (1.25, 0.2, "r"),
              (1.5, 0.45, "r+"), (2, 0.2, "r"), (2.25, 0.2, "r"), (2.5, 0.45, "r"), (3, 0.2, "r"),
              (3.25, 0.2, "r"), (3.5, 0.45, "5")]
    play_bass(s, "bass", P(I.bass_saw, cutoff=300, env_amt=1800, tau=0.05, dist=3.0, sub=0.5), allb, gallop,
              lo=26, vel=0.8)
    # distorted power-chord guitar-like stabs
    gtr = P(I.lead_saw, cutoff=1800, dist=4.0, vib=0.0, rel=0.05, attack=0.003)
    play_chords(s, "gtr", gtr, A1 + A2, rhythm=[(0, 0.35), (0.75, 0.35), (1.5, 0.35), (2.5, 0.35), (3, 0.8)],
                lo=45, hi=62, size=3, vel=0.7)
    play_chords(s, "pad", P(I.strings, cutoff=3000, attack=0.2, rel=0.4), Bb + B2, lo=55, hi=74, vel=0.5)

    drive_g = {"kick": "X.x.X...X.x.X..x", "snare": "....X.......X...", "hat": "xxxxxxxxxxxxxxxx"}
    drive_b = {"kick": "X...X...X...X...", "snare": "....X..g....X.g.", "ride": "X.x.X.x.X.x.X.x.",
               "tomh": "................"}
    fill = {"kick": "X.x.X...X.......", "snare": "....X...XXxxXXXX", "tomh": "........X.X.....",
            "toml": ".........X.X...."}
    play_drums(s, A1 + A2, drive_g, k)
    play_drums(s, Bb + B2[:-1], drive_b, k)
    play_drums(s, B2[-1:], fill, k)
    play_drums(s, [0, 8, 16, 24], {"crash": "X..............."}, k)
    play_drums(s, [7, 23], {"tomh": "........X.X.....", "tomm": ".........X.X....", "toml": "............X.X."}, k)

    mel = write_melody(s, key, Bb, form="aa+bc", style="drive", lo=62, hi=79, seed=91)
    play_notes(s, "lead", P(I.brass, bright=1.3), mel, vel=0.75, legato=0.9)
    mel2 = write_melody(s, key, B2, form="aa+bc", style="drive", lo=67, hi=84, seed=91)
    play_notes(s, "lead", P(I.lead_saw, cutoff=2800, dist=1.8), mel2, vel=0.7, legato=0.9)
    hook = write_melody(s, key, A2, form="abab", style="drive", lo=62, hi=77, seed=95)
    play_notes(s, "lead", P(I.lead_square, width=0.3, vib=0.004), hook, vel=0.5, legato=0.8, pan=0.2)

    cfg = {
        "bass": dict(gain=-3, lp=3000, duck=(0.3, "kick"), duck_rel=0.1),
        "gtr": dict(gain=-8, rev=0.12, hp=120, eq=[(2500, 1.0, -3)]),
        "pad": dict(gain=-9, rev=0.3, hp=200),
        "drums": dict(gain=0, rev=0.06),
        "lead": dict(gain=-6, rev=0.2, dly=0.15),
    }
    return s, s.mix(cfg, dict(t60=1.5, delay_beats=0.75, comp_th=-22))


def slider():
    s = Song("music_slider", 112, seed=909)
    A = ["Am", "Am", "Fmaj7", "E", "Am", "Am", "Dm/F", "E"]
    B = ["Dm", "E", "Am", "Am/G", "Fmaj7", "Dm", "Esus4", "E"]
    s.section("A", *A)
    s.section("B", *B)
    s.section("A2", *A)
    key = Key("A", "harmonic")
    allb = list(range(s.n_bars))
    Bb, A2 = s.bars_of("B"), s.bars_of("A2")
    k = kit(s.rng, kick=dict(f0=100, f1=45, tau=0.25, dist=1.2, click=0.2))

    tick = {"tick": "X.x.X.x.X.x.X.x.", "tock": "..o...o...o...o."}
    play_drums(s, allb, tick, k)
    play_drums(s, allb, {"kick": "X.....X.........|X.....X.....X..."}, k)
    play_drums(s, Bb + A2, {"hat": "..x...x...x...x.", "rim": "....x.......x..."}, k)
    play_drums(s, [8, 16], {"crash": "X..............."}, k)

    play_bass(s, "bass", P(I.bass_pluck), allb, [(i * 0.5, 0.3, "r") for i in range(8)], lo=33, vel=0.7)
    stacc = P(I.strings, cutoff=3500, attack=0.01, rel=0.12)
    play_arp(s, "ostinato", stacc, allb, step=0.25, pattern=(0, 1, 2, 1), lo=57, octaves=1, gate=0.45,
             vel=0.45, pan=-0.2)
    play_chords(s, "pad", P(I.pad, cutoff=1000, attack=1.0, rel=1.0, q=1.5), Bb + A2, lo=52, hi=71, vel=0.45)
    mel = write_melody(s, key, Bb, form="aa+bc", style="sparse", lo=69, hi=84, seed=99)
    play_notes(s, "bell", P(I.bell, ratio=3.5, index=1.2, tau=0.7), mel, vel=0.5, pan=0.25)
    mel2 = write_melody(s, key, A2, form="abab", style="sparse", lo=64, hi=79, seed=98)
    play_notes(s, "lead", P(I.lead_saw, cutoff=1400, vib=0.01), mel2, vel=0.55)
    s.place("fx", I.riser(s.rng, length=2 * s.bpb * s.spb, f0=500, f1=5000, q=4.0), (s.n_bars - 2) * s.bpb,
            gain=0.2)

    cfg = {
        "drums": dict(gain=0, rev=0.12),
        "bass": dict(gain=-6, lp=1500),
        "ostinato": dict(gain=-2, rev=0.2, hp=200),
        "pad": dict(gain=-8, rev=0.45, hp=150),
        "bell": dict(gain=-8, rev=0.4, dly=0.25),
        "lead": dict(gain=-8, rev=0.35, dly=0.2),
        "fx": dict(gain=-8, rev=0.4),
    }
    return s, s.mix(cfg, dict(t60=2.0, delay_beats=0.75, lufs=-14.5))


def arcade():
    s = Song("music_arcade", 128, seed=1010)
    A = ["C#m", "A", "E", "B", "C#m", "A", "E", "B"]
    B = ["A", "B", "G#m", "C#m", "A", "B", "Esus4 E", "B"]
    Cc = ["A", "B", "C#m", "B"]
    s.section("A", *A)
    s.section("B", *B)
    s.section("A2", *A)
    s.section("C", *Cc)
    key = Key("E", "major")
    allb = list(range(s.n_bars))
    A1, Bb, A2, C = s.bars_of("A"), s.bars_of("B"), s.bars_of("A2"), s.bars_of("C")
    k = kit(s.rng, kick=dict(f0=170, f1=50, tau=0.17, dist=2.0, click=0.7))

    four = {"kick": "X...X...X...X...", "clap": "....X.......X...", "ohat": "..x...x...x...x.",
            "hat": "x.x.x.x.x.x.x.x."}
    play_drums(s, A1 + Bb + A2 + C[:3], four, k)
    play_drums(s, C[3:], {"kick": "X...X...X...X.X.", "snare": "X.x.X.x.XXXXXXXX"}, k)
    play_drums(s, [0, 8, 16], {"crash": "X..............."}, k)
    pump = [(0.5, 0.4, "r"), (1.5, 0.4, "r+"), (2.5, 0.4, "r"), (3.5, 0.4, "r+")]
    play_bass(s, "bass", P(I.bass_saw, cutoff=400, env_amt=1500, tau=0.08, dist=1.5), allb,
              pump + [(0, 0.25, "r"), (1, 0.25, "r"), (2, 0.25, "r"), (3, 0.25, "r")], lo=28, vel=0.8)
    play_arp(s, "arp", P(I.pluck, tau=0.12, bright=1.2), allb, step=0.25, pattern=(0, 1, 2, 3, 4, 3, 2, 1),
             lo=64, vel=0.4, pan=0.35, pan_move=0.4, gate=0.5)
    play_chords(s, "pad", P(I.pad, cutoff=2500, attack=0.2, rel=0.5), Bb + C, lo=56, hi=75, vel=0.45)
    mel = write_melody(s, key, A1, form="abac", style="drive", lo=68, hi=85, seed=111)
    play_notes(s, "lead", P(I.lead_square, width=0.25, vib=0.005), mel, vel=0.65, legato=0.85)
    mel_b = write_melody(s, key, Bb, form="aa+ac", style="drive", lo=71, hi=88, seed=113)
    play_notes(s, "lead", P(I.lead_square, width=0.5, vib=0.005), mel_b, vel=0.6, legato=0.85)
    play_notes(s, "bell", P(I.glock, tau=0.4), mel_b, vel=0.3, transpose=12, pan=-0.3)
    mel_a2 = write_melody(s, key, A2, form="abac", style="drive", lo=68, hi=85, seed=111)
    play_notes(s, "lead", P(I.lead_square, width=0.25, vib=0.005), mel_a2, vel=0.65, legato=0.85)
    play_notes(s, "lead2", P(I.lead_saw, cutoff=3000), mel_a2, vel=0.45, legato=0.85, transpose=-12, pan=-0.2)
    s.place("fx", I.riser(s.rng, length=2 * s.bpb * s.spb, f0=500, f1=9000), C[2] * s.bpb, gain=0.2)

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
    A = ["Fmaj7", "Em7 A7", "Dm7", "Gm7 C7"]
    B = ["Bbmaj7", "Am7", "Gm7", "C7sus4"]
    s.section("A", *A, repeat=2)
    s.section("B", *B, repeat=2)
    key = Key("F", "major")
    allb = list(range(s.n_bars))
    A1, Bb = s.bars_of("A"), s.bars_of("B")
    k = kit(s.rng, kick=dict(f0=90, f1=45, tau=0.25, dist=1.0, click=0.1), hat=dict(tau=0.02, tone=6000))

    play_chords(s, "keys", P(I.epiano, bright=0.6), allb, rhythm=[(0, 1.4), (1.75, 0.6), (2.5, 1.4)],
                lo=53, hi=71, vel=0.5, strum=0.02)
    play_bass(s, "bass", P(I.bass_sub, tone=0.3), allb, [(0, 1.3, "r"), (1.5, 0.4, "5"), (2, 1.3, "r"), (3.5, 0.4, "r+")],
              lo=34, vel=0.75)
    grid = {"kick": "X.......x.x.....", "rim": "....x.......x...", "shaker": "x.o.x.o.x.o.x.o.", "hat": "..g...g...g...g."}
    play_drums(s, allb, grid, k)
    mel = write_melody(s, key, A1, form="abac", style="sparse", lo=69, hi=86, seed=121)
    play_notes(s, "bell", P(I.glock, tau=0.9), mel, vel=0.5, pan=0.2)
    mel_b = write_melody(s, key, Bb, form="aa+bc", style="flow", lo=67, hi=84, seed=123)
    play_notes(s, "lead", P(I.flute, breath=0.08), mel_b, vel=0.6)
    play_chords(s, "pad", P(I.pad, wave="tri", cutoff=1600, attack=1.0, rel=1.5), Bb, lo=53, hi=72, vel=0.4)

    cfg = {
        "keys": dict(gain=-3, rev=0.25, lp=5000),
        "bass": dict(gain=-3, lp=900),
        "drums": dict(gain=-2, rev=0.1, lp=9000),
        "bell": dict(gain=-4, rev=0.4, dly=0.25),
        "lead": dict(gain=-6, rev=0.35, dly=0.15),
        "pad": dict(gain=-9, rev=0.5),
    }
    return s, s.mix(cfg, dict(t60=2.0, delay_beats=0.75, lufs=-15.0, eq=[("highshelf", 7000, 0.7, -3)]))


TRACKS = {
    "music_tarvik_1": tarvik_1, "music_tarvik_2": tarvik_2, "music_tarvik_3": tarvik_3,
    "music_voviz_1": voviz_1, "music_voviz_2": voviz_2, "music_voviz_3": voviz_3,
    "music_start": start, "music_battle": battle, "music_slider": slider,
    "music_arcade": arcade, "music_menu_arcade": menu_arcade,
}
