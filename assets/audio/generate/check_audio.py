#!/usr/bin/env python3
"""Measure the encoded clips: decode each OGG with sox and report length,
sample peak, RMS, DC offset, integrated loudness and, for music, how well the
end joins the start when the clip loops. Warns about peaks above -1 dBFS, a
music loop outside 150-210 s or with a silent gap over a second, and music
over its 30 MB budget.

    python3 assets/audio/generate/check_audio.py [DIR]
"""

import os
import subprocess
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
try:
    import numpy as np
except ImportError:
    debian = "/usr/bin/python3"
    if os.path.exists(debian) and not os.environ.get("VELGRAD_AUDIO_REEXEC"):
        os.environ["VELGRAD_AUDIO_REEXEC"] = "1"
        os.execv(debian, [debian] + sys.argv)
    sys.exit("check_audio.py needs numpy")

sys.path.insert(0, HERE)
import dsp  # noqa: E402


def decode(path):
    out = subprocess.run(["sox", path, "-t", "raw", "-e", "signed", "-b", "16", "-"],
                         check=True, capture_output=True).stdout
    ch = int(subprocess.run(["soxi", "-c", path], check=True, capture_output=True, text=True).stdout)
    x = np.frombuffer(out, dtype="<i2").astype(float) / 32768.0
    return x.reshape(-1, ch).T


def read_wav(path):
    with wave.open(path) as w:
        x = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float) / 32768.0
        return x.reshape(-1, w.getnchannels()).T


def seam(x, ref=None):
    """Loop join. `jump`: the step from the last sample to the first, against
    the 99.9th percentile of all sample-to-sample steps (a click would be a
    large multiple). With the rendered WAV at hand, the codec's SNR over the
    first and last 50 ms is compared with its median over the clip, to show
    the encoding added nothing at the edges."""
    d = np.abs(np.diff(x, axis=-1))
    typical = np.percentile(d, 99.9)
    jump = np.max(np.abs(x[:, 0] - x[:, -1])) / typical
    k = dsp.n_of(0.05)
    r_end = 20 * np.log10(np.sqrt(np.mean(x[:, -k:] ** 2)) + 1e-12)
    r_beg = 20 * np.log10(np.sqrt(np.mean(x[:, :k] ** 2)) + 1e-12)
    # a click at the join would be broadband: look above the codec's own band
    # limit around the join, against the same band over the surrounding 2 s
    s = dsp.SR
    j = np.concatenate([x[:, -s:], x[:, :s]], axis=1)
    h = dsp.filt(dsp.filt(j, "hp", 18500.0), "hp", 18500.0)
    at = np.max(np.abs(h[:, s - 200:s + 200]))
    around = np.max(np.abs(np.delete(h, np.s_[s - 200:s + 200], axis=1)))
    text = (f"jump {jump:4.2f}x, last/first 50 ms RMS {r_end:5.1f}/{r_beg:5.1f} dB, "
            f">18.5 kHz at join {20 * np.log10(at + 1e-12):5.1f} dB (around {20 * np.log10(around + 1e-12):5.1f})")
    if ref is not None and ref.shape == x.shape:
        e = x - ref
        snr = lambda i: 10 * np.log10(np.sum(ref[:, i:i + k] ** 2) / (np.sum(e[:, i:i + k] ** 2) + 1e-20))
        n = x.shape[1]
        mid = np.median([snr(i) for i in range(k, n - 2 * k, max(k, n // 60))])
        text += f", codec SNR first/last/median {snr(0):4.1f}/{snr(n - k):4.1f}/{mid:4.1f} dB"
    return text


# A loop shorter than this is heard over and over within one sitting; a much
# longer one costs repository space for little gain.
MUSIC_SECONDS = (150.0, 210.0)
# the eleven music files together, as the repository keeps them
MUSIC_BUDGET_MB = 30.0


def longest_quiet(x, floor_db=-45.0):
    """Seconds of the longest run of 50 ms blocks below `floor_db` RMS: a
    piece that falls silent between its sections shows up here."""
    hop = dsp.n_of(0.05)
    frames = x.shape[1] // hop
    rms = np.sqrt(np.mean(x[:, :frames * hop].reshape(x.shape[0], frames, hop) ** 2, axis=(0, 2)))
    quiet = 20 * np.log10(rms + 1e-12) < floor_db
    best = run = 0
    for q in quiet:
        run = run + 1 if q else 0
        best = max(best, run)
    return best * hop / dsp.SR


QUIET_MAX_S = 1.0


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..")
    files = sorted(f for f in os.listdir(folder) if f.endswith(".ogg"))
    total = 0
    print(f"{'clip':22s} {'ch':>2s} {'length s':>9s} {'KiB':>6s} {'peak dB':>8s} {'RMS dB':>7s} "
          f"{'DC':>8s} {'LUFS':>6s}  longest quiet, loop join")
    worst = []
    music_total = 0
    for f in files:
        p = os.path.join(folder, f)
        x = decode(p)
        size = os.path.getsize(p)
        total += size
        peak = 20 * np.log10(np.max(np.abs(x)) + 1e-12)
        rms = 20 * np.log10(np.sqrt(np.mean(x ** 2)) + 1e-12)
        dc = np.max(np.abs(np.mean(x, axis=-1)))
        line = (f"{f[:-4]:22s} {x.shape[0]:2d} {x.shape[1] / dsp.SR:9.3f} {size / 1024:6.0f} {peak:8.2f} "
                f"{rms:7.2f} {dc:8.5f} {dsp.lufs(x):6.1f}")
        if f.startswith("music_"):
            music_total += size
            seconds = x.shape[1] / dsp.SR
            if not MUSIC_SECONDS[0] <= seconds <= MUSIC_SECONDS[1]:
                worst.append(f"{f}: {seconds:.1f} s, outside {MUSIC_SECONDS[0]:.0f}-{MUSIC_SECONDS[1]:.0f} s")
            quiet = longest_quiet(x)
            if quiet > QUIET_MAX_S:
                worst.append(f"{f}: {quiet:.2f} s of silence")
            line += f"  quiet {quiet:4.2f} s"
            wav_path = os.path.join(HERE, "wav", f[:-4] + ".wav")
            line += "  " + seam(x, read_wav(wav_path) if os.path.exists(wav_path) else None)
        if peak > -1.0:
            worst.append(f"{f}: peak {peak:.2f} dBFS")
        print(line)
    print(f"total {total / 1024 / 1024:.2f} MiB in {len(files)} clips, music {music_total / 1e6:.2f} MB")
    if music_total / 1e6 > MUSIC_BUDGET_MB:
        worst.append(f"music takes {music_total / 1e6:.1f} MB, over the {MUSIC_BUDGET_MB:.0f} MB budget")
    for w in worst:
        print("WARNING", w)


if __name__ == "__main__":
    main()
