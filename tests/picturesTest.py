#!/usr/bin/env python3
"""The pictures tool (tools/pictures.py): what it reads of XPM and PNG, and the PNG, bitmap and
icon files it writes, read back as a platform reads them."""

import pathlib
import random
import struct
import sys
import unittest
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tools"))
import pictures  # noqa: E402

none = (0, 0, 0, 0)
red = (255, 0, 0, 255)
sea = (0, 255, 128, 255)

# Two characters a pixel, a transparent one among them: 3 x 2 pixels.
fixture = """/* XPM */
static const char* fixture[] = {
"3 2 3 2",
".. c None",
"r. c #FF0000",
"gb c #00ff80",
"..r.gb",
"gbgb..",
};
"""
fixturePixels = [none, red, sea, sea, sea, none]


def xpm(colours, rows):
    lines = [f"{len(rows[0])} {len(rows)} {len(colours)} 1"] + colours + rows
    return "/* XPM */\nstatic const char* x[] = {\n" + ",\n".join(f'"{l}"' for l in lines) + "};\n"


def chunks(png):
    found = []
    at = 8
    while at < len(png):
        (length,) = struct.unpack(">I", png[at : at + 4])
        kind, data = png[at + 4 : at + 8], png[at + 8 : at + 8 + length]
        (crc,) = struct.unpack(">I", png[at + 8 + length : at + 12 + length])
        assert crc == zlib.crc32(kind + data), kind
        found.append((kind, data))
        at += 12 + length
    return found


def pngWith(width, height, rows, extra=()):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    stream = zlib.compress(rows)
    half = len(stream) // 2
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            b"".join(chunk(kind, data) for kind, data in extra) +
            chunk(b"IDAT", stream[:half]) + chunk(b"IDAT", stream[half:]) + chunk(b"IEND", b""))


# A row of RGBA bytes filtered with PNG filter `kind`, as an encoder does it.
def filtered(kind, row, above):
    out = bytearray()
    for i, value in enumerate(row):
        left = row[i - 4] if i >= 4 else 0
        up = above[i]
        corner = above[i - 4] if i >= 4 else 0
        if kind == 0:
            predicted = 0
        elif kind == 1:
            predicted = left
        elif kind == 2:
            predicted = up
        elif kind == 3:
            predicted = (left + up) // 2
        else:
            estimate = left + up - corner
            a, b, c = abs(estimate - left), abs(estimate - up), abs(estimate - corner)
            predicted = left if a <= b and a <= c else up if b <= c else corner
        out.append((value - predicted) & 255)
    return bytes([kind]) + bytes(out)


# An icon's bitmap picture as a platform reads it: its header's fields, and each pixel's
# colour (with its alpha in 32 bits) and mask bit.
def shown(data):
    header = struct.unpack("<IiiHHIIiiII", data[:40])
    width, height, bits = header[1], header[2] // 2, header[4]
    at = 40
    palette = []
    if bits == 4:
        palette = [tuple(data[at + 4 * i : at + 4 * i + 3][::-1]) for i in range(16)]
        at += 64
    stride = (width * bits + 31) // 32 * 4
    maskStride = (width + 31) // 32 * 4
    colours, mask = data[at : at + stride * height], data[at + stride * height :]
    assert len(mask) == maskStride * height
    pixels = []
    for y in reversed(range(height)):
        for x in range(width):
            masked = mask[y * maskStride + x // 8] >> (7 - x % 8) & 1
            row = colours[y * stride :]
            if bits == 4:
                colour = palette[row[x // 2] >> (4 if x % 2 == 0 else 0) & 15]
            else:
                colour = tuple(row[4 * x : 4 * x + 3][::-1]) + (row[4 * x + 3],)
            pixels.append((colour, masked))
    return header, pixels


class ReadingTest(unittest.TestCase):
    def testXpmPixels(self):
        picture = pictures.readXpm(fixture)
        self.assertEqual((picture.width, picture.height), (3, 2))
        self.assertEqual(picture.pixels, fixturePixels)
        self.assertEqual(picture.palette, [(255, 0, 0), (0, 255, 128)])

    def testXpmsItRefuses(self):
        for name, text in [
            ("a named colour", xpm([". c None", "k c black"], ["k."])),
            ("a short row", xpm([". c None", "k c #000000"], ["k.", "k"])),
            ("a missing row", fixture.replace('"gbgb..",\n', "")),
            ("a pixel of no colour", xpm([". c None"], [".x"])),
            ("not a picture", "hello"),
        ]:
            with self.subTest(name), self.assertRaises((ValueError, KeyError)):
                pictures.readXpm(text)

    # Every filter, the IDAT split, chunks around it: the pixels come back as they were. Few
    # shades, so that the filters' predictions tie.
    def testPngWithEveryFilter(self):
        shades = random.Random(31)
        width, height = 12, 5
        pixels = [tuple(shades.randrange(0, 256, 85) for _ in range(4))
                  for _ in range(width * height)]
        rows = b""
        above = bytes(4 * width)
        for y in range(height):
            row = bytes(c for p in pixels[y * width : (y + 1) * width] for c in p)
            rows += filtered(y, row, above)
            above = row
        picture = pictures.readPng(pngWith(width, height, rows, [(b"tEXt", b"Software\0x")]))
        self.assertEqual((picture.width, picture.height), (width, height))
        self.assertEqual(picture.pixels, pixels)

    def testPngsItRefuses(self):
        rgba = pngWith(1, 1, b"\0\0\0\0\0")
        for name, fields in [("RGB", b"\x08\x02\0\0\0"), ("16 bits", b"\x10\x06\0\0\0"),
                             ("interlaced", b"\x08\x06\0\0\1")]:
            with self.subTest(name), self.assertRaises(ValueError):
                pictures.readPng(rgba.replace(b"\x08\x06\0\0\0", fields))


class WritingTest(unittest.TestCase):
    # Nothing but the pixels: no chunk of the source (a renderer's background, text) and
    # no time.
    def testPngHoldsThePixelsAlone(self):
        source = pngWith(3, 2, b"".join(b"\0" + bytes(c for p in fixturePixels[y * 3 : y * 3 + 3]
                                                      for c in p) for y in range(2)),
                         [(b"bKGD", b"\0\xff\0\xff\0\xff"), (b"tIME", b"\x07\xea\1\2\3\4\5")])
        written = pictures.png(pictures.readPng(source))
        self.assertEqual(written[:8], b"\x89PNG\r\n\x1a\n")
        found = chunks(written)
        self.assertEqual([kind for kind, _ in found], [b"IHDR", b"IDAT", b"IEND"])
        self.assertEqual(found[0][1], struct.pack(">IIBBBBB", 3, 2, 8, 6, 0, 0, 0))
        self.assertEqual(zlib.decompress(found[1][1]),
                         b"\0" + bytes(none + red + sea) + b"\0" + bytes(sea + sea + none))

    # The same bytes on every machine: a literal, a match of the longest length, the end.
    def testCompressedBytes(self):
        self.assertEqual(pictures.compress(bytes(259)).hex(), "7801" "63180500" "01030001")

    # What zlib makes of the tool's own compression: the same bytes, for runs longer than a
    # match, repeats at the farthest distance a match reaches and one byte beyond it.
    def testCompressedDataInflates(self):
        noise = random.Random(7)
        far = bytes(noise.randrange(256) for _ in range(32768))
        beyond = bytes(noise.randrange(256) for _ in range(32769))
        for name, data in [
            ("nothing", b""),
            ("one byte", b"a"),
            ("a long run", bytes(70000)),
            ("pixels repeating", bytes(range(256)) * 300),
            ("a repeat 32768 back", far + far[:300]),
            ("a repeat 32769 back", beyond + beyond[:300]),
            ("every length", b"".join(b"x" * n + b"y" for n in range(300))),
        ]:
            with self.subTest(name):
                self.assertEqual(zlib.decompress(pictures.compress(data)), data)

    # Bottom-up rows of blue, green, red, each padded to four bytes; transparent is magenta.
    def testBitmap(self):
        written = pictures.bmp(pictures.readXpm(fixture))
        self.assertEqual(written[:14], b"BM" + struct.pack("<IHHI", 78, 0, 0, 54))
        self.assertEqual(struct.unpack("<IiiHHIIiiII", written[14:54]),
                         (40, 3, 2, 1, 24, 0, 24, 0, 0, 0, 0))
        self.assertEqual(written[54:].hex(" ", 3),
                         "80ff00 80ff00 ff00ff 000000 ff00ff 0000ff 80ff00 000000")

    # The directory, and each picture as a platform shows it: the XPM one in its palette, the
    # rendered ones in 32 bits, their mask where they are transparent, 256 px as PNG.
    def testIcon(self):
        rendered = pictures.Picture(2, 2, [(1, 2, 3, 255), (4, 5, 6, 127), none, (7, 8, 9, 128)])
        large = pictures.Picture(256, 256, [(x, y, 9, 255) for y in range(256) for x in range(256)])
        icon = pictures.ico([pictures.readXpm(fixture), rendered, large])
        self.assertEqual(struct.unpack("<HHH", icon[:6]), (0, 1, 3))
        entries = [struct.unpack("<BBBBHHII", icon[6 + 16 * i : 22 + 16 * i]) for i in range(3)]
        self.assertEqual([entry[:6] for entry in entries],
                         [(3, 2, 16, 0, 1, 4), (2, 2, 0, 0, 1, 32), (0, 0, 0, 0, 1, 32)])
        self.assertEqual([entry[7] for entry in entries],
                         [54, 54 + entries[0][6], 54 + entries[0][6] + entries[1][6]])
        self.assertEqual(entries[2][7] + entries[2][6], len(icon))
        data = [icon[offset : offset + size] for *_, size, offset in entries]

        # Masked pixels black: drawn over the screen, they leave it as it is.
        header, pixels = shown(data[0])
        self.assertEqual(header[1:5] + header[9:10], (3, 4, 1, 4, 16))
        self.assertEqual(pixels, [((0, 0, 0), 1), (red[:3], 0), (sea[:3], 0), (sea[:3], 0),
                                  (sea[:3], 0), ((0, 0, 0), 1)])

        header, pixels = shown(data[1])
        self.assertEqual(header[1:5], (2, 4, 1, 32))
        self.assertEqual(pixels, [((1, 2, 3, 255), 0), ((4, 5, 6, 127), 1), (none, 1),
                                  ((7, 8, 9, 128), 0)])

        self.assertEqual(pictures.readPng(data[2]).pixels, large.pixels)

    def testAPaletteHoldsSixteenColours(self):
        keys = "0123456789abcdef"
        colours = [f"{key} c #{i + 1:02x}0000" for i, key in enumerate(keys)]
        with self.assertRaises(ValueError):
            pictures.ico([pictures.readXpm(xpm(colours, [keys]))])
        pictures.ico([pictures.readXpm(xpm(colours[:-1], [keys[:-1]]))])


if __name__ == "__main__":
    unittest.main()
