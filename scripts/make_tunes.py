#!/usr/bin/env python3
"""Writes the shipped background tunes as General MIDI files.

The melodies are old public-domain children's songs, written out here as
note lists; nothing is downloaded. The output depends on this file alone, so
every build writes the same bytes.

    python3 scripts/make_tunes.py OUT_FOLDER
"""
import os
import struct
import sys

TICKS_PER_QUARTER = 480
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# General MIDI programs (0-based).
PIANO, MUSIC_BOX, XYLOPHONE, FLUTE, CELESTA, MARIMBA = 0, 10, 13, 73, 8, 12

# name: (file name, beats per minute, beats per bar, program, melody, bass)
# A note is NAME[#|b]OCTAVE/LENGTH with LENGTH 1, 2, 4 or 8 and an optional
# "." for dotted; "R/LENGTH" is a rest. Bars are separated by "|" for reading.
TUNES = [
    ("XiaoXingXing.mid", 100, 4, MUSIC_BOX,  # Twinkle, twinkle, little star
     "C4/4 C4/4 G4/4 G4/4 | A4/4 A4/4 G4/2 | F4/4 F4/4 E4/4 E4/4 | D4/4 D4/4 C4/2 |"
     "G4/4 G4/4 F4/4 F4/4 | E4/4 E4/4 D4/2 | G4/4 G4/4 F4/4 F4/4 | E4/4 E4/4 D4/2 |"
     "C4/4 C4/4 G4/4 G4/4 | A4/4 A4/4 G4/2 | F4/4 F4/4 E4/4 E4/4 | D4/4 D4/4 C4/2",
     "C3/2 E3/2 | F3/2 E3/2 | D3/2 C3/2 | G2/2 C3/2 | E3/2 D3/2 | C3/2 G2/2 | E3/2 D3/2 |"
     "C3/2 G2/2 | C3/2 E3/2 | F3/2 E3/2 | D3/2 C3/2 | G2/2 C3/2"),
    ("LiangZhiLaoHu.mid", 120, 4, PIANO,  # Frère Jacques
     "C4/4 D4/4 E4/4 C4/4 | C4/4 D4/4 E4/4 C4/4 | E4/4 F4/4 G4/2 | E4/4 F4/4 G4/2 |"
     "G4/8 A4/8 G4/8 F4/8 E4/4 C4/4 | G4/8 A4/8 G4/8 F4/8 E4/4 C4/4 | C4/4 G3/4 C4/2 |"
     "C4/4 G3/4 C4/2",
     "C3/1 | C3/1 | C3/2 G2/2 | C3/2 G2/2 | C3/1 | C3/1 | C3/2 G2/2 | C3/1"),
    ("HuanLeSong.mid", 110, 4, FLUTE,  # Ode to Joy
     "E4/4 E4/4 F4/4 G4/4 | G4/4 F4/4 E4/4 D4/4 | C4/4 C4/4 D4/4 E4/4 | E4/4. D4/8 D4/2 |"
     "E4/4 E4/4 F4/4 G4/4 | G4/4 F4/4 E4/4 D4/4 | C4/4 C4/4 D4/4 E4/4 | D4/4. C4/8 C4/2",
     "C3/2 E3/2 | G2/2 G3/2 | A2/2 F3/2 | G2/1 | C3/2 E3/2 | G2/2 G3/2 | A2/2 F3/2 | G2/2 C3/2"),
    ("XiaoYangGao.mid", 120, 4, XYLOPHONE,  # Mary had a little lamb
     "E4/4 D4/4 C4/4 D4/4 | E4/4 E4/4 E4/2 | D4/4 D4/4 D4/2 | E4/4 G4/4 G4/2 |"
     "E4/4 D4/4 C4/4 D4/4 | E4/4 E4/4 E4/4 E4/4 | D4/4 D4/4 E4/4 D4/4 | C4/1",
     "C3/1 | C3/1 | G2/1 | C3/1 | C3/1 | C3/1 | G2/1 | C3/1"),
    ("LunDunQiao.mid", 112, 4, MARIMBA,  # London Bridge is falling down
     "G4/4. A4/8 G4/4 F4/4 | E4/4 F4/4 G4/2 | D4/4 E4/4 F4/2 | E4/4 F4/4 G4/2 |"
     "G4/4. A4/8 G4/4 F4/4 | E4/4 F4/4 G4/2 | D4/2 G4/2 | E4/4 C4/4 R/2",
     "C3/1 | C3/1 | G2/1 | C3/1 | C3/1 | C3/1 | G2/1 | C3/2 R/2"),
    ("HuaChuanGe.mid", 96, 2, CELESTA,  # Row, row, row your boat (6/8 as two dotted beats)
     "C4/4. C4/4. | C4/4 D4/8 E4/4. | E4/4 D4/8 E4/4 F4/8 | G4/2. |"
     "C5/8 C5/8 C5/8 G4/8 G4/8 G4/8 | E4/8 E4/8 E4/8 C4/8 C4/8 C4/8 | G4/4 F4/8 E4/4 D4/8 | C4/2.",
     "C3/2. | C3/2. | C3/2. | C3/2. | C3/2. | C3/2. | G2/2. | C3/2."),
]


def ticks(length):
    dotted = length.endswith(".")
    value = int(length.rstrip("."))
    t = TICKS_PER_QUARTER * 4 // value
    return t * 3 // 2 if dotted else t


def parse(notes):
    """[(midi key or None for a rest, ticks)]"""
    events = []
    for word in notes.replace("|", " ").split():
        pitch, length = word.split("/")
        if pitch == "R":
            events.append((None, ticks(length)))
            continue
        key = NOTE_NAMES[pitch[0]]
        rest = pitch[1:]
        if rest[0] in "#b":
            key += 1 if rest[0] == "#" else -1
            rest = rest[1:]
        events.append((12 * (int(rest) + 1) + key, ticks(length)))
    return events


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def timed_events(voice, channel, velocity):
    """(tick, order, bytes): note-offs sort before note-ons at the same tick."""
    out, now = [], 0
    for key, length in voice:
        if key is not None:
            out.append((now, 1, bytes([0x90 | channel, key, velocity])))
            # A short gap keeps repeated notes apart.
            out.append((now + length - length // 16, 0, bytes([0x80 | channel, key, 0])))
        now += length
    return out, now


def track(title, bpm, beats_per_bar, program, melody, bass):
    head = b"\x00\xFF\x03" + variable_length(len(title)) + title
    head += b"\x00\xFF\x51\x03" + struct.pack(">I", 60_000_000 // bpm)[1:]
    head += b"\x00\xFF\x58\x04" + bytes([beats_per_bar, 2, 24, 8])
    head += bytes([0x00, 0xC0, program, 0x00, 0xC1, program])
    head += bytes([0x00, 0xB1, 7, 70])  # the bass a little softer
    events, end = timed_events(parse(melody), 0, 96)
    bass_events, bass_end = timed_events(parse(bass), 1, 72)
    if bass_end != end:
        raise ValueError(f"{title!r}: melody and bass differ in length ({end} and {bass_end} ticks)")
    body, last = b"", 0
    for tick, _, data in sorted(events + bass_events):
        body += variable_length(tick - last) + data
        last = tick
    body += variable_length(end - last) + b"\xFF\x2F\x00"
    return head + body


def smf(data):
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_QUARTER)
    return header + b"MTrk" + struct.pack(">I", len(data)) + data


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, bpm, beats, program, melody, bass in TUNES:
        data = smf(track(name[:-4].encode("ascii"), bpm, beats, program, melody, bass))
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
