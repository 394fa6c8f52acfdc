#!/usr/bin/env python3
"""Writes the small images the example documents link to: PNG files with a
resolution chunk (pHYs) and an uncompressed TIFF written here, and a JPEG and
a PSD written by ImageMagick's convert at a chosen density, so the host reads
their pixel size and resolution from the files."""
import os
import struct
import subprocess
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(path, width, height, ppi, rgb):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    ppm = round(ppi / 0.0254)
    raw = b"".join(b"\x00" + bytes(rgb) * width for _ in range(height))
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"pHYs", struct.pack(">IIB", ppm, ppm, 1)) + chunk(b"IDAT", zlib.compress(raw))
            + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)


def tiff(path, width, height, ppi):
    pixels = b"\x80" * (width * height)
    entries = [(256, 3, 1, width), (257, 3, 1, height), (258, 3, 1, 8), (259, 3, 1, 1), (262, 3, 1, 1),
               (273, 4, 1, 0), (277, 3, 1, 1), (278, 3, 1, height), (279, 4, 1, len(pixels)),
               (282, 5, 1, 0), (283, 5, 1, 0), (296, 3, 1, 2)]
    ifd_size = 2 + 12 * len(entries) + 4
    rational_at = 8 + ifd_size
    pixels_at = rational_at + 8
    out = b"MM\x00\x2a" + struct.pack(">I", 8) + struct.pack(">H", len(entries))
    for tag, kind, count, value in entries:
        if tag == 273:
            value = pixels_at
        if tag in (282, 283):
            value = rational_at
        if kind == 3:
            out += struct.pack(">HHIHH", tag, kind, count, value, 0)
        else:
            out += struct.pack(">HHII", tag, kind, count, value)
    out += struct.pack(">I", 0) + struct.pack(">II", ppi, 1) + pixels
    with open(path, "wb") as f:
        f.write(out)


def convert(path, width, height, ppi, picture):
    subprocess.run(["convert", "-size", f"{width}x{height}", *picture, "-units", "PixelsPerInch",
                    "-density", str(ppi), path], check=True)


if __name__ == "__main__":
    images = os.path.join(HERE, "catalogue", "images")
    os.makedirs(images, exist_ok=True)
    png(os.path.join(images, "chair.png"), 60, 40, 300, (200, 80, 40))
    png(os.path.join(images, "lamp.png"), 30, 50, 150, (240, 220, 60))
    png(os.path.join(images, "logo.png"), 24, 24, 72, (20, 60, 160))
    tiff(os.path.join(images, "table.tif"), 80, 40, 200)
    convert(os.path.join(images, "sofa-123456.jpg"), 400, 250, 240, ["gradient:#2a6f97-#a9d6e5"])
    convert(os.path.join(images, "rug.psd"), 180, 120, 96, ["gradient:#9c6644-#ede0d4", "-rotate", "90"])
