"""Signal building blocks for Velgrad's sound generator.

Everything here is plain numpy/scipy maths: band-limited oscillators,
envelopes, filters, a synthesised-room reverb, circular (loop-safe) effects,
a loudness meter and a look-ahead limiter.
"""

import numpy as np
from scipy import signal, ndimage

SR = 44100


def n_of(seconds):
    return max(1, int(round(seconds * SR)))


def midi_hz(m):
    return 440.0 * 2.0 ** ((np.asarray(m, dtype=float) - 69.0) / 12.0)


def db(x):
    return 10.0 ** (x / 20.0)


# ---------------------------------------------------------------- oscillators

def _phase(freq, n, phase0=0.0):
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    inc = f / SR
    ph = np.empty(n)
    ph[0] = 0.0
    np.cumsum(inc[:-1], out=ph[1:])
    ph += phase0
    return np.mod(ph, 1.0), np.clip(inc, 1e-9, 0.5)


def _blep(t, dt):
    out = np.zeros_like(t)
    m = t < dt
    x = t[m] / dt[m]
    out[m] = x + x - x * x - 1.0
    m = t > 1.0 - dt
    x = (t[m] - 1.0) / dt[m]
    out[m] = x * x + x + x + 1.0
    return out


def saw(freq, n, phase0=0.0):
    t, dt = _phase(freq, n, phase0)
    return 2.0 * t - 1.0 - _blep(t, dt)


def pulse(freq, n, width=0.5, phase0=0.0):
    t, dt = _phase(freq, n, phase0)
    y = np.where(t < width, 1.0, -1.0)
    y += _blep(t, dt)
    y -= _blep(np.mod(t + 1.0 - width, 1.0), dt)
    return y - (2.0 * width - 1.0)


def sine(freq, n, phase0=0.0, pm=None):
    t, _ = _phase(freq, n, phase0)
    arg = 2.0 * np.pi * t
    if pm is not None:
        arg = arg + pm
    return np.sin(arg)


def tri(freq, n, phase0=0.0):
    t, _ = _phase(freq, n, phase0)
    return 4.0 * np.abs(t - 0.5) - 1.0


def white(rng, n):
    return rng.uniform(-1.0, 1.0, n)


# ---------------------------------------------------------------- envelopes

def adsr(n, a, d, s, r, gate):
    """Attack/decay/sustain/release envelope `n` samples long.

    `gate` is the time (s) the key is held; release starts there and reaches
    silence `r` seconds later (anything after that is zero)."""
    t = np.arange(n) / SR
    a = max(a, 1e-4)
    env = np.where(t < a, t / a, s + (1.0 - s) * np.exp(-(t - a) / max(d / 5.0, 1e-4)))
    if gate < a:
        g_level = gate / a
    else:
        g_level = s + (1.0 - s) * np.exp(-(gate - a) / max(d / 5.0, 1e-4))
    rel = t >= gate
    tr = t[rel] - gate
    r = max(r, 1e-3)
    env[rel] = g_level * np.exp(-tr / (r / 5.0)) * np.clip(1.0 - tr / r, 0.0, 1.0)
    return env


def perc(n, a, tau, hold=0.0):
    """Fast attack then exponential fall with time constant `tau`."""
    t = np.arange(n) / SR
    a = max(a, 1e-4)
    env = np.where(t < a, t / a, np.exp(-np.maximum(t - a - hold, 0.0) / tau))
    return env


def fade_edges(x, fin=0.001, fout=0.01):
    x = np.array(x, dtype=float, copy=True)
    n = x.shape[-1]
    k = min(n, n_of(fin))
    x[..., :k] *= np.linspace(0.0, 1.0, k)
    k = min(n, n_of(fout))
    x[..., n - k:] *= np.linspace(1.0, 0.0, k) ** 2
    return x


def line(n, *points):
    """Piecewise-linear curve through (time, value) points over n samples."""
    t = np.arange(n) / SR
    ts = [p[0] for p in points]
    vs = [p[1] for p in points]
    return np.interp(t, ts, vs)


def expcurve(n, v0, v1, seconds=None):
    """Exponential glide from v0 to v1 over `seconds` (default whole length)."""
    m = n if seconds is None else min(n, n_of(seconds))
    out = np.full(n, float(v1))
    out[:m] = v0 * (v1 / v0) ** (np.arange(m) / max(m - 1, 1))
    return out


# ---------------------------------------------------------------- filters

def biquad(kind, fc, q=0.7071, gain_db=0.0):
    fc = float(min(max(fc, 10.0), 0.47 * SR))
    w0 = 2.0 * np.pi * fc / SR
    cw, sw = np.cos(w0), np.sin(w0)
    alpha = sw / (2.0 * q)
    A = 10.0 ** (gain_db / 40.0)
    if kind == "lp":
        b = [(1 - cw) / 2, 1 - cw, (1 - cw) / 2]
        a = [1 + alpha, -2 * cw, 1 - alpha]
    elif kind == "hp":
        b = [(1 + cw) / 2, -(1 + cw), (1 + cw) / 2]
        a = [1 + alpha, -2 * cw, 1 - alpha]
    elif kind == "bp":
        b = [alpha, 0.0, -alpha]
        a = [1 + alpha, -2 * cw, 1 - alpha]
    elif kind == "peak":
        b = [1 + alpha * A, -2 * cw, 1 - alpha * A]
        a = [1 + alpha / A, -2 * cw, 1 - alpha / A]
    elif kind == "lowshelf":
        sa = 2 * np.sqrt(A) * alpha
        b = [A * ((A + 1) - (A - 1) * cw + sa), 2 * A * ((A - 1) - (A + 1) * cw), A * ((A + 1) - (A - 1) * cw - sa)]
        a = [(A + 1) + (A - 1) * cw + sa, -2 * ((A - 1) + (A + 1) * cw), (A + 1) + (A - 1) * cw - sa]
    elif kind == "highshelf":
        sa = 2 * np.sqrt(A) * alpha
        b = [A * ((A + 1) + (A - 1) * cw + sa), -2 * A * ((A - 1) + (A + 1) * cw), A * ((A + 1) + (A - 1) * cw - sa)]
        a = [(A + 1) - (A - 1) * cw + sa, 2 * ((A - 1) - (A + 1) * cw), (A + 1) - (A - 1) * cw - sa]
    else:
        raise ValueError(kind)
    b = np.array(b) / a[0]
    a = np.array(a) / a[0]
    return b, a


def filt(x, kind, fc, q=0.7071, gain_db=0.0):
    b, a = biquad(kind, fc, q, gain_db)
    return signal.lfilter(b, a, x, axis=-1)


def onepole_lp(x, fc):
    p = np.exp(-2.0 * np.pi * fc / SR)
    return signal.lfilter([1.0 - p], [1.0, -p], x, axis=-1)


def sweep(x, kind, fc, q=0.7071, block=64):
    """Biquad whose cutoff follows the array `fc` (updated every block)."""
    fc = np.broadcast_to(np.asarray(fc, dtype=float), x.shape[-1:])
    y = np.empty_like(x)
    zi = np.zeros(2)
    n = x.shape[-1]
    for i in range(0, n, block):
        b, a = biquad(kind, fc[i], q)
        y[i:i + block], zi = signal.lfilter(b, a, x[i:i + block], zi=zi)
    return y


def drive(x, amount):
    if amount <= 0:
        return x
    return np.tanh(amount * x) / np.tanh(amount)


def pan2(x, pan):
    """Mono -> stereo with a constant-power pan (-1 left .. +1 right)."""
    ang = (pan + 1.0) * np.pi / 4.0
    return np.vstack([x * np.cos(ang), x * np.sin(ang)]) * np.sqrt(2.0)


# ---------------------------------------------------------------- loop-safe processing

def fold(x, n):
    """Wrap everything past sample n back onto the start (a loop's tails)."""
    out = np.array(x[..., :n], copy=True)
    rest = x[..., n:]
    while rest.shape[-1] > 0:
        k = min(n, rest.shape[-1])
        out[..., :k] += rest[..., :k]
        rest = rest[..., k:]
    return out


def circ_lfilter(b, a, x, pad=None):
    n = x.shape[-1]
    pad = min(n, pad or n_of(1.0))
    ext = np.concatenate([x[..., n - pad:], x], axis=-1)
    return signal.lfilter(b, a, ext, axis=-1)[..., pad:]


def circ_filt(x, kind, fc, q=0.7071, gain_db=0.0, pad=None):
    b, a = biquad(kind, fc, q, gain_db)
    return circ_lfilter(b, a, x, pad)


def circ_conv(x, ir):
    """Circular convolution of a stereo loop with a stereo impulse response."""
    n = x.shape[-1]
    out = np.zeros((2, n))
    for c in range(2):
        y = signal.oaconvolve(x[c], ir[c])
        out[c] = fold(y, n)
    return out


def circ_delay(x, delay_s, feedback=0.4, taps=4, lp=3500.0, pingpong=True):
    d = n_of(delay_s)
    out = np.zeros_like(x)
    cur = x
    for _ in range(taps):
        cur = np.roll(cur, d, axis=-1) * feedback
        cur = circ_filt(cur, "lp", lp, pad=n_of(0.2))
        if pingpong:
            cur = cur[::-1]
        out += cur
    return out


def make_ir(rng, t60=2.0, predelay=0.015, hf_ratio=0.45, lf_ratio=1.1, width=1.0):
    """A synthetic room: shaped noise with band-dependent decay + early taps."""
    n = n_of(t60 * 1.2 + predelay)
    t = np.arange(n) / SR
    ir = np.zeros((2, n))
    pd = n_of(predelay)
    for c in range(2):
        nz = rng.standard_normal(n)
        lo = filt(filt(nz, "lp", 400.0), "lp", 400.0)
        hi = filt(filt(nz, "hp", 3500.0), "hp", 3500.0)
        mid = nz - lo - hi
        tail = (lo * np.exp(-6.9 * t / (t60 * lf_ratio))
                + mid * np.exp(-6.9 * t / t60)
                + 0.8 * hi * np.exp(-6.9 * t / (t60 * hf_ratio)))
        tail *= np.clip(t / 0.06, 0.0, 1.0) ** 1.5
        for _ in range(14):
            k = int(rng.uniform(0.004, 0.07) * SR)
            tail[k] += rng.uniform(-1.0, 1.0) * 6.0 * np.exp(-k / SR / 0.05)
        ir[c, pd:] = tail[: n - pd]
    mid = ir.mean(axis=0)
    side = (ir[0] - ir[1]) / 2.0
    ir = np.vstack([mid + width * side, mid - width * side])
    ir = filt(ir, "hp", 120.0)
    ir /= np.sqrt(np.sum(ir ** 2) / 2.0)
    return ir


def duck_curve(n, hit_samples, depth=0.5, attack=0.004, release=0.22):
    """Gain curve that dips at each trigger (a side-chain pump), loop-safe."""
    g = np.zeros(n)
    m = n_of(attack + release * 1.5)
    t = np.arange(m) / SR
    shape = np.where(t < attack, t / attack, np.exp(-(t - attack) / (release / 3.0)))
    for h in hit_samples:
        idx = (h + np.arange(m)) % n
        g[idx] = np.maximum(g[idx], shape)
    return 1.0 - depth * g


# ---------------------------------------------------------------- loudness & limiting

def _kweight(x):
    fs = SR
    # pre-filter (high shelf)
    G, Q, fc = 3.999843853973347, 0.7071752369554196, 1681.974450955533
    K = np.tan(np.pi * fc / fs)
    Vh = 10.0 ** (G / 20.0)
    Vb = Vh ** 0.4996667741545416
    a0 = 1.0 + K / Q + K * K
    b1 = [(Vh + Vb * K / Q + K * K) / a0, 2.0 * (K * K - Vh) / a0, (Vh - Vb * K / Q + K * K) / a0]
    a1 = [1.0, 2.0 * (K * K - 1.0) / a0, (1.0 - K / Q + K * K) / a0]
    # RLB high-pass
    Q, fc = 0.5003270373238773, 38.13547087602444
    K = np.tan(np.pi * fc / fs)
    a0 = 1.0 + K / Q + K * K
    b2 = [1.0, -2.0, 1.0]
    a2 = [1.0, 2.0 * (K * K - 1.0) / a0, (1.0 - K / Q + K * K) / a0]
    return signal.lfilter(b2, a2, signal.lfilter(b1, a1, x, axis=-1), axis=-1)


def lufs(x):
    """Integrated loudness (gated, 400 ms blocks, 75 % overlap)."""
    x = np.atleast_2d(x)
    y = _kweight(x)
    blk, hop = n_of(0.4), n_of(0.1)
    n = y.shape[-1]
    if n < blk:
        ms = np.mean(y ** 2, axis=-1).sum()
        return -0.691 + 10 * np.log10(ms + 1e-20)
    cs = np.concatenate([np.zeros((y.shape[0], 1)), np.cumsum(y ** 2, axis=-1)], axis=-1)
    starts = np.arange(0, n - blk + 1, hop)
    z = ((cs[:, starts + blk] - cs[:, starts]) / blk).sum(axis=0)
    l = -0.691 + 10 * np.log10(z + 1e-20)
    z = z[l > -70.0]
    if len(z) == 0:
        return -70.0
    rel = -0.691 + 10 * np.log10(z.mean()) - 10.0
    z = z[(-0.691 + 10 * np.log10(z)) > rel]
    return -0.691 + 10 * np.log10(z.mean())


def limit(x, ceiling_db=-1.5, window_s=0.03, loop=True):
    """Look-ahead peak limiter; with loop=True it treats x as circular."""
    ceil = db(ceiling_db)
    peak = np.max(np.abs(np.atleast_2d(x)), axis=0)
    need = np.minimum(1.0, ceil / np.maximum(peak, 1e-12))
    w = n_of(window_s) | 1
    mode = "wrap" if loop else "nearest"
    g = ndimage.minimum_filter1d(need, size=w, mode=mode)
    half = w // 2 + 1
    g = ndimage.uniform_filter1d(g, size=half, mode=mode)
    g = ndimage.uniform_filter1d(g, size=half, mode=mode)
    y = x * g
    # any residue from the smoothing is caught by a gentle safety clip
    return np.clip(y, -ceil, ceil)


def compress(x, threshold_db=-18.0, ratio=2.0, window_s=0.05, smooth_s=0.15, loop=True):
    """Slow RMS bus compression (static curve on a smoothed level)."""
    mode = "wrap" if loop else "nearest"
    p = np.mean(np.atleast_2d(x) ** 2, axis=0)
    p = ndimage.uniform_filter1d(p, size=n_of(window_s), mode=mode)
    lvl = 10 * np.log10(p + 1e-12)
    over = np.maximum(0.0, lvl - threshold_db)
    gr = -over * (1.0 - 1.0 / ratio)
    gr = ndimage.uniform_filter1d(gr, size=n_of(smooth_s), mode=mode)
    return x * db(gr)
