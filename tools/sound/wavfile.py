"""16-bit PCM WAV files: effects are written mono, music stereo, both at 44.1 kHz."""
import array
import math
import struct
import sys

RATE = 44100
FULL_SCALE = 32767


def _to_pcm(channels):
    """Interleaves float channels (+-1.0 full scale) into 16-bit samples, rounding and never wrapping."""
    n = max(len(c) for c in channels)
    pcm = array.array("h", bytes(2 * n * len(channels)))
    k = len(channels)
    for ci, signal in enumerate(channels):
        for i, v in enumerate(signal):
            s = int(round(v * FULL_SCALE))
            pcm[i * k + ci] = FULL_SCALE if s > FULL_SCALE else (-FULL_SCALE if s < -FULL_SCALE else s)
    if sys.byteorder != "little":
        pcm.byteswap()
    return pcm


def write(path, signal, rate=RATE):
    """Writes a mono signal (a list of floats) or a stereo pair (left, right)."""
    channels = list(signal) if isinstance(signal, tuple) else [signal]
    pcm = _to_pcm(channels)
    data = pcm.tobytes()
    k = len(channels)
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, k, rate, rate * k * 2, k * 2, 16)
    header += b"data" + struct.pack("<I", len(data))
    with open(path, "wb") as f:
        f.write(header + data)


def read(path):
    """Reads a 16-bit PCM WAV: (rate, [channel arrays of floats]). Skips chunks it doesn't need."""
    with open(path, "rb") as f:
        blob = f.read()
    if blob[:4] != b"RIFF" or blob[8:12] != b"WAVE":
        raise ValueError(f"{path}: not a WAV file")
    pos = 12
    fmt = None
    data = None
    while pos + 8 <= len(blob):
        tag, size = blob[pos:pos + 4], struct.unpack("<I", blob[pos + 4:pos + 8])[0]
        body = blob[pos + 8:pos + 8 + size]
        if tag == b"fmt ":
            fmt = struct.unpack("<HHIIHH", body[:16])
        elif tag == b"data":
            data = body
        pos += 8 + size + (size & 1)
    if not fmt or data is None:
        raise ValueError(f"{path}: no format or no samples")
    code, k, rate, _, _, bits = fmt
    if code != 1 or bits != 16:
        raise ValueError(f"{path}: only 16-bit PCM is read (format {code}, {bits} bits)")
    pcm = array.array("h")
    pcm.frombytes(data[:len(data) - len(data) % 2])
    if sys.byteorder != "little":
        pcm.byteswap()
    scale = 1.0 / FULL_SCALE
    return rate, [array.array("d", (v * scale for v in pcm[c::k])) for c in range(k)]


def level_db(value):
    return 20.0 * math.log10(value) if value > 0 else -120.0
