"""Music as written notes: a small Standard MIDI File writer, and rendering through fluidsynth with the General
MIDI soundfont into a stereo loop.

Times are in beats. A piece is written once through; render_loop plays it with room for the last notes to ring,
then folds that ring-out into the start so the loop comes round without a seam.
"""
import array
import math
import os
import pathlib
import shutil
import struct
import subprocess
import tempfile

from . import synth, wavfile

SOUNDFONT = pathlib.Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
TICKS = 480  # per beat

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """MIDI note number of a name like "C4" (middle C, 60), "F#3" or "Bb5"."""
    base = NOTE_NAMES[name[0].upper()]
    rest = name[1:]
    while rest and rest[0] in "#b":
        base += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + base


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    """One instrument on one MIDI channel."""

    def __init__(self, channel, program, volume=100, pan=64, reverb=60, chorus=0):
        self.channel = channel
        self.events = []  # (tick, order, bytes); note-offs sort before note-ons at one tick
        self.control(0, 7, volume)
        self.control(0, 10, pan)
        self.control(0, 91, reverb)
        self.control(0, 93, chorus)
        self.events.append((0, 1, bytes([0xC0 | channel, program])))

    def control(self, beat, controller, value):
        self.events.append((int(round(beat * TICKS)), 1, bytes([0xB0 | self.channel, controller, value])))

    def note(self, beat, beats, note, velocity=70):
        """A note from beat for beats; note is a number or a name."""
        number = pitch(note) if isinstance(note, str) else note
        on = int(round(beat * TICKS))
        off = max(on + 1, int(round((beat + beats) * TICKS)))
        self.events.append((on, 2, bytes([0x90 | self.channel, number, velocity])))
        self.events.append((off, 0, bytes([0x80 | self.channel, number, 0])))

    def phrase(self, beat, text, velocity=70, octave_shift=0):
        """Writes a line of notes such as "E5:1 D5:0.5 r:0.5 C5:2" (name:beats, r for a rest); returns the beat after
        it. A "~" after the length ties the velocity a little softer, for phrasing."""
        for word in text.split():
            name, length = word.split(":")
            soft = length.endswith("~")
            length = float(length.rstrip("~"))
            if name != "r":
                self.note(beat, length * 0.98, pitch(name) + 12 * octave_shift,
                          max(1, velocity - (12 if soft else 0)))
            beat += length
        return beat

    def chunk(self):
        out = b""
        now = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            out += _varlen(tick - now) + data
            now = tick
        out += _varlen(0) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(out)) + out


class Song:
    """A piece: a tempo, a length in beats, and its tracks."""

    def __init__(self, tempo_bpm, beats):
        self.tempo = tempo_bpm
        self.beats = beats
        self.tracks = []

    def seconds(self, beats=None):
        return (self.beats if beats is None else beats) * 60.0 / self.tempo

    def track(self, program, **kwargs):
        """A new instrument (a General MIDI program number, 0-based) on the next free channel (the drum channel
        is skipped)."""
        channel = len(self.tracks)
        if channel >= 9:
            channel += 1
        made = Track(channel, program, **kwargs)
        self.tracks.append(made)
        return made

    def write(self, path, tail_beats):
        """Writes the file; the conductor track runs tail_beats past the end so the renderer lets the notes ring."""
        tempo = int(round(60_000_000 / self.tempo))
        end = int(round((self.beats + tail_beats) * TICKS))
        conductor = _varlen(0) + b"\xff\x51\x03" + tempo.to_bytes(3, "big")
        conductor += _varlen(0) + b"\xff\x58\x04\x04\x02\x18\x08"
        conductor += _varlen(end) + b"\xff\x2f\x00"
        blob = b"MThd" + struct.pack(">IHHH", 6, 1, len(self.tracks) + 1, TICKS)
        blob += b"MTrk" + struct.pack(">I", len(conductor)) + conductor
        for t in self.tracks:
            blob += t.chunk()
        pathlib.Path(path).write_bytes(blob)


def render_loop(song, tail_beats=8, rms_db=-20.0, room=0.75):
    """Renders a song with fluidsynth and gives a stereo loop (left, right) exactly song.beats long."""
    if not shutil.which("fluidsynth"):
        raise RuntimeError("fluidsynth is not installed (package fluidsynth)")
    if not SOUNDFONT.exists():
        raise RuntimeError(f"no soundfont at {SOUNDFONT} (package timgm6mb-soundfont)")
    with tempfile.TemporaryDirectory() as folder:
        mid = os.path.join(folder, "song.mid")
        out = os.path.join(folder, "song.wav")
        song.write(mid, tail_beats)
        command = ["fluidsynth", "-ni", "-q", "-g", "0.25", "-r", str(wavfile.RATE), "-F", out,
                   "-o", f"synth.reverb.room-size={room}", "-o", "synth.reverb.damp=0.45",
                   "-o", "synth.reverb.width=0.9", "-o", "synth.reverb.level=0.8",
                   str(SOUNDFONT), mid]
        result = subprocess.run(command, capture_output=True, text=True, timeout=600)
        if result.returncode != 0 or not os.path.exists(out):
            raise RuntimeError(f"fluidsynth failed: {result.stderr.strip()}")
        rate, channels = wavfile.read(out)
    if rate != wavfile.RATE or len(channels) != 2:
        raise RuntimeError(f"fluidsynth gave {len(channels)} channels at {rate} Hz")
    loop = synth.frames(song.seconds())
    return _normalize_pair([_fold(c, loop) for c in channels], rms_db)


def _fold(signal, loop):
    """The ring-out past the loop point is laid over the loop's start, faded away as it goes (the notes there begin
    from silence, so this cross-fade joins the end to the start without a jump)."""
    out = array.array("d", signal[:loop])
    if len(out) < loop:
        out.extend([0.0] * (loop - len(out)))
    tail = signal[loop:]
    span = min(len(tail), loop)
    for i in range(span):
        out[i] += tail[i] * 0.5 * (1.0 + math.cos(math.pi * i / span))
    return out


def _normalize_pair(channels, rms_db):
    middle = [0.5 * (a + b) for a, b in zip(channels[0], channels[1])]
    level = synth.gated_rms(middle, block=0.4, gate_db=-25.0)
    top = max(synth.peak(c) for c in channels)
    if level <= 0 or top <= 0:
        return tuple(channels)
    g = min(10 ** (rms_db / 20) / level, 10 ** (-1.0 / 20) / top)
    return tuple(array.array("d", (v * g for v in c)) for c in channels)
