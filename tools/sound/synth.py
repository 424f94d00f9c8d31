"""The synthesis kit the sound sources are written in.

A mono signal is a plain list of floats at RATE samples per second, full scale at +-1.0. Everything takes seconds
and hertz, and a parameter given as a function of time in seconds (or a list, one value a sample) sweeps. Randomness
always comes from an explicit seed so that a source bakes to the same file every time.
"""
import math
import random

RATE = 44100
TAU = 2.0 * math.pi


def frames(seconds):
    """Samples in a stretch of time."""
    return max(0, int(round(seconds * RATE)))


def silence(seconds):
    return [0.0] * frames(seconds)


def _value_at(param, i):
    """A parameter at sample i: a number, a list indexed by sample, or a function of time."""
    if callable(param):
        return param(i / RATE)
    if isinstance(param, (list, tuple)):
        return param[min(i, len(param) - 1)]
    return param


def _is_constant(param):
    return not callable(param) and not isinstance(param, (list, tuple))


# ---------------------------------------------------------------------------------------------------------------
# Oscillators

def osc(shape, freq, seconds, phase=0.0, amp=1.0):
    """One oscillator: "sine", "triangle", "saw" or "square"; freq may sweep. The saw and square are softened at
    their edges so that their upper harmonics don't fold back into the audible band."""
    n = frames(seconds)
    out = [0.0] * n
    ph = phase % 1.0
    const = _is_constant(freq)
    step = (freq / RATE) if const else 0.0
    for i in range(n):
        if not const:
            step = _value_at(freq, i) / RATE
        if shape == "sine":
            v = math.sin(TAU * ph)
        elif shape == "triangle":
            v = 4.0 * abs(ph - 0.5) - 1.0
        elif shape == "saw":
            v = 2.0 * ph - 1.0 - _blep(ph, step)
        elif shape == "square":
            v = (1.0 if ph < 0.5 else -1.0) + _blep(ph, step) - _blep((ph + 0.5) % 1.0, step)
        else:
            raise ValueError(f"no oscillator shape {shape}")
        out[i] = amp * v
        ph += step
        ph -= math.floor(ph)
    return out


def _blep(t, dt):
    """Rounds off the jump of a wrapping phase over one sample on each side."""
    if dt <= 0.0:
        return 0.0
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def sine(freq, seconds, phase=0.0, amp=1.0):
    return osc("sine", freq, seconds, phase, amp)


def sweep(start, end, seconds, curve="exp"):
    """A parameter that glides from start to end over the given time ("exp" for pitch, "lin" otherwise)."""
    if curve == "exp":
        ratio = end / start
        return lambda t: start * ratio ** min(1.0, t / seconds) if seconds > 0 else end
    return lambda t: start + (end - start) * min(1.0, t / seconds) if seconds > 0 else end


def vibrato(base, rate_hz, depth_semitones, jitter=0.0, seed=0):
    """A pitch that wavers around base: a slow sine plus, if asked, a wandering drift (in semitones)."""
    wander = smooth_random(rate_hz * 0.7, seed) if jitter > 0 else (lambda t: 0.0)
    return lambda t: _value_at(base, int(t * RATE)) * 2.0 ** (
        (depth_semitones * math.sin(TAU * rate_hz * t) + jitter * wander(t)) / 12.0)


def smooth_random(rate_hz, seed=0):
    """A smooth random curve in -1..1 that changes at about rate_hz (cosine-eased between random points)."""
    rng = random.Random(seed)
    points = {}

    def point(k):
        if k not in points:
            points[k] = rng.uniform(-1.0, 1.0)
        return points[k]

    def curve(t):
        x = t * rate_hz
        k = math.floor(x)
        f = (1.0 - math.cos(math.pi * (x - k))) * 0.5
        # Points are drawn in order, so the curve is the same whichever times are asked first.
        for j in range(len(points), k + 2):
            point(j)
        return point(k) * (1.0 - f) + point(k + 1) * f

    return curve


def modes(partials, seconds, seed=None):
    """A struck body: partials as (hertz, amplitude, decay seconds to -60 dB). Wood, stone, metal and bells are all
    this with different spacings and decays."""
    n = frames(seconds)
    out = [0.0] * n
    rng = random.Random(seed)
    for freq, amp, decay in partials:
        if freq >= RATE * 0.45:
            continue
        k = math.log(1000.0) / max(decay, 1e-4) / RATE
        w = TAU * freq / RATE
        ph = rng.uniform(0, TAU) if seed is not None else 0.0
        for i in range(n):
            out[i] += amp * math.exp(-k * i) * math.sin(w * i + ph)
    return out


def pluck(freq, seconds, bright=0.5, decay=1.0, seed=0):
    """A plucked string: a burst of noise going round a delay line one period long, softened on every pass, so the
    highs die first as a real string's do. bright (0..1) is how hard and near the bridge it is plucked; decay is
    the seconds the fundamental takes to fall 60 dB (high notes soften less per pass to keep it). Starts and ends
    at silence like the envelopes."""
    n = frames(seconds)
    w = TAU * freq / RATE
    target = 10.0 ** (-3.0 / max(decay * freq, 1e-3))  # the fundamental's level kept a pass
    # Averaging with the older sample at weight soften loses 1 - |H| a pass at the fundamental; a high note goes
    # round so often that it is softened less, or it would die at once.
    soften = 0.5 - 0.35 * max(0.0, min(1.0, bright))
    allowed = (1.0 - target * target) / (2.0 * (1.0 - math.cos(w)))  # largest soften * (1 - soften) for decay
    if soften * (1.0 - soften) > allowed:
        soften = 0.5 - 0.5 * math.sqrt(max(0.0, 1.0 - 4.0 * allowed))
    kept = math.sqrt(1.0 - 2.0 * soften * (1.0 - soften) * (1.0 - math.cos(w)))
    loss = min(0.999999, target / kept)
    # The period is whole samples of line, soften samples of the average and a fraction (0.1..1.1) from an
    # all-pass, which tunes without taking level away.
    whole = int(RATE / freq - soften - 0.1)
    part = RATE / freq - soften - whole
    c = (1.0 - part) / (1.0 + part)
    rng = random.Random(seed)
    out = [0.0] * n
    # The pluck's noise, darkened for a softer finger.
    a = 0.15 + 0.85 * bright
    y = 0.0
    for i in range(min(n, whole + 1)):
        y += a * (rng.uniform(-1.0, 1.0) - y)
        out[i] = y
    last = 0.0
    avg_last = 0.0
    ap_last = 0.0
    for i in range(whole + 1, n):
        v = out[i - whole]
        avg = (1.0 - soften) * v + soften * last
        ap = c * avg + avg_last - c * ap_last
        last, avg_last, ap_last = v, avg, ap
        out[i] = loss * ap
    # What the loop keeps of the burst's offset would otherwise hang on, a step at the end.
    return fade(highpass1(out, 20.0), 0.0008, min(0.02, seconds * 0.2))


# ---------------------------------------------------------------------------------------------------------------
# Noise

def white(seconds, seed=0, amp=1.0):
    rng = random.Random(seed)
    return [amp * rng.uniform(-1.0, 1.0) for _ in range(frames(seconds))]


def pink(seconds, seed=0, amp=1.0):
    """Noise falling 3 dB an octave: octave bands of held random values summed, re-drawn at halving rates."""
    rng = random.Random(seed)
    rows = 12
    values = [rng.uniform(-1, 1) for _ in range(rows)]
    total = sum(values)
    n = frames(seconds)
    out = [0.0] * n
    for i in range(n):
        # The row that changes is the number of trailing zeros of the counter, so row r changes every 2^r samples.
        c = i + 1
        r = (c & -c).bit_length() - 1
        if r < rows:
            total -= values[r]
            values[r] = rng.uniform(-1, 1)
            total += values[r]
        out[i] = amp * (total + rng.uniform(-1, 1)) / (rows + 1) * 2.5
    return out


def brown(seconds, seed=0, amp=1.0):
    """Noise falling 6 dB an octave: leaky integrated white noise, a deep rumble."""
    rng = random.Random(seed)
    acc = 0.0
    out = []
    for _ in range(frames(seconds)):
        acc = acc * 0.998 + rng.uniform(-1, 1) * 0.06
        out.append(amp * acc)
    return out


def grains(seconds, rate_hz, length, seed=0, jitter=1.0):
    """Sparse clicks of noise: rate_hz grains a second, each a short decaying burst (length seconds) of random
    level. Crunches, crackles, gravel and leaves are grains through a filter."""
    rng = random.Random(seed)
    n = frames(seconds)
    out = [0.0] * n
    t = rng.expovariate(rate_hz) if jitter else 1.0 / rate_hz
    while t < seconds:
        start = frames(t)
        size = max(4, frames(length * rng.uniform(0.5, 1.5)))
        level = rng.uniform(0.2, 1.0)
        for j in range(size):
            if start + j >= n:
                break
            out[start + j] += level * rng.uniform(-1, 1) * math.exp(-5.0 * j / size)
        t += rng.expovariate(rate_hz) if jitter else 1.0 / rate_hz
    return out


# ---------------------------------------------------------------------------------------------------------------
# Filters

def lowpass1(x, cutoff):
    """One-pole low pass (6 dB an octave); cutoff may sweep."""
    out = [0.0] * len(x)
    y = 0.0
    for i, v in enumerate(x):
        a = 1.0 - math.exp(-TAU * _value_at(cutoff, i) / RATE) if (i == 0 or not _is_constant(cutoff)) else a
        y += a * (v - y)
        out[i] = y
    return out


def highpass1(x, cutoff):
    """One-pole high pass; also takes the standing offset out of a signal."""
    low = lowpass1(x, cutoff)
    return [v - l for v, l in zip(x, low)]


def _biquad_coefficients(kind, freq, q):
    freq = min(max(freq, 10.0), RATE * 0.45)
    w = TAU * freq / RATE
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2.0 * q)
    if kind == "low":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "high":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    elif kind == "band":  # peak gain 1 at the centre
        b0, b1, b2 = alpha, 0.0, -alpha
    else:
        raise ValueError(f"no filter kind {kind}")
    a0 = 1 + alpha
    return b0 / a0, b1 / a0, b2 / a0, (-2 * cw) / a0, (1 - alpha) / a0


def biquad(x, kind, freq, q=0.707):
    """Two-pole low, high or band pass (12 dB an octave). A sweeping freq is re-read every 32 samples."""
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    const = _is_constant(freq) and _is_constant(q)
    b0, b1, b2, a1, a2 = _biquad_coefficients(kind, _value_at(freq, 0), _value_at(q, 0))
    for i, v in enumerate(x):
        if not const and i % 32 == 0:
            b0, b1, b2, a1, a2 = _biquad_coefficients(kind, _value_at(freq, i), _value_at(q, i))
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, v
        y2, y1 = y1, y
        out[i] = y
    return out


def lowpass(x, freq, q=0.707):
    return biquad(x, "low", freq, q)


def highpass(x, freq, q=0.707):
    return biquad(x, "high", freq, q)


def bandpass(x, freq, q=1.0):
    return biquad(x, "band", freq, q)


def formants(x, peaks):
    """A voice's vowel: parallel band passes, peaks as (hertz, q, gain); hertz may sweep for a changing vowel."""
    out = [0.0] * len(x)
    for freq, q, g in peaks:
        for i, v in enumerate(bandpass(x, freq, q)):
            out[i] += g * v
    return out


# ---------------------------------------------------------------------------------------------------------------
# Envelopes. Every segment is smooth at its ends, so nothing built from them starts or stops with a click.

def adsr(seconds, attack, decay, sustain, release, curve=5.0):
    """Attack, decay, sustain, release over a total length (release included). Segments are exponential
    (curve sets how bowed they are); the attack starts from exactly 0 and the release ends at exactly 0."""
    n = frames(seconds)
    na, nd, nr = frames(attack), frames(decay), frames(release)
    ns = max(0, n - na - nd - nr)
    env = []

    def segment(count, a, b):
        for j in range(count):
            f = (j + 1) / count
            shaped = (1.0 - math.exp(-curve * f)) / (1.0 - math.exp(-curve))
            env.append(a + (b - a) * shaped)

    # The attack is a raised cosine so the level rises from 0 with zero slope.
    for j in range(na):
        env.append(0.5 - 0.5 * math.cos(math.pi * j / na))
    segment(nd, 1.0, sustain)
    env.extend([sustain] * ns)
    segment(nr, env[-1] if env else sustain, 0.0)
    env = (env + [0.0] * n)[:n]
    if env:
        env[-1] = 0.0
    return env


def perc(seconds, attack=0.003, curve=6.9):
    """A struck envelope: a short smooth rise, then an exponential fall that reaches silence at the end."""
    n = frames(seconds)
    na = max(1, frames(attack))
    env = [0.0] * n
    for i in range(n):
        if i < na:
            env[i] = 0.5 - 0.5 * math.cos(math.pi * i / na)
        else:
            f = (i - na) / max(1, n - na - 1)
            env[i] = (math.exp(-curve * f) - math.exp(-curve)) / (1.0 - math.exp(-curve))
    return env


def swell(seconds, peak=0.5):
    """A rise and fall shaped like a bell (peak is where the top lies, 0..1 of the length)."""
    n = frames(seconds)
    out = []
    for i in range(n):
        f = i / max(1, n - 1)
        g = f / peak if f < peak else (1.0 - f) / (1.0 - peak)
        out.append(0.5 - 0.5 * math.cos(math.pi * g))
    return out


def fade(x, fade_in=0.003, fade_out=0.01):
    """Raised-cosine fades at both ends (seconds)."""
    out = list(x)
    n = len(out)
    a, b = min(frames(fade_in), n), min(frames(fade_out), n)
    for i in range(a):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(b):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return out


# ---------------------------------------------------------------------------------------------------------------
# Combining

def mul(x, y):
    """Sample by sample product (a signal by an envelope); as long as the shorter."""
    if not isinstance(y, (list, tuple)):
        return [v * y for v in x]
    return [a * b for a, b in zip(x, y)]


def gain_db(x, db):
    g = 10.0 ** (db / 20.0)
    return [v * g for v in x]


def mix(*layers):
    """Sums layers given as signals or (signal, start seconds, gain); the result is as long as the longest."""
    parts = []
    for layer in layers:
        if isinstance(layer, tuple):
            signal, start, g = (layer + (1.0,))[:3] if len(layer) == 2 else layer
        else:
            signal, start, g = layer, 0.0, 1.0
        parts.append((signal, frames(start), g))
    n = max((len(s) + o for s, o, _ in parts), default=0)
    out = [0.0] * n
    for signal, offset, g in parts:
        for i, v in enumerate(signal):
            out[offset + i] += g * v
    return out


def pad(x, seconds):
    """Lengthens a signal with silence to the given length (room for a reverb's tail)."""
    return list(x) + [0.0] * max(0, frames(seconds) - len(x))


def drive(x, amount=2.0):
    """Soft saturation: warmth and grit, never a hard clip."""
    k = math.tanh(amount)
    return [math.tanh(amount * v) / k for v in x]


def echo(x, delay, feedback=0.35, wet=0.3, tone=3000.0):
    """Repeats that fade and darken (delay in seconds); the tail is kept."""
    d = max(1, frames(delay))
    tail = int(d * math.log(0.001) / math.log(max(feedback, 0.01)))
    out = list(x) + [0.0] * tail
    buf = [0.0] * len(out)
    a = 1.0 - math.exp(-TAU * tone / RATE)
    lp = 0.0
    for i in range(len(out)):
        back = buf[i - d] if i >= d else 0.0
        lp += a * (back - lp)
        dry = x[i] if i < len(x) else 0.0
        buf[i] = dry + feedback * lp
        out[i] = dry + wet * lp
    return out


def reverb(x, size=0.6, damp=0.4, wet=0.25, tail=1.0):
    """A small room to a hall (size 0..1): parallel damped combs into series all-passes. tail is seconds of ring
    kept after the dry sound."""
    scale = 0.6 + 0.8 * size
    combs = [int(d * scale) for d in (1327, 1451, 1559, 1693, 1801, 1933)]
    passes = [int(d * scale) for d in (389, 241, 149)]
    feedback = 0.7 + 0.25 * size
    n = len(x) + frames(tail)
    dry = list(x) + [0.0] * (n - len(x))
    wet_sum = [0.0] * n
    for d in combs:
        buf = [0.0] * d
        lp = 0.0
        pos = 0
        for i in range(n):
            out = buf[pos]
            lp = out * (1.0 - damp) + lp * damp
            buf[pos] = dry[i] + lp * feedback
            pos = pos + 1 if pos + 1 < d else 0
            wet_sum[i] += out
    signal = [v / len(combs) for v in wet_sum]
    for d in passes:
        buf = [0.0] * d
        pos = 0
        g = 0.5
        for i in range(n):
            b = buf[pos]
            v = signal[i]
            buf[pos] = v + b * g
            signal[i] = b - v * g
            pos = pos + 1 if pos + 1 < d else 0
    return fade([dry[i] + wet * signal[i] for i in range(n)], 0.0, min(0.3, tail * 0.5))


# ---------------------------------------------------------------------------------------------------------------
# Level and finishing

def peak(x):
    return max((abs(v) for v in x), default=0.0)


def gated_rms(x, block=0.02, gate_db=-20.0):
    """Loudness as heard: the RMS of the 20 ms blocks that lie within gate_db of the loudest block, so a short hit
    and a long ambience at the same value sound about as loud."""
    size = max(1, frames(block))
    powers = []
    for start in range(0, len(x), size):
        chunk = x[start:start + size]
        if chunk:
            powers.append(sum(v * v for v in chunk) / len(chunk))
    if not powers or max(powers) <= 0.0:
        return 0.0
    floor = max(powers) * 10.0 ** (gate_db / 10.0)
    kept = [p for p in powers if p >= floor]
    return math.sqrt(sum(kept) / len(kept))


HEARD_FROM = 120.0  # hertz; small speakers give little below this, so it doesn't count towards loudness


def normalize(x, rms_db=-18.0, peak_db=-1.0):
    """Brings a sound to the shared loudness: gated RMS (of what a phone's speaker can give, above HEARD_FROM) at
    rms_db dBFS, unless that would push a peak over peak_db, which wins (a sharp hit then stays a little quieter
    rather than clip)."""
    level = gated_rms(highpass(x, HEARD_FROM))
    top = peak(x)
    if level <= 0.0 or top <= 0.0:
        return list(x)
    g = min(10.0 ** (rms_db / 20.0) / level, 10.0 ** (peak_db / 20.0) / top)
    return [v * g for v in x]


def finish(x, rms_db=-18.0, fade_in=0.002, fade_out=0.015):
    """What every effect ends with: the standing offset removed, edges faded, brought to the shared loudness."""
    return normalize(fade(highpass1(x, 20.0), fade_in, fade_out), rms_db)


def loop_fold(x, loop_seconds, overlap=None):
    """Makes a seamless loop of loop_seconds from a longer signal: whatever rings on past the loop point is faded
    into the loop's start while the start fades up under it, so the wrap carries no jump."""
    n = frames(loop_seconds)
    extra = x[n:]
    overlap_n = len(extra) if overlap is None else min(len(extra), frames(overlap))
    out = list(x[:n])
    for i in range(overlap_n):
        f = i / overlap_n
        # Equal power: uncorrelated noise keeps its level through the cross-fade.
        out[i] = out[i] * math.sin(0.5 * math.pi * f) + extra[i] * math.cos(0.5 * math.pi * f)
    return out


def finish_loop(x, loop_seconds, overlap=0.5, rms_db=-20.0):
    """A looping effect: offset removed, folded into a seamless loop, brought to loudness (no edge fades: the
    ends join)."""
    return normalize(loop_fold(highpass1(x, 20.0), loop_seconds, overlap), rms_db)
