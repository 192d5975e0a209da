#!/usr/bin/env python3
"""Render every Velgrad music loop and sound effect to WAV.

    python3 assets/audio/generate/make_audio.py [--out DIR] [--jobs N] [NAME ...]

Writes 16-bit 44.1 kHz WAVs (music stereo, effects mono) into DIR
(default: assets/audio/generate/wav/); encode.sh turns them into the OGG
files the game loads. Output is deterministic: every clip has a fixed seed.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

try:
    import numpy  # noqa: F401
    import scipy  # noqa: F401
except ImportError:
    # A python without numpy/scipy (a pyenv shim, a venv): use Debian's own.
    debian = "/usr/bin/python3"
    if os.path.exists(debian) and os.path.realpath(sys.executable) != os.path.realpath(debian) \
            and not os.environ.get("VELGRAD_AUDIO_REEXEC"):
        os.environ["VELGRAD_AUDIO_REEXEC"] = "1"
        os.execv(debian, [debian] + sys.argv)
    sys.exit("make_audio.py needs numpy and scipy: apt-get install python3-numpy python3-scipy")

import argparse
import time
import wave
from multiprocessing import Pool

import numpy as np

sys.path.insert(0, HERE)
import dsp  # noqa: E402
import effects  # noqa: E402
import tracks  # noqa: E402


def write_wav(path, x, seed):
    x = np.atleast_2d(x)
    rng = np.random.default_rng(seed)
    # TPDF dither to 16 bits
    d = (rng.uniform(-0.5, 0.5, x.shape) + rng.uniform(-0.5, 0.5, x.shape))
    q = np.clip(np.round(x * 32767.0 + d), -32767, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(x.shape[0])
        w.setsampwidth(2)
        w.setframerate(dsp.SR)
        w.writeframes(q.T.copy().tobytes())


EFFECT_LUFS_MAX = -14.0
LOOP_PREROLL = 1024  # samples (23 ms)


def finish_effect(x, length, peak_db):
    n = dsp.n_of(length)
    y = np.zeros(n)
    m = min(n, len(x))
    y[:m] = x[:m]
    y = dsp.filt(y, "hp", 25.0)
    y = dsp.fade_edges(y, fin=0.0008, fout=min(0.08, 0.25 * length))
    y *= dsp.db(peak_db) / (np.max(np.abs(y)) + 1e-12)
    # dense, sustained effects would sound far louder than clicks at the same
    # peak, so loudness is capped as well
    over = dsp.lufs(y) - EFFECT_LUFS_MAX
    if over > 0:
        y *= dsp.db(-over)
    return y


def render(name):
    t0 = time.time()
    if name in tracks.TRACKS:
        song, y = tracks.TRACKS[name]()
        # The loop is circular, so it may start anywhere: start it a moment
        # before the first downbeat, so the join falls in the breath before
        # the beat rather than on the attack of a drum hit.
        y = np.roll(y, LOOP_PREROLL, axis=-1)
        seed = song.seed
        info = f"{song.n_bars} bars at {song.bpm} BPM"
    else:
        seed = 5000 + sorted(effects.EFFECTS).index(name)
        x, length, peak = effects.EFFECTS[name](np.random.default_rng(seed))
        y = finish_effect(x, length, peak)
        info = "effect"
    path = os.path.join(OUT, name + ".wav")
    write_wav(path, y, seed)
    n = np.atleast_2d(y).shape[-1]
    return (f"{name:22s} {n / dsp.SR:7.3f} s  peak {20 * np.log10(np.max(np.abs(y))):6.2f} dBFS  "
            f"{dsp.lufs(y):6.1f} LUFS  {info}  ({time.time() - t0:.1f} s)")


def _init(out):
    global OUT
    OUT = out


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("names", nargs="*", help="clips to render (default: all)")
    ap.add_argument("--out", default=os.path.join(HERE, "wav"))
    ap.add_argument("--jobs", type=int, default=max(1, min(8, os.cpu_count() or 1)))
    a = ap.parse_args()
    names = a.names or (list(tracks.TRACKS) + list(effects.EFFECTS))
    unknown = [n for n in names if n not in tracks.TRACKS and n not in effects.EFFECTS]
    if unknown:
        sys.exit("unknown clip(s): " + ", ".join(unknown))
    os.makedirs(a.out, exist_ok=True)
    # longest jobs first so the pool stays busy
    names.sort(key=lambda n: (n not in tracks.TRACKS, n))
    with Pool(a.jobs, initializer=_init, initargs=(a.out,)) as pool:
        for line in pool.imap_unordered(render, names):
            print(line, flush=True)


if __name__ == "__main__":
    main()
