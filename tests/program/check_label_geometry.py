#!/usr/bin/env python3
"""Runs the host program's labelling job on tests/fixtures/geometry (frames
scaled 50 % and 200 %, a turned frame, a group scaled 150 %, an image inline
in text and a grouped image, each given a comment where the user gives one)
and on tests/fixtures/production (facing spreads on two masters, a story
threaded over three frames on two spreads with an image inline in the second
and the third, a master-page image labelled and selected by name, a nested
scaled group, a mirrored and turned frame near the spread's edge, a label
next to a page edge), and holds every label against the picture the host
program draws:

- the label's scale and size lines are the scale and size of the image as
  the SVG draws it (its matrix composed from the page down), and its
  effective resolution is the image file's pixels over that size;
- the label sits below its image's frame, flush left, as the position
  setting asks;
- the report's size, scale, resolution and comment columns say the same;
- every label's barcode decodes from the page rendered at 300 dpi
  (rsvg-convert, then zbarimg) to the digits of its image's file name;
- the picture holds every label whole;
- on the production document, the report has one row for each placed image,
  on the page that shows it, and each frame of the thread draws only the
  lines that fit in it.

usage: check_label_geometry.py TWHOST SOURCE_DIR WORK_DIR
Exits 77 (skipped) when the plug-in in this build has no panel to drive."""
import math
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

from twhost_checks import apply, check, compose, failures, parse_transform

SVG = "{http://www.w3.org/2000/svg}"
DPI = 300
FIXTURES = [
    {"name": "geometry", "spreads": 2,
     "comments": {"120003-grouped.png": "In the group", "120004-inline.png": "In the text"}},
    {"name": "production", "spreads": 3,
     "comments": {"130001-logo.png": "On every left page", "130004-inline-b.png": "In the third frame"},
     # Page, master and file of every row: each placed image once where a page shows it.
     "rows": [("1", "", "130002-cover.png"), ("2", "A-Master", "130001-logo.png"), ("2", "", "130003-inline-a.png"),
              ("2", "", "130005-überblick.png"), ("3", "", "130004-inline-b.png"),
              ("4", "A-Master", "130001-logo.png"), ("4", "", "130006-edge.png"), ("5", "", "130007-mirror.png")],
     "summary": "Labels: 7 created, 0 kept, 0 removed"},
]


def rect_of(g):
    r = g.find(SVG + "rect")
    return tuple(float(r.get(k)) for k in ("x", "y", "width", "height"))


def walk(node, m, frames, labels, texts=None):
    """Collects image frames and labels with the matrix that places them, and
    the text frames with the lines they draw."""
    for child in node:
        here = compose(parse_transform(child.get("transform")), m)
        cls, name = child.get("class"), child.get("data-image")
        if texts is not None and child.tag == SVG + "g" and cls == "frame":
            for text in child.findall(f"./{SVG}g[@class='text']"):
                lines = compose(parse_transform(text.get("transform")), here)
                texts.append({"id": child.get("id"), "matrix": here, "rect": rect_of(child),
                              "baselines": [apply(lines, float(t.get("x")), float(t.get("y")))
                                            for t in text.iter(SVG + "text")]})
        if child.tag == SVG + "g" and name and cls in ("frame", "inline"):
            image = child.find(f"./{SVG}g/{SVG}image")
            if image is not None:
                frames[name] = {"matrix": here, "rect": rect_of(child),
                                "image": compose(parse_transform(image.get("transform")), here),
                                "size": (float(image.get("width")), float(image.get("height")))}
        elif child.tag == SVG + "g" and name and cls == "label":
            lines = ["".join(t.itertext()) for t in child.iter(SVG + "text")]
            barcodes = [g for g in child.iter(SVG + "g") if g.get("class") == "inline"]
            labels[name] = {"matrix": here, "rect": rect_of(child), "lines": lines, "barcodes": len(barcodes)}
        walk(child, here, frames, labels, texts)


def line(lines, prefix):
    found = [l for l in lines if l.startswith(prefix)]
    return found[0] if found else ""


def numbers(text):
    return [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", text)]


def file_facts(path):
    """Pixel width and height, and the resolution in pixels per inch."""
    out = subprocess.run(["identify", "-format", "%w %h %x %U", path], capture_output=True, text=True, check=True).stdout
    w, h, x, unit = out.split()[:4]
    ppi = float(x) * (2.54 if unit == "PixelsPerCentimeter" else 1)
    return int(w), int(h), ppi


def read_report(path):
    with open(path, encoding="utf-8") as f:
        rows = [r.rstrip("\n").split("\t") for r in f if r.strip()]
    head = rows[0]
    return {r[head.index("File name")]: dict(zip(head, r)) for r in rows[1:]}


def check_label(name, frame, label, facts, row, comments):
    lines = label["lines"]
    m = frame["image"]
    sx, sy = math.hypot(m[0], m[1]), math.hypot(m[2], m[3])
    width, height = frame["size"][0] * sx, frame["size"][1] * sy
    print(f"{name}: drawn at {sx:.4f} x {sy:.4f}, {width:.3f} x {height:.3f} pt; label {lines}")
    scale = numbers(line(lines, "Scale: "))
    check(len(scale) == 2 and abs(scale[0] - 100 * sx) < 0.006 and abs(scale[1] - 100 * sy) < 0.006,
          f"{name}: the scale line {line(lines, 'Scale: ')!r} is the drawn scale {100 * sx:.2f}% x {100 * sy:.2f}%")
    size = numbers(line(lines, "Size: "))
    check(len(size) == 2 and abs(size[0] - width) < 0.01 and abs(size[1] - height) < 0.01,
          f"{name}: the size line {line(lines, 'Size: ')!r} is the drawn size {width:.3f} x {height:.3f} pt")
    px, py, ppi = facts
    effective = (round(px * 72 / width), round(py * 72 / height))
    ppi_line = line(lines, "Ppi: ")
    check(numbers(ppi_line) == [effective[0], effective[1], round(ppi), round(ppi)],
          f"{name}: {ppi_line!r} is the file's pixels over the drawn size, {effective} ({round(ppi)})")

    # Below the frame's bottom-left corner, flush left.
    fx, fy, fw, fh = frame["rect"]
    corner = apply(frame["matrix"], fx, fy + fh)
    lx, ly, _, _ = label["rect"]
    at = apply(label["matrix"], lx, ly)
    check(abs(at[0] - corner[0]) < 0.5 and abs(at[1] - corner[1]) < 0.5,
          f"{name}: the label's left-top {at} is at its frame's bottom-left {corner}")

    comment = comments.get(name, "")
    check(line(lines, "Comment: ") == (f"Comment: {comment}" if comment else ""),
          f"{name}: the label's comment line {line(lines, 'Comment: ')!r} (given {comment!r})")
    if not check(row is not None, f"{name}: the report has its row"):
        return
    check(numbers(row["Size x"] + " " + row["Size y"]) == size, f"{name}: the report's size {row['Size x']} {row['Size y']}")
    check(numbers(row["Scale x"] + " " + row["Scale y"]) == scale,
          f"{name}: the report's scale {row['Scale x']} {row['Scale y']}")
    check(numbers(row["Effective ppi x"] + " " + row["Effective ppi y"]) == list(effective),
          f"{name}: the report's effective ppi {row['Effective ppi x']} {row['Effective ppi y']}")
    check(row["Comment"] == comment, f"{name}: the report's comment {row['Comment']!r}")


def inside(m, rect, view):
    """Whether the rectangle under the matrix lies within the view box."""
    x, y, w, h = rect
    corners = [apply(m, x + dx, y + dy) for dx in (0, w) for dy in (0, h)]
    vx, vy, vw, vh = view
    return all(vx - 0.01 <= cx <= vx + vw + 0.01 and vy - 0.01 <= cy <= vy + vh + 0.01 for cx, cy in corners)


def check_held(svg, labels, texts):
    """Every label whole in the picture; every text frame's lines within it."""
    view = tuple(float(v) for v in ET.parse(svg).getroot().get("viewBox").split())
    for name, label in labels.items():
        check(inside(label["matrix"], label["rect"], view), f"{svg}: the picture holds the label of {name} ({view})")
    for t in texts:
        x, y, w, h = t["rect"]
        inv = invert(t["matrix"])
        for bx, by in t["baselines"]:
            lx, ly = apply(inv, bx, by)
            check(y <= ly <= y + h, f"{svg}: {t['id']} draws a line (baseline {ly:.1f}) within its frame ({y}, {y + h})")


def invert(m):
    a, b, c, d, e, f = m
    det = a * d - b * c
    return (d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det)


def check_barcodes(svg, labels):
    png = svg[:-4] + "-300dpi.png"
    r = subprocess.run(["rsvg-convert", "--dpi-x", str(DPI), "--dpi-y", str(DPI), "-b", "white", svg, "-o", png],
                       capture_output=True, text=True)
    if not check(r.returncode == 0, f"{svg}: rsvg-convert renders it ({r.stderr.strip()})"):
        return
    r = subprocess.run(["zbarimg", "-q", "--raw", "-Si25.enable", png], capture_output=True, text=True)
    decoded = r.stdout.split()
    drawn = sum(l["barcodes"] for l in labels.values())
    check(len(decoded) == drawn, f"{svg}: {drawn} barcodes drawn, {len(decoded)} decoded ({decoded})")
    for name, label in labels.items():
        digits = name.split("-")[0]
        check(label["barcodes"] == 1, f"{svg}: the label of {name} carries its barcode")
        check(any(d.startswith(digits) for d in decoded), f"{svg}: the barcode of {name} decodes to {digits} ({decoded})")


def run_fixture(twhost, source, work, fixture):
    name = fixture["name"]
    folder = os.path.join(source, "tests", "fixtures", name)
    out = os.path.join(work, name)
    report = os.path.join(out, "report.txt")
    r = subprocess.run([twhost, "label", os.path.join(folder, name + ".json"), "--actions",
                        os.path.join(folder, "actions.json"), "--out", out, "--report", report, "--progress", "never"],
                       capture_output=True, text=True)
    if r.returncode != 0 and "not in this build" in r.stderr:
        print("skipped:", r.stderr.strip())
        return 77
    print(r.stdout)
    if not check(r.returncode == 0, f"{name}: the job succeeds ({r.stderr.strip()})"):
        return 1
    images = sorted(os.listdir(os.path.join(folder, "images")))
    counted = re.search(r"(\d+) linked image\(s\), (\d+) labelled", r.stdout)
    check(counted is not None and counted.groups() == (str(len(images)),) * 2,
          f"{name}: the summary counts every image, the inline one too ({r.stdout.splitlines()[0]})")
    if "summary" in fixture:
        check(fixture["summary"] in r.stdout, f"{name}: {fixture['summary']!r} in the summary")

    rows = read_report(report)
    if "rows" in fixture:
        with open(report, encoding="utf-8") as f:
            table = [line.rstrip("\n").split("\t") for line in f if line.strip()]
        written = [tuple(row[:3]) for row in table[1:]]
        check(written == fixture["rows"], f"{name}: one row for each placed image, on its page ({written})")
        check(f"({len(written)} row(s): " in r.stdout, f"{name}: the summary counts the rows written ({r.stdout})")
    frames, labels = {}, {}
    for n in range(1, fixture["spreads"] + 1):
        svg = os.path.join(out, f"{name}-spread-{n}.svg")
        spread_frames, spread_labels, texts = {}, {}, []
        walk(ET.parse(svg).getroot(), (1, 0, 0, 1, 0, 0), spread_frames, spread_labels, texts)
        check_barcodes(svg, spread_labels)
        check_held(svg, spread_labels, texts)
        frames.update(spread_frames)
        labels.update(spread_labels)
    for image in images:
        if not check(image in frames and image in labels, f"{image}: the picture draws its frame and its label"):
            continue
        check_label(image, frames[image], labels[image], file_facts(os.path.join(folder, "images", image)),
                    rows.get(image), fixture["comments"])
    return 0


def main():
    twhost, source, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    for fixture in FIXTURES:
        status = run_fixture(twhost, source, work, fixture)
        if status:
            return status
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
