#!/usr/bin/env python3
"""Runs the host program's labelling job on the bundled sample the way
scripts/run.sh does, and checks what it leaves: the labelled document (which
reopens), the report, and one SVG picture per spread that rsvg-convert
renders, with each label's fill at the label's place and every inline
Interleaved 2 of 5 barcode decoding with zbarimg to the digits of its image's
file name. Bad input (an actions file with an error, an action that cannot be
carried out, an output folder that cannot be written) gives one message and
writes nothing.

usage: check_label_job.py TWHOST SOURCE_DIR WORK_DIR
Exits 77 (skipped) when the plug-in in this build has no panel to drive."""
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

from twhost_checks import apply, check, failures, parse_transform

ZOOM = 4  # rendering zoom: about 5 pixels a point keeps narrow bars apart
SVG = "{http://www.w3.org/2000/svg}"


TEMP = {}  # the program's own temporary folders go into the work folder


def run(twhost, args):
    return subprocess.run([twhost] + args, capture_output=True, text=True, env=TEMP or None)


def job(twhost, source, out, actions, extra=()):
    doc = os.path.join(source, "examples", "catalogue", "catalogue.json")
    return run(twhost, ["label", doc, "--actions", actions, "--out", out,
                        "--report", os.path.join(out, "catalogue-report.txt"), "--progress", "never", *extra])


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = data.split(maxsplit=4)
    assert parts[0] == b"P6", "expected a binary PPM"
    width, height = int(parts[1]), int(parts[2])
    return width, height, parts[4][-width * height * 3:]


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def check_picture(svg, linked_digits):
    png, ppm = svg[:-4] + ".png", svg[:-4] + ".ppm"
    r = subprocess.run(["rsvg-convert", "-z", str(ZOOM), "-b", "white", svg, "-o", png], capture_output=True, text=True)
    check(r.returncode == 0 and not r.stderr.strip(), f"{svg}: rsvg-convert renders it ({r.stderr.strip()})")
    if r.returncode != 0:
        return
    subprocess.run(["convert", png, "-depth", "8", ppm], check=True)
    width, height, pixels = read_ppm(ppm)
    root = ET.parse(svg).getroot()
    view = [float(v) for v in root.get("viewBox").split()]
    scale = width / view[2]  # pixels a point, as rsvg-convert sized the page
    labels = [g for g in root.iter(SVG + "g") if g.get("class") == "label"]
    for g in labels:
        m = parse_transform(g.get("transform"))
        box = g.find(SVG + "rect")
        x, y, w, h = (float(box.get(k)) for k in ("x", "y", "width", "height"))
        fill = hex_rgb(g.get("data-fill"))
        # Along the label's bottom edge, inside its stroke and below its last line.
        hits = 0
        samples = [(x + w * f, y + h - 1.0) for f in (0.2, 0.4, 0.6, 0.8)]
        for sx, sy in samples:
            px, py = apply(m, sx, sy)
            ix, iy = int((px - view[0]) * scale), int((py - view[1]) * scale)
            if 0 <= ix < width and 0 <= iy < height:
                o = (iy * width + ix) * 3
                if all(abs(pixels[o + i] - fill[i]) <= 8 for i in range(3)):
                    hits += 1
        check(hits >= 3, f"{svg}: label {g.get('id')} shows its fill {g.get('data-fill')} at its place ({hits} of 4)")
    barcodes = [g for lab in labels for g in lab.iter(SVG + "g") if g.get("class") == "inline"]
    if barcodes:
        r = subprocess.run(["zbarimg", "-q", "--raw", "-Si25.enable", png], capture_output=True, text=True)
        decoded = r.stdout.split()
        check(len(decoded) >= len(barcodes), f"{svg}: every inline barcode decodes ({decoded}, {len(barcodes)} drawn)")
        for d in decoded:
            check(any(d.startswith(digits) for digits in linked_digits), f"{svg}: barcode {d} holds an image's digits")
    return len(labels), len(barcodes)


def nothing_written(folder):
    return not os.path.exists(folder) or not os.listdir(folder)


def main():
    twhost, source, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "tmp"))
    TEMP.update(os.environ, TMPDIR=os.path.join(work, "tmp"))
    actions = os.path.join(source, "examples", "catalogue", "actions.json")
    out = os.path.join(work, "out")
    r = job(twhost, source, out, actions)
    if r.returncode != 0 and "not in this build" in r.stderr:
        print("skipped:", r.stderr.strip())
        return 77
    check(r.returncode == 0, f"the job succeeds ({r.stderr.strip()})")
    check(r.stderr == "", f"no progress when asked for none ({r.stderr!r})")
    print(r.stdout)
    saved = os.path.join(out, "catalogue.twdoc")
    report = os.path.join(out, "catalogue-report.txt")
    check(os.path.isfile(saved), "the labelled document is written")
    check(os.path.isfile(report) and os.path.getsize(report) > 0, "the report is written")
    check(f"Document: {saved}" in r.stdout and f"Report: {report}" in r.stdout, "the summary says where they are")
    pictures = sorted(p for p in os.listdir(out) if p.endswith(".svg"))
    check(pictures == ["catalogue-spread-1.svg", "catalogue-spread-2.svg"], f"one picture a spread ({pictures})")
    images = os.listdir(os.path.join(source, "examples", "catalogue", "images"))
    digits = [re.sub(r"\D", "", name) for name in images if re.search(r"\d", name)]
    labels = barcodes = 0
    for p in pictures:
        counts = check_picture(os.path.join(out, p), digits)
        if counts:
            labels, barcodes = labels + counts[0], barcodes + counts[1]
    check(labels > 0, "the pictures show labels")
    check(barcodes > 0, "the pictures show an inline barcode")
    # The labelled document reopens with its labels, and labelling it again keeps them.
    again = os.path.join(work, "again")
    r2 = run(twhost, ["label", saved, "--out", again, "--progress", "never", "--no-pictures"])
    check(r2.returncode == 0 and " 0 created" in r2.stdout and " 0 removed" in r2.stdout,
          f"the saved document reopens with the same labels ({r2.stdout.strip()} {r2.stderr.strip()})")

    r3 = run(twhost, ["label", saved, "--out", os.path.join(work, "progress"), "--progress", "always"])
    check("spreads drawn: 2 of 2" in r3.stderr and "images labelled:" in r3.stderr, f"progress lines ({r3.stderr!r})")

    # Bad input: one message with its place, nothing written.
    bad_doc = os.path.join(work, "bad-doc.json")
    with open(bad_doc, "w") as f:
        f.write('{ "name": "Bad", "spreads": [ { "pages": [ {} ], "items": [ { "type": "oval" } ] } ] }')
    r = run(twhost, ["label", bad_doc, "--out", os.path.join(work, "bad-out")])
    lines = r.stderr.strip().splitlines()
    check(r.returncode != 0 and len(lines) == 1 and "/spreads/0/items/0" in lines[0], f"a bad description: {lines}")
    check(nothing_written(os.path.join(work, "bad-out")), "a bad description writes nothing")
    bad = os.path.join(work, "bad.json")
    with open(bad, "w") as f:
        f.write('{ "actions": [ { "select": "chair.png" }, { "move": "chair.png", "by": [1] } ] }')
    r = job(twhost, source, os.path.join(work, "bad-out"), bad)
    lines = r.stderr.strip().splitlines()
    check(r.returncode != 0 and len(lines) == 1 and "at /actions/1/by" in lines[0], f"a bad actions file: {lines}")
    check(nothing_written(os.path.join(work, "bad-out")), "a bad actions file writes nothing")
    with open(bad, "w") as f:
        f.write('{ "actions": [ { "move": "label of chair.png", "by": [0, 5] }, { "delete": "nothing.png" } ] }')
    r = job(twhost, source, os.path.join(work, "bad-out"), bad)
    lines = r.stderr.strip().splitlines()
    check(r.returncode != 0 and len(lines) == 1 and "at /actions/1 (delete)" in lines[0] and "nothing.png" in lines[0],
          f"an item that is not there: {lines}")
    check(nothing_written(os.path.join(work, "bad-out")), "an action that cannot be carried out writes nothing")
    blocker = os.path.join(work, "a-file")
    open(blocker, "w").close()
    r = job(twhost, source, os.path.join(blocker, "out"), actions)
    lines = r.stderr.strip().splitlines()
    check(r.returncode != 0 and len(lines) == 1 and "cannot be written" in lines[0], f"an unwritable folder: {lines}")
    check(os.path.getsize(blocker) == 0, "an unwritable folder leaves nothing")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
