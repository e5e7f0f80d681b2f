"""Turns one picture into a file of pixels at several sizes, and its entry in the index.

The file is little-endian: the number of sizes, a header for each (the rectangle it covers as left, bottom, right,
top; width, height, offset, number of runs), then for each the runs' premultiplied RGBA colours and their one-byte
lengths. Flat art makes long runs, which unpack many times faster than a PNG.
"""
import io
import math
import struct

import numpy as np
from PIL import Image

HEADER = struct.Struct("<4f4I")
LONGEST_RUN = 255
LONGEST_SIDE = 4000
SHORTEST_SIDE = 12
SMALLEST_SCALE = 1 / 16
# Room around the ink, in canvas pixels, for the soft edge that filtering gives it.
INK_MARGIN = 2
# Shapes that meet edge to edge leave faint seams, which must not cost a background its fast path.
NEARLY_OPAQUE = 190


def bake(picture):
    left, top, width, height = picture.view_box
    if width <= 0 or height <= 0:
        raise ValueError("the viewBox is empty")
    borders = [float(number) for number in picture.attributes.get("data-slice", "0 0 0 0").split()]
    if len(borders) != 4:
        raise ValueError("data-slice needs four numbers")
    scales = _scales(float(picture.attributes.get("data-scale", 1)), max(width, height))
    sizes = [(max(1, round(width * scale)), max(1, round(height * scale))) for scale in scales]

    image = Image.open(io.BytesIO(picture.render(*sizes[0]))).convert("RGBA")
    is_opaque = _is_opaque(image)
    if is_opaque:
        image.putalpha(255)
    ink = _ink(image, width, height)
    image = image.convert("RGBa")

    def rectangle(x0, y0, x1, y1):
        """From fractions of the image to canvas pixels about the pivot, y up."""
        edges = left + x0 * width, -(top + y1 * height), left + x1 * width, -(top + y0 * height)
        return [round(edge, 3) for edge in edges]

    levels = []
    for size in sizes:
        image = _shrink(image, size)
        pixels, covered = _trim(image, ink)
        levels.append((pixels, rectangle(*covered)))
    entry = {"bounds": rectangle(0, 0, 1, 1), "ink": rectangle(*ink), "scales": scales}
    if any(borders):
        entry["slice"] = borders
    if is_opaque:
        entry["opaque"] = True
    return entry, _pack(levels)


def _scales(largest, side):
    """The largest magnification, then the powers of two below it."""
    scales = [min(largest, LONGEST_SIDE / side)]
    scale = 2.0 ** math.ceil(math.log2(scales[0]) - 1)
    while scale >= SMALLEST_SCALE and side * scale >= SHORTEST_SIDE:
        scales.append(scale)
        scale /= 2
    return scales


def _is_opaque(image):
    alpha = np.asarray(image.getchannel("A"))
    return alpha.min() >= NEARLY_OPAQUE and alpha.mean() > 254.5


def _ink(image, width, height):
    """The drawn part as fractions of the image: left, top, right, bottom."""
    x0, y0, x1, y1 = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    across, down = INK_MARGIN / width, INK_MARGIN / height
    return (max(0, x0 / image.width - across), max(0, y0 / image.height - down),
            min(1, x1 / image.width + across), min(1, y1 / image.height + down))


def _shrink(image, size):
    if image.size == (2 * size[0], 2 * size[1]):
        return image.reduce(2)
    return image.resize(size, Image.Resampling.HAMMING)


def _trim(image, ink):
    """The pixels around the ink, and the fractions they cover. A copy of the edge frames them, for the atlas."""
    width, height = image.size
    x0, y0 = max(0, math.floor(ink[0] * width) - 1), max(0, math.floor(ink[1] * height) - 1)
    x1, y1 = min(width, math.ceil(ink[2] * width) + 1), min(height, math.ceil(ink[3] * height) + 1)
    pixels = np.frombuffer(image.tobytes(), "<u4").reshape(height, width)[y0:y1, x0:x1]
    return np.pad(pixels, 1, mode="edge"), (x0 / width, y0 / height, x1 / width, y1 / height)


def _pack(levels):
    headers, bodies = [], []
    offset = 4 + HEADER.size * len(levels)
    for pixels, covered in levels:
        flat = pixels.ravel()
        is_start = np.concatenate(([True], flat[1:] != flat[:-1]))
        is_start[::LONGEST_RUN] = True
        starts = np.flatnonzero(is_start)
        lengths = np.diff(starts, append=flat.size).astype(np.uint8)
        headers.append(HEADER.pack(*covered, pixels.shape[1], pixels.shape[0], offset, starts.size))
        bodies.append(flat[starts].tobytes() + lengths.tobytes())
        offset += len(bodies[-1])
    return b"".join([struct.pack("<I", len(levels)), *headers, *bodies])
