#!/usr/bin/env python3
"""Writes the images the sample catalogue links to, at the sizes a printed
catalogue uses: PNG files written here (with their resolution in a pHYs
chunk), and TIFF, JPEG, PSD and GIF files written by ImageMagick's convert
at a chosen density, so the host reads each file's pixel size and resolution
from the file itself. The rug is too coarse for print (72 ppi at its size on
the page); the GIF has no resolution of its own. Run it again to remake them:
the same pixels every time."""
import os
import struct
import subprocess
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(path, width, height, ppi, paint):
    """paint(x, y) gives the pixel's (r, g, b)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    ppm = round(ppi / 0.0254)
    rows = []
    for y in range(height):
        rows.append(b"\x00" + b"".join(bytes(paint(x, y)) for x in range(width)))
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"pHYs", struct.pack(">IIB", ppm, ppm, 1)) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)


def chair(x, y):
    # A chair in a warm room: a wall and floor, seat, back and legs.
    w, h = 1500, 1000
    if 520 < x < 980 and 520 < y < 580:
        return (120, 72, 40)                      # seat
    if (540 < x < 580 or 920 < x < 960) and 160 < y < 860:
        return (110, 64, 34) if y < 580 or y > 600 else (120, 72, 40)   # back posts and legs
    if 580 <= x <= 920 and 200 < y < 260:
        return (130, 80, 46)                      # back rail
    return (236, 222, 200) if y < h * 0.72 else (196, 170, 140)


def lamp(x, y):
    if 180 < x < 420 and 120 < y < 330 and abs(x - 300) < 60 + (y - 120) * 0.55:
        return (232, 196, 92)                     # shade
    if 292 < x < 308 and 330 <= y < 780:
        return (150, 120, 60)                     # stem
    if 200 < x < 400 and 780 <= y < 820:
        return (150, 120, 60)                     # foot
    return (244, 240, 230)


def logo(x, y):
    if (x - 100) ** 2 + (y - 100) ** 2 < 80 ** 2:
        return (20, 60, 160)
    return (255, 255, 255) if x < 200 or not (60 < y < 140) else (20, 60, 160)


def convert(path, width, height, ppi, picture):
    subprocess.run(["convert", "-size", f"{width}x{height}", *picture, "-units", "PixelsPerInch",
                    "-density", str(ppi), "+set", "date:create", "+set", "date:modify", path], check=True)


if __name__ == "__main__":
    images = os.path.join(HERE, "catalogue", "images")
    os.makedirs(images, exist_ok=True)
    for old in os.listdir(images):
        os.remove(os.path.join(images, old))
    # 5 x 3.33 in at 300 ppi, 1 x 1.5 in at 600 ppi (placed larger), a logo of 2 x 0.67 in at 300 ppi.
    png(os.path.join(images, "chair.png"), 1500, 1000, 300, chair)
    png(os.path.join(images, "lamp.png"), 600, 900, 600, lamp)
    png(os.path.join(images, "logo.png"), 600, 200, 300, logo)
    # 5 x 3.33 in at 240 ppi, LZW.
    convert(os.path.join(images, "table.tif"), 1200, 800, 240,
            ["gradient:#f1e3cf-#c9a27e", "-fill", "#5b3a1e", "-draw", "rectangle 150,300 1050,360",
             "-draw", "rectangle 200,360 240,700", "-draw", "rectangle 960,360 1000,700", "-depth", "8", "-compress", "lzw"])
    # 4 x 2.67 in at 300 ppi.
    convert(os.path.join(images, "sofa-123456.jpg"), 1200, 800, 300,
            ["gradient:#dfe9ef-#9fb8c8", "-fill", "#2a6f97", "-draw", "roundrectangle 170,330 1030,630 40,40",
             "-draw", "roundrectangle 170,230 1030,410 40,40", "-quality", "85"])
    # Too coarse for print: 72 ppi.
    convert(os.path.join(images, "rug.psd"), 360, 150, 72,
            ["gradient:#9c6644-#ede0d4", "-fill", "#6b3e26", "-draw", "rectangle 30,30 330,120", "-depth", "8", "-compress", "RLE"])
    # A GIF keeps no resolution: the host takes 72 ppi.
    subprocess.run(["convert", "-size", "72x72", "xc:#f4efe6", "-fill", "#3a7d44",
                    "-draw", "ellipse 36,44 20,26 0,360", "-draw", "rectangle 29,8 43,20", "+set", "date:create",
                    "+set", "date:modify", os.path.join(images, "vase.gif")], check=True)
