#!/usr/bin/env python3
"""Draw each clip as a picture to check by eye: the waveform (peak and RMS
per 50 ms, with the clipping ceiling marked), a spectrogram up to 20 kHz and
a close-up of the loop join (the last and first 50 ms side by side).

    python3 assets/audio/generate/plot_audio.py [--out DIR] FILE.ogg|FILE.wav ...

Writes DIR/NAME.png (default DIR: assets/audio/generate/plots/, not kept).
Needs python3-matplotlib and sox (to decode OGG).
"""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
try:
    import numpy as np
    import matplotlib
except ImportError:
    debian = "/usr/bin/python3"
    if os.path.exists(debian) and not os.environ.get("VELGRAD_AUDIO_REEXEC"):
        os.environ["VELGRAD_AUDIO_REEXEC"] = "1"
        os.execv(debian, [debian] + sys.argv)
    sys.exit("plot_audio.py needs numpy and matplotlib: apt-get install python3-numpy python3-matplotlib")

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from scipy import signal  # noqa: E402

SR = 44100


def load(path):
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "signed", "-b", "16", "-r", str(SR), "-"],
                         check=True, capture_output=True).stdout
    ch = int(subprocess.run(["soxi", "-c", path], check=True, capture_output=True, text=True).stdout)
    return (np.frombuffer(raw, dtype="<i2").astype(float) / 32768.0).reshape(-1, ch).T


def plot(path, out_dir):
    x = load(path)
    mono = x.mean(axis=0)
    n = x.shape[1]
    hop = SR // 20
    frames = n // hop
    blocks = np.abs(x[:, :frames * hop]).max(axis=0).reshape(frames, hop)
    peak = 20 * np.log10(blocks.max(axis=1) + 1e-9)
    rms = 10 * np.log10((mono[:frames * hop].reshape(frames, hop) ** 2).mean(axis=1) + 1e-12)
    t = np.arange(frames) * hop / SR

    fig = plt.figure(figsize=(16, 9), dpi=80)
    ax = fig.add_axes([0.05, 0.70, 0.93, 0.25])
    ax.plot(t, peak, lw=0.6, color="tab:blue", label="peak per 50 ms")
    ax.plot(t, rms, lw=0.8, color="tab:orange", label="RMS per 50 ms")
    ax.axhline(-1.0, color="red", lw=0.8, ls="--", label="-1 dBFS")
    ax.set_xlim(0, n / SR)
    ax.set_ylim(-60, 1)
    ax.set_ylabel("dBFS")
    ax.legend(loc="lower right", fontsize=8)
    ax.set_title(f"{os.path.basename(path)}  {n / SR:.1f} s  max peak {peak.max():.2f} dBFS")

    ax = fig.add_axes([0.05, 0.30, 0.93, 0.33])
    f, tt, S = signal.spectrogram(mono, SR, nperseg=4096, noverlap=2048)
    ax.pcolormesh(tt, f / 1000, 10 * np.log10(S + 1e-14), vmin=-130, vmax=-40, shading="auto", cmap="magma")
    ax.set_ylim(0, 20)
    ax.set_ylabel("kHz")
    ax.set_xlim(0, n / SR)

    k = SR // 20
    join = np.concatenate([x[:, -k:], x[:, :k]], axis=1)
    ax = fig.add_axes([0.05, 0.05, 0.93, 0.18])
    tj = (np.arange(2 * k) - k) / SR * 1000
    ax.plot(tj, join[0], lw=0.5)
    ax.plot(tj, join[-1], lw=0.5, alpha=0.7)
    ax.axvline(0, color="red", lw=0.8)
    ax.set_xlabel("ms around the loop join (end | start)")
    os.makedirs(out_dir, exist_ok=True)
    name = os.path.splitext(os.path.basename(path))[0]
    fig.savefig(os.path.join(out_dir, name + ".png"))
    plt.close(fig)
    return os.path.join(out_dir, name + ".png")


def main():
    args = sys.argv[1:]
    out = os.path.join(HERE, "plots")
    if args[:1] == ["--out"]:
        out, args = args[1], args[2:]
    for p in args:
        print(plot(p, out))


if __name__ == "__main__":
    main()
