"""A small sequencer: chords, voice-leading, bass lines, arpeggios, drum
grids, a motif-based melody writer and a loop-safe mixdown."""

import os

import numpy as np

import dsp
from dsp import SR, n_of, midi_hz, db, pan2, fold

DEBUG = bool(os.environ.get("VELGRAD_AUDIO_DEBUG"))

NOTE = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6,
        "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}

QUALITY = {
    "": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "maj7": [0, 4, 7, 11], "m7": [0, 3, 7, 10],
    "sus2": [0, 2, 7], "sus4": [0, 5, 7], "dim": [0, 3, 6], "aug": [0, 4, 8], "add9": [0, 4, 7, 14],
    "madd9": [0, 3, 7, 14], "m9": [0, 3, 7, 10, 14], "maj9": [0, 4, 7, 11, 14], "6": [0, 4, 7, 9],
    "m6": [0, 3, 7, 9], "5": [0, 7], "7sus4": [0, 5, 7, 10], "mmaj7": [0, 3, 7, 11], "m7b5": [0, 3, 6, 10],
    "9": [0, 4, 7, 10, 14], "m11": [0, 3, 7, 10, 17], "6/9": [0, 4, 7, 9, 14],
}

SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11], "minor": [0, 2, 3, 5, 7, 8, 10], "dorian": [0, 2, 3, 5, 7, 9, 10],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10], "lydian": [0, 2, 4, 6, 7, 9, 11],
    "phrygian": [0, 1, 3, 5, 7, 8, 10], "harmonic": [0, 2, 3, 5, 7, 8, 11],
}


class Chord:
    def __init__(self, name):
        self.name = name
        body, _, slash = name.partition("/")
        root = body[:2] if len(body) > 1 and body[1] in "#b" else body[:1]
        self.root = NOTE[root]
        self.ivs = QUALITY[body[len(root):]]
        self.bass = NOTE[slash] if slash else self.root
        self.pcs = sorted(set((self.root + i) % 12 for i in self.ivs))
        self.triad = [(self.root + i) % 12 for i in self.ivs[:3]]

    def tone(self, which):
        """Pitch class for a bass-line symbol."""
        if which == "r":
            return self.bass
        if which == "R":
            return self.root
        if which == "5":
            return (self.root + (self.ivs[2] if len(self.ivs) > 2 else 7)) % 12
        if which == "3":
            return (self.root + self.ivs[1]) % 12
        if which == "7":
            return (self.root + (self.ivs[3] if len(self.ivs) > 3 and self.ivs[3] < 12 else 10)) % 12
        raise ValueError(which)


NAMES = ["C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"]


def transpose_chord(name, semis):
    """The same chord symbol moved by `semis` semitones (slash bass too)."""
    if name == "-":
        return name
    body, _, slash = name.partition("/")
    root = body[:2] if len(body) > 1 and body[1] in "#b" else body[:1]
    out = NAMES[(NOTE[root] + semis) % 12] + body[len(root):]
    if slash:
        out += "/" + NAMES[(NOTE[slash] + semis) % 12]
    return out


def transpose(bars, semis):
    """Bars of chord symbols (as `Song.section` takes them) moved to a new key."""
    return [" ".join(transpose_chord(tok, semis) for tok in bar.split()) for bar in bars]


def nearest_in_range(pc, lo, hi):
    m = lo + ((pc - lo) % 12)
    return m if m <= hi else m - 12


class Song:
    def __init__(self, name, bpm, seed, beats_per_bar=4, swing=0.0, tail_s=8.0):
        self.name = name
        self.bpm = bpm
        self.spb = 60.0 / bpm
        self.bpb = beats_per_bar
        self.swing = swing
        self.rng = np.random.default_rng(seed)
        self.seed = seed
        self.bars = []          # per bar: list of (offset beat, length, Chord)
        self.labels = []        # per bar: section label
        self.buses = {}
        self.tail = n_of(tail_s)
        self.hits = {}          # named trigger lists (e.g. kick) for ducking

    # ---- form
    def section(self, label, *bars, repeat=1):
        for _ in range(repeat):
            for bar_text in bars:
                toks = bar_text.split()
                share = self.bpb / len(toks)
                segs = []
                for i, tok in enumerate(toks):
                    if tok == "-":
                        off, ln, ch = segs[-1]
                        segs[-1] = (off, ln + share, ch)
                    else:
                        segs.append((i * share, share, Chord(tok)))
                self.bars.append(segs)
                self.labels.append(label)

    def form(self, *sections):
        """The whole piece as (label, bars) pairs, in playing order."""
        for label, bars in sections:
            self.section(label, *bars)

    def firsts(self, *labels):
        """The opening bar of each named section (for crashes and entries)."""
        return [self.bars_of(label)[0] for label in labels]

    def lasts(self, *labels):
        """The closing bar of each named section (for fills)."""
        return [self.bars_of(label)[-1] for label in labels]

    def bodies(self, *labels):
        """Every bar of the named sections except each one's last."""
        return [b for label in labels for b in self.bars_of(label)[:-1]]

    @property
    def n_bars(self):
        return len(self.bars)

    @property
    def N(self):
        return int(round(self.n_bars * self.bpb * self.spb * SR))

    def bars_of(self, *labels):
        return [i for i, l in enumerate(self.labels) if l in labels]

    def chord_at(self, beat):
        bar = int(beat // self.bpb) % self.n_bars
        off = beat % self.bpb
        for o, ln, ch in self.bars[bar]:
            if o <= off + 1e-6 < o + ln:
                return ch
        return self.bars[bar][-1][2]

    # ---- placing sound
    def sample_of(self, beat):
        b = beat
        if self.swing:
            pos = beat * 4.0
            if abs(pos - round(pos)) < 1e-6 and int(round(pos)) % 2 == 1:
                b = beat + self.swing * 0.25
        return int(round(b * self.spb * SR))

    def bus(self, name):
        if name not in self.buses:
            self.buses[name] = np.zeros((2, self.N + self.tail))
        return self.buses[name]

    def place(self, busname, x, beat, pan=0.0, gain=1.0, jitter=0.0):
        buf = self.bus(busname)
        s = self.sample_of(beat)
        if jitter:
            s += int(self.rng.normal(0.0, jitter) * SR)
        s = s % self.N
        if x.ndim == 1:
            x = pan2(x, pan)
        elif pan:
            x = x * np.array([[min(1.0, 1.0 - pan)], [min(1.0, 1.0 + pan)]])
        m = min(x.shape[-1], buf.shape[-1] - s)
        buf[:, s:s + m] += x[:, :m] * gain

    def note(self, busname, inst, midi, beat, beats, vel=0.8, pan=0.0, gain=1.0, jitter=0.0, **kw):
        x = inst(float(midi_hz(midi)), beats * self.spb, vel, self.rng, **kw)
        self.place(busname, x, beat, pan, gain, jitter)

    # ---- mixdown
    def mix(self, cfg, master, target_lufs=-14.0, ceiling_db=-2.0):
        N = self.N
        dry = np.zeros((2, N))
        rev_send = np.zeros((2, N))
        dly_send = np.zeros((2, N))
        for name, buf in self.buses.items():
            c = cfg.get(name, {})
            x = fold(buf, N)
            if "hp" in c:
                x = dsp.circ_filt(x, "hp", c["hp"])
            if "lp" in c:
                x = dsp.circ_filt(x, "lp", c["lp"])
            for (fc, q, g) in c.get("eq", []):
                x = dsp.circ_filt(x, "peak", fc, q, g)
            if "duck" in c:
                depth, key = c["duck"] if isinstance(c["duck"], tuple) else (c["duck"], "kick")
                x = x * dsp.duck_curve(N, self.hits.get(key, []), depth, release=c.get("duck_rel", 0.22))
            if "width" in c:
                mid = x.mean(axis=0)
                side = (x[0] - x[1]) / 2.0
                x = np.vstack([mid + c["width"] * side, mid - c["width"] * side])
            x = x * db(c.get("gain", 0.0))
            if DEBUG:
                print(f"  {self.name} bus {name:9s} {dsp.lufs(x):6.1f} LUFS (before master gain)")
            dry += x
            rev_send += x * c.get("rev", 0.0)
            dly_send += x * c.get("dly", 0.0)
        rng = np.random.default_rng(self.seed + 999)
        ir = dsp.make_ir(rng, t60=master.get("t60", 2.2), predelay=master.get("predelay", 0.02),
                         hf_ratio=master.get("hf", 0.45))
        out = dry
        if np.any(dly_send):
            d = dsp.circ_delay(dly_send, master.get("delay_beats", 0.75) * self.spb,
                               feedback=master.get("delay_fb", 0.38), taps=5)
            out = out + d
            rev_send = rev_send + d * 0.3
        if np.any(rev_send):
            out = out + dsp.circ_conv(rev_send, ir)
        out = dsp.circ_filt(out, "hp", 28.0)
        out = dsp.circ_filt(out, "hp", 28.0)
        for (kind, fc, q, g) in master.get("eq", []):
            out = dsp.circ_filt(out, kind, fc, q, g)
        out = dsp.compress(out / (np.max(np.abs(out)) + 1e-9) * 0.5,
                           master.get("comp_th", -20.0), master.get("comp_ratio", 2.0))
        target = master.get("lufs", target_lufs)
        g = target - dsp.lufs(out)
        y = out
        for _ in range(6):
            y = dsp.limit(out * db(g), ceiling_db)
            err = target - dsp.lufs(y)
            if abs(err) < 0.05:
                break
            g += err
        return y


# ---------------------------------------------------------------- voicing & parts

def voice(chord, prev, lo=52, hi=72, size=4):
    """Choose a close-position chord voicing in [lo, hi] near the previous one."""
    pcs = []
    for i in chord.ivs:
        pc = (chord.root + i) % 12
        if pc not in pcs:
            pcs.append(pc)
    if len(pcs) > size and len(pcs) >= 3:
        if any(i in (14, 17) for i in chord.ivs):
            pcs.pop(0)      # rootless colour voicing: the bass has the root
        else:
            pcs.pop(2)      # the fifth goes first
    pcs = pcs[:size]
    center = (lo + hi) / 2.0
    best, best_cost = None, 1e9
    for inv in range(len(pcs)):
        seq = pcs[inv:] + pcs[:inv]
        for base in range(lo - 2, hi + 3):
            if base % 12 != seq[0]:
                continue
            notes = [base]
            for pc in seq[1:]:
                notes.append(notes[-1] + 1 + ((pc - notes[-1] - 1) % 12))
            if len(notes) < size and notes[0] + 12 <= hi and notes[0] + 12 > notes[-1]:
                notes.append(notes[0] + 12)
            if notes[-1] > hi + 2:
                continue
            if prev is None:
                cost = abs(np.mean(notes) - center)
            else:
                cost = sum(min(abs(n - p) for p in prev) for n in notes) + 0.4 * abs(np.mean(notes) - center)
            cost += 4.0 * sum(1 for a, b in zip(notes, notes[1:]) if b - a == 1)
            cost += 1.5 * (max(0, lo - notes[0]) + max(0, notes[-1] - hi))
            if cost < best_cost:
                best, best_cost = notes, cost
    if best is None:  # range too narrow: fall back to the plain stack above lo
        best = [nearest_in_range(pcs[0], lo, lo + 11)]
        for pc in pcs[1:]:
            best.append(best[-1] + 1 + ((pc - best[-1] - 1) % 12))
    return best


def play_chords(song, bus, inst, bars, rhythm=None, lo=52, hi=72, size=4, vel=0.7, pan=0.0,
                gain=1.0, hold=1.0, strum=0.0, velvar=0.08, **kw):
    """Chords per bar. rhythm: list of (beat, length) inside a bar; None holds
    each chord for its whole segment."""
    prev = None
    for b in bars:
        for off, ln, ch in song.bars[b]:
            notes = voice(ch, prev, lo, hi, size)
            prev = notes
            hits = [(off, ln)] if rhythm is None else [(o, l) for o, l in rhythm if off <= o < off + ln]
            for o, l in hits:
                start = b * song.bpb + o
                v = vel * (1.0 + song.rng.uniform(-velvar, velvar))
                for i, m in enumerate(notes):
                    song.note(bus, inst, m, start + i * strum, l * hold, v, pan, gain, **kw)


def play_bass(song, bus, inst, bars, pattern, lo=33, vel=0.85, gain=1.0, pan=0.0, **kw):
    """pattern: list of (beat, length, symbol) per bar; symbols r/R/5/3/7,
    with '+' for an octave up (e.g. 'r+'), or an int = semitones from root."""
    for b in bars:
        for o, l, sym in pattern:
            beat = b * song.bpb + o
            ch = song.chord_at(beat)
            up = 12 if isinstance(sym, str) and sym.endswith("+") else 0
            s = sym.rstrip("+") if isinstance(sym, str) else sym
            if isinstance(s, int):
                pc = (ch.bass + s) % 12
            else:
                pc = ch.tone(s)
            m = nearest_in_range(pc, lo, lo + 11) + up
            v = vel * (1.0 + song.rng.uniform(-0.06, 0.06)) * (1.0 if o % 1 == 0 else 0.85)
            song.note(bus, inst, m, beat, l, v, pan, gain, **kw)


def play_arp(song, bus, inst, bars, step=0.25, pattern=(0, 1, 2, 3), lo=60, octaves=2, gate=0.9,
             vel=0.6, pan=0.0, gain=1.0, accent=4, pan_move=0.0, skip=None, **kw):
    k = 0
    for b in bars:
        nsteps = int(round(song.bpb / step))
        for i in range(nsteps):
            if skip and skip[i % len(skip)] == ".":
                k += 1
                continue
            beat = b * song.bpb + i * step
            ch = song.chord_at(beat)
            tones = []
            for o in range(octaves):
                for pc in ch.pcs if len(ch.pcs) <= 4 else ch.pcs[:4]:
                    tones.append(nearest_in_range(pc, lo, lo + 11) + 12 * o)
            tones.sort()
            idx = pattern[k % len(pattern)] % len(tones)
            m = tones[idx]
            v = vel * (1.0 if i % accent == 0 else 0.75) * (1.0 + song.rng.uniform(-0.05, 0.05))
            p = pan + pan_move * np.sin(2 * np.pi * (beat / (song.bpb * 2)))
            song.note(bus, inst, m, beat, step * gate, v, p, gain, **kw)
            k += 1


VEL = {"X": 1.0, "x": 0.8, "o": 0.5, "g": 0.28}


def play_drums(song, bars, grid, kit, steps_per_beat=4):
    """grid: {voice: pattern string (one or more bars of 16th steps)};
    kit: {voice: (list_of_sample_variants, bus, pan, gain)}."""
    per_bar = song.bpb * steps_per_beat
    for voice_name, pat in grid.items():
        pat = pat.replace(" ", "").replace("|", "")
        samples, bus, pan, gain = kit[voice_name]
        nb = max(1, len(pat) // per_bar)
        for j, b in enumerate(bars):
            seg = pat[(j % nb) * per_bar:(j % nb + 1) * per_bar]
            for i, ch in enumerate(seg):
                if ch in VEL:
                    beat = b * song.bpb + i / steps_per_beat
                    x = samples[song.rng.integers(len(samples))]
                    v = VEL[ch] * (1.0 + song.rng.uniform(-0.05, 0.05))
                    song.place(bus, x, beat, pan, gain * v)
                    song.hits.setdefault(voice_name, []).append(song.sample_of(beat) % song.N)


# ---------------------------------------------------------------- melody writer

CELLS = {
    "flow": [
        [(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)],
        [(0, 1), (1, 0.5), (1.5, 0.5), (2, 2)],
        [(0, 0.5), (0.5, 0.5), (1, 1), (2, 1.5), (3.5, 0.5)],
        [(0.5, 0.5), (1, 0.5), (1.5, 1.5), (3, 1)],
        [(0, 1), (1, 1), (2, 0.5), (2.5, 0.5), (3, 1)],
        [(0, 0.75), (0.75, 0.75), (1.5, 1.5), (3, 0.5), (3.5, 0.5)],
    ],
    "flow_end": [[(0, 3), (3, 0.5), (3.5, 0.5)], [(0, 2), (2, 2)], [(0, 4)], [(0, 1), (1, 3)]],
    "drive": [
        [(0, 0.75), (0.75, 0.75), (1.5, 0.5), (2, 0.5), (2.5, 0.5), (3, 1)],
        [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 1), (3, 0.5), (3.5, 0.5)],
        [(0, 0.25), (0.25, 0.25), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 0.75), (2.75, 0.75), (3.5, 0.5)],
        [(0, 1), (1, 0.5), (1.5, 0.5), (2, 0.5), (2.5, 0.5), (3, 0.5), (3.5, 0.5)],
        [(0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 0.75), (2.75, 0.75), (3.5, 0.5)],
    ],
    "drive_end": [[(0, 1.5), (1.5, 0.5), (2, 2)], [(0, 0.75), (0.75, 0.75), (1.5, 2.5)], [(0, 3), (3, 0.5), (3.5, 0.5)]],
    "sparse": [
        [(0, 2), (2, 1), (3, 1)], [(0, 1), (1, 3)], [(0, 3), (3, 1)], [(0, 1.5), (1.5, 2.5)],
        [(1, 1), (2, 2)],
    ],
    "sparse_end": [[(0, 4)], [(0, 2), (2, 2)]],
}

STEPS = [(-4, 0.02), (-3, 0.05), (-2, 0.12), (-1, 0.26), (0, 0.07), (1, 0.26), (2, 0.12), (3, 0.05), (4, 0.05)]


class Key:
    def __init__(self, tonic, scale):
        self.tonic = NOTE[tonic] if isinstance(tonic, str) else tonic
        self.scale = SCALES[scale]

    def midi(self, d, base=60):
        o, s = divmod(d, 7)
        return base + self.tonic + self.scale[s] + 12 * o

    def degree_near(self, midi, base=60):
        best = None
        for d in range(-21, 28):
            m = self.midi(d, base)
            if best is None or abs(m - midi) < abs(self.midi(best, base) - midi):
                best = d
        return best


def write_melody(song, key, bars, form="abac", style="flow", lo=67, hi=84, seed=0, phrase_bars=2,
                 start_deg=None, final="root"):
    """Motif-based melody over `bars` (a list of bar indices).

    Phrases follow `form`; a repeated letter reuses its rhythm and step
    contour, fitted to the chords underneath; '+' after a letter sequences it
    a third higher. Strong beats land on chord tones."""
    rng = np.random.default_rng(seed)
    base = 60
    dlo, dhi = key.degree_near(lo, base), key.degree_near(hi, base)
    cells, ends = CELLS[style], CELLS[style + "_end"]
    motifs = {}
    notes = []
    phrases = []
    toks = []
    i = 0
    while i < len(form):
        t = form[i]
        plus = i + 1 < len(form) and form[i + 1] == "+"
        toks.append((t, plus))
        i += 2 if plus else 1
    prev_deg = start_deg if start_deg is not None else (dlo + dhi) // 2

    def chord_pcs(beat):
        return song.chord_at(beat).pcs

    def snap(d, beat, direction):
        pcs = chord_pcs(beat)
        for k in (0, direction, -direction, 2 * direction, -2 * direction, 3, -3):
            dd = d + k
            if dlo <= dd <= dhi and key.midi(dd, base) % 12 in pcs:
                return dd
        return d

    for pi, (tok, plus) in enumerate(toks):
        pb = bars[pi * phrase_bars:(pi + 1) * phrase_bars]
        if not pb:
            break
        last_phrase = pi == len(toks) - 1 or (pi + 1) * phrase_bars >= len(bars)
        if tok in motifs:
            rhythm, steps, first_off = motifs[tok]
        else:
            rhythm = []
            for j in range(phrase_bars):
                pool = ends if j == phrase_bars - 1 else cells
                cell = pool[rng.integers(len(pool))]
                rhythm += [(o + j * song.bpb, l) for o, l in cell]
            steps = []
            half = len(rhythm) / 2.0
            for k in range(len(rhythm)):
                ss, ww = zip(*STEPS)
                ww = np.array(ww)
                bias = 1 if k < half else -1
                ww = ww * np.array([1.6 if np.sign(s) == bias else 1.0 for s in ss])
                steps.append(int(rng.choice(ss, p=ww / ww.sum())))
            first_off = int(rng.integers(-2, 3))
            motifs[tok] = (rhythm, steps, first_off)
        shift = 2 if plus else 0
        d = prev_deg + first_off + shift
        seq = []
        for k, ((o, l), st) in enumerate(zip(rhythm, steps)):
            beat = pb[0] * song.bpb + o
            if k > 0:
                d = d + st
            if d > dhi:
                d -= 2 * (d - dhi)
            if d < dlo:
                d += 2 * (dlo - d)
            strong = (o % 2 == 0) or l >= 1.0
            if strong or k == 0:
                d = snap(d, beat, 1 if st >= 0 else -1)
            seq.append([beat, l, d])
        if last_phrase and final:
            beat = seq[-1][0]
            pcs = chord_pcs(beat)
            target_pc = key.tonic if final == "root" and key.tonic in pcs else song.chord_at(beat).root
            cands = [dd for dd in range(dlo, dhi + 1) if key.midi(dd, base) % 12 == target_pc]
            if cands:
                seq[-1][2] = min(cands, key=lambda dd: abs(dd - seq[-1][2]))
        for beat, l, d in seq:
            notes.append((beat, l, key.midi(d, base)))
        prev_deg = seq[-1][2]
        phrases.append(seq)
    return notes


def play_notes(song, bus, inst, notes, vel=0.75, pan=0.0, gain=1.0, legato=0.95, transpose=0, **kw):
    for beat, l, m in notes:
        accent = 1.0 if beat % 2 == 0 else (0.9 if beat % 1 == 0 else 0.8)
        v = vel * accent * (1.0 + song.rng.uniform(-0.05, 0.05))
        song.note(bus, inst, m + transpose, beat, l * legato, v, pan, gain, **kw)
