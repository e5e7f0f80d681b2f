"""Encodes and measures Ogg Vorbis."""
import struct

from . import RATE, run

QUALITY = 4

# Offsets in a page header.
FRAME_COUNT_AT = 6
SEGMENT_COUNT_AT = 26


def encode(samples):
    channels = 1 if samples.ndim == 1 else samples.shape[1]
    raw = ["-t", "f32", "-L", "-r", RATE, "-c", channels, "-"]
    # -R fixes the stream's serial number, so the same samples give the same bytes.
    return run(["sox", "-R", *raw, "-t", "ogg", "-C", QUALITY, "-"], samples.astype("<f4").tobytes()).stdout


def seconds(clip):
    """The last page's header counts the frames of the whole stream."""
    (count,) = struct.unpack_from("<q", clip, _last_page(clip) + FRAME_COUNT_AT)
    return count / RATE


def _last_page(clip):
    page = end = 0
    while end < len(clip):
        page = end
        table = page + SEGMENT_COUNT_AT + 1
        body = table + clip[page + SEGMENT_COUNT_AT]
        end = body + sum(clip[table:body])
    return page
