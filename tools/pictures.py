#!/usr/bin/env python3
"""The program's pictures in the formats each platform loads, written by the build itself.

    pictures.py png SOURCE OUT       SOURCE as a PNG of 8-bit RGBA pixels and nothing else
    pictures.py bmp SOURCE OUT       SOURCE as a 24-bit bitmap, its transparent pixels magenta
    pictures.py ico OUT SOURCE...    an icon file of the pictures SOURCE, in their order

A SOURCE is one of the project's XPM pictures or a PNG that rsvg-convert rendered. In an icon,
an XPM picture is stored in a 16-colour palette with its mask, a rendered one as a 32-bit
picture, and one of 256 px as PNG. Every byte written follows from the pixels it reads, and
nothing else of its sources: no conversion tool's or library's encoder, no time, no version.
"""

import bisect
import re
import struct
import sys
import zlib
from dataclasses import dataclass


@dataclass
class Picture:
    width: int
    height: int
    # (red, green, blue, alpha) of every pixel, row by row from the top.
    pixels: list
    # The opaque colours an XPM picture names, in its order; None for a rendered one.
    palette: list = None


transparent = (0, 0, 0, 0)
magenta = (255, 0, 255)


# The picture of an XPM file: one character or more per pixel, colours as "c #RRGGBB" or
# "c None".
def readXpm(text):
    rows = re.findall(r'"([^"]*)"', text)
    if not rows:
        raise ValueError("no XPM values")
    width, height, count, perPixel = (int(field) for field in rows[0].split()[:4])
    colours = {}
    palette = []
    for line in rows[1 : 1 + count]:
        key, value = line[:perPixel], line[perPixel:].split()
        if len(value) != 2 or value[0] != "c" or not re.fullmatch(r"#[0-9A-Fa-f]{6}|None",
                                                                  value[1]):
            raise ValueError(f"XPM colour {line!r}: only 'c #RRGGBB' or 'c None'")
        if value[1] == "None":
            colours[key] = transparent
        else:
            colour = tuple(bytes.fromhex(value[1][1:]))
            colours[key] = colour + (255,)
            palette.append(colour)
    lines = rows[1 + count : 1 + count + height]
    if len(lines) != height or any(len(line) != width * perPixel for line in lines):
        raise ValueError(f"XPM pixels are not {height} rows of {width}")
    pixels = [colours[line[i : i + perPixel]] for line in lines
              for i in range(0, len(line), perPixel)]
    return Picture(width, height, pixels, palette)


# The picture of a PNG of 8-bit RGBA pixels, not interlaced, as rsvg-convert writes them.
def readPng(data):
    chunks = {}
    at = 8
    while at < len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        kind = data[at + 4 : at + 8]
        chunks[kind] = chunks.get(kind, b"") + data[at + 8 : at + 8 + length]
        at += 12 + length
    width, height, depth, colourType, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    if (depth, colourType, interlace) != (8, 6, 0):
        raise ValueError("only PNGs of 8-bit RGBA, not interlaced, are read")
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = 4 * width
    previous = bytearray(stride)
    pixels = []
    for y in range(height):
        start = y * (stride + 1)
        row = unfilter(raw[start], bytearray(raw[start + 1 : start + 1 + stride]), previous)
        pixels += [tuple(row[x : x + 4]) for x in range(0, stride, 4)]
        previous = row
    return Picture(width, height, pixels)


# A PNG row with its filter undone; `previous` is the row above, undone already.
def unfilter(kind, row, previous):
    if kind > 4:
        raise ValueError(f"unknown PNG filter {kind}")
    for i in range(len(row) if kind else 0):
        left = row[i - 4] if i >= 4 else 0
        up = previous[i]
        corner = previous[i - 4] if i >= 4 else 0
        if kind == 1:
            row[i] = (row[i] + left) & 255
        elif kind == 2:
            row[i] = (row[i] + up) & 255
        elif kind == 3:
            row[i] = (row[i] + (left + up) // 2) & 255
        elif kind == 4:
            estimate = left + up - corner
            nearest = min((abs(estimate - left), 0, left), (abs(estimate - up), 1, up),
                          (abs(estimate - corner), 2, corner))[2]
            row[i] = (row[i] + nearest) & 255
    return row


def readPicture(path):
    with open(path, "rb") as file:
        data = file.read()
    if data.startswith(b"\x89PNG\r\n\x1a\n"):
        return readPng(data)
    return readXpm(data.decode("ascii"))


# (first value, extra bits) of deflate's length codes from 257 and distance codes from 0.
def codeRanges(first, extras):
    ranges = []
    for extra in extras:
        ranges.append((first, extra))
        first += 1 << extra
    return ranges


lengthCodes = codeRanges(3, [0] * 8 + [e for e in range(1, 6) for _ in range(4)]) + [(258, 0)]
distanceCodes = codeRanges(1, [0, 0] + [e for e in range(14) for _ in range(2)])


class BitWriter:
    def __init__(self):
        self.bytes = bytearray()
        self.value = 0
        self.count = 0

    # `count` bits of `value`, lowest first.
    def bits(self, value, count):
        self.value |= value << self.count
        self.count += count
        while self.count >= 8:
            self.bytes.append(self.value & 255)
            self.value >>= 8
            self.count -= 8

    # A Huffman code, highest bit first.
    def code(self, value, count):
        self.bits(int(f"{value:0{count}b}"[::-1], 2), count)

    # The deflate symbol of the fixed codes: literal bytes, the end (256), lengths (257 on).
    def symbol(self, symbol):
        if symbol < 144:
            self.code(0x30 + symbol, 8)
        elif symbol < 256:
            self.code(0x190 + symbol - 144, 9)
        elif symbol < 280:
            self.code(symbol - 256, 7)
        else:
            self.code(0xC0 + symbol - 280, 8)

    def finish(self):
        if self.count:
            self.bits(0, 8 - self.count)
        return bytes(self.bytes)


# `data` as a zlib stream: one block of deflate's fixed codes, each match the nearest earlier
# occurrence of its first three bytes taken as far as it goes. Plain, and the same bytes from
# every machine, where a compression library's output is its version's.
def compress(data):
    out = BitWriter()
    out.bits(0b011, 3)  # the last block, fixed codes
    seen = {}
    at = 0
    while at < len(data):
        key = data[at : at + 3]
        earlier = seen.get(key)
        seen[key] = at
        length = 0
        if earlier is not None and at - earlier <= 32768:
            limit = min(258, len(data) - at)
            while length < limit and data[earlier + length] == data[at + length]:
                length += 1
        if length < 3:
            out.symbol(data[at])
            at += 1
            continue
        code = bisect.bisect_right(lengthCodes, (length, 99)) - 1
        out.symbol(257 + code)
        out.bits(length - lengthCodes[code][0], lengthCodes[code][1])
        distance = at - earlier
        code = bisect.bisect_right(distanceCodes, (distance, 99)) - 1
        out.code(code, 5)
        out.bits(distance - distanceCodes[code][0], distanceCodes[code][1])
        at += length
    out.symbol(256)
    return b"\x78\x01" + out.finish() + struct.pack(">I", zlib.adler32(data))


# The picture's rows of pixels, from the top.
def rows(picture):
    return [picture.pixels[y * picture.width : (y + 1) * picture.width]
            for y in range(picture.height)]


def pngChunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(picture):
    data = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel)
                    for row in rows(picture))
    header = struct.pack(">IIBBBBB", picture.width, picture.height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + pngChunk(b"IHDR", header) + pngChunk(b"IDAT", compress(data)) +
            pngChunk(b"IEND", b""))


# The rows of a bitmap, from the bottom up, each the bytes `encode` gives of its pixels,
# padded to four bytes.
def bitmapRows(picture, encode, bitsPerPixel):
    stride = (picture.width * bitsPerPixel + 31) // 32 * 4
    return b"".join(encode(row).ljust(stride, b"\0") for row in reversed(rows(picture)))


def bitmapHeader(width, height, bitsPerPixel, imageSize, colours=0):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bitsPerPixel, 0, imageSize, 0, 0,
                       colours, 0)


def opaque(pixel):
    return pixel[3] >= 128


def bmp(picture):
    def colours(pixels):
        return b"".join(bytes((p if opaque(p) else magenta)[2::-1]) for p in pixels)

    pixels = bitmapRows(picture, colours, 24)
    header = bitmapHeader(picture.width, picture.height, 24, len(pixels))
    return (b"BM" + struct.pack("<IHHI", 14 + len(header) + len(pixels), 0, 0, 14 + len(header)) +
            header + pixels)


# An icon's picture: a bitmap of twice the height, its colours over its mask, 1 where the
# picture is transparent.
def iconBitmap(picture):
    def maskBits(pixels):
        bits = "".join("0" if opaque(p) else "1" for p in pixels)
        bits += "0" * (-len(bits) % 8)
        return bytes(int(bits[i : i + 8], 2) for i in range(0, len(bits), 8))

    mask = bitmapRows(picture, maskBits, 1)
    if picture.palette is None:
        colours = bitmapRows(picture, lambda pixels: bytes(
            channel for p in pixels for channel in (p[2], p[1], p[0], p[3])), 32)
        header = bitmapHeader(picture.width, 2 * picture.height, 32, len(colours) + len(mask))
        return header + colours + mask, 32, 0
    # Transparent pixels are black under the mask, so that they leave the screen as it is.
    palette = list(picture.palette)
    if (0, 0, 0) not in palette:
        palette.append((0, 0, 0))
    if len(palette) > 16:
        raise ValueError(f"{len(palette)} colours, where an icon's palette holds 16")
    palette += [(0, 0, 0)] * (16 - len(palette))
    index = {colour + (255,): i for i, colour in reversed(list(enumerate(palette)))}
    index[transparent] = palette.index((0, 0, 0))

    def nibbles(pixels):
        values = [index[p] for p in pixels] + [0] * (len(pixels) % 2)
        return bytes(values[i] << 4 | values[i + 1] for i in range(0, len(values), 2))

    colours = bitmapRows(picture, nibbles, 4)
    header = bitmapHeader(picture.width, 2 * picture.height, 4, len(colours) + len(mask), 16)
    table = b"".join(bytes((blue, green, red, 0)) for red, green, blue in palette)
    return header + table + colours + mask, 4, 16


def ico(pictures):
    stored = []
    for picture in pictures:
        if picture.width >= 256:
            stored.append((png(picture), 32, 0))
        else:
            stored.append(iconBitmap(picture))
    directory = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(directory) + 16 * len(pictures)
    for picture, (data, bitsPerPixel, colours) in zip(pictures, stored):
        directory += struct.pack("<BBBBHHII", picture.width % 256, picture.height % 256, colours,
                                 0, 1, bitsPerPixel, len(data), offset)
        offset += len(data)
    return directory + b"".join(data for data, _, _ in stored)


def main(arguments):
    if len(arguments) == 3 and arguments[0] in ("png", "bmp"):
        made = (png if arguments[0] == "png" else bmp)(readPicture(arguments[1]))
        out = arguments[2]
    elif len(arguments) >= 3 and arguments[0] == "ico":
        made = ico([readPicture(path) for path in arguments[2:]])
        out = arguments[1]
    else:
        sys.exit(__doc__)
    with open(out, "wb") as file:
        file.write(made)


if __name__ == "__main__":
    main(sys.argv[1:])
