"""Reads just enough of a MIDI file, as abc2midi writes it, to tell how long a tune is."""
import io
import struct

from . import BakeError

META, TEMPO, METRE = 0xFF, 0x51, 0x58
NOTE_ON, PROGRAM_CHANGE, CHANNEL_PRESSURE = 0x90, 0xC0, 0xD0


def seconds(data):
    """The length in whole bars of a tune with one tempo and one metre, whose voices end together."""
    stream = io.BytesIO(data)
    _, track_count, ticks_per_quarter = struct.unpack(">3H", _chunk(stream))
    tracks = [list(_events(_chunk(stream))) for _ in range(track_count)]

    quarter_seconds = int.from_bytes(_only(tracks, TEMPO, "tempo"), "big") / 1e6
    beats, beat_exponent = _only(tracks, METRE, "metre")[:2]
    bar_quarters = 4 * beats / 2**beat_exponent

    ends = [track[-1][0] for track in tracks if any(kind == NOTE_ON for _, kind, _ in track)]
    bars = [round(end / ticks_per_quarter / bar_quarters) for end in ends]
    if len(set(bars)) != 1:
        raise BakeError(f"the voices must have the same number of bars, but have {bars}")
    return bars[0] * bar_quarters * quarter_seconds


def _only(tracks, wanted, name):
    values = {value for track in tracks for _, kind, value in track if kind == wanted}
    if len(values) != 1:
        raise BakeError(f"a tune must have exactly one {name}")
    return values.pop()


def _chunk(stream):
    _, size = struct.unpack(">4sI", stream.read(8))
    return stream.read(size)


def _events(track):
    """Yields (tick, kind, data); the kind of a meta event is its type."""
    stream = io.BytesIO(track)
    tick = 0
    while stream.tell() < len(track):
        tick += _number(stream)
        status = stream.read(1)[0]
        if status == META:
            kind = stream.read(1)[0]
            size = _number(stream)
        else:
            kind = status & 0xF0
            size = 1 if kind in (PROGRAM_CHANGE, CHANNEL_PRESSURE) else 2
        yield tick, kind, stream.read(size)


def _number(stream):
    value = 0
    while True:
        byte = stream.read(1)[0]
        value = value << 7 | byte & 0x7F
        if byte < 0x80:
            return value
