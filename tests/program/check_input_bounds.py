#!/usr/bin/env python3
"""Runs the host program on names and sizes a user can give it, and checks
that each works or is refused with one message, in bounded time and memory:

- output folders named with a "%", a byte that is not UTF-8, blanks and
  brackets draw every EPS graphic of the sample (its inline barcode);
- EPS graphics are drawn in their colours (a red and a blue one);
- a key given twice in an actions file or a description is refused with
  its place, and nothing is written;
- a widget name of a megabyte is refused at once, in a message of one
  short line;
- images the image library cannot read (15000 x 15000 pixels under the
  system's policy, a damaged file, a device) are drawn as crossed boxes
  with a warning that says why, and no fact that was not read is shown:
  an EPS box of 10^9 points is not its size, a device linked is missing;
- a description of 22 million empty pages, inside the byte limit, is
  refused before it costs memory.

usage: check_input_bounds.py TWHOST SOURCE_DIR WORK_DIR
Exits 77 (skipped) when the plug-in in this build has no panel to drive."""
import base64
import os
import re
import shutil
import struct
import subprocess
import sys
import threading
import time
import zlib

from twhost_checks import check, failures

TIMEOUT = 60  # seconds: each run takes a few at most, under sanitizers too


def run(twhost, args, cwd=None):
    """The run's exit code, output, seconds and peak memory in MB (None when it timed out)."""
    start = time.monotonic()
    p = subprocess.Popen([twhost] + args, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    timer = threading.Timer(TIMEOUT, p.kill)
    timer.start()
    out, err = p.stdout.read(), p.stderr.read()
    _, status, usage = os.wait4(p.pid, 0)
    timer.cancel()
    p.returncode = os.waitstatus_to_exitcode(status)
    seconds = time.monotonic() - start
    if seconds >= TIMEOUT:
        return None
    return p.returncode, out.decode(errors="replace"), err.decode(errors="replace"), seconds, usage.ru_maxrss / 1024


def messages(err):
    return [l for l in err.splitlines() if l.startswith("twhost:")]


def refused(r, what, expected):
    """A run that failed with one message holding the expected text."""
    if not check(r is not None, f"{what}: still running after {TIMEOUT} s"):
        return
    code, _, err, _, _ = r
    lines = messages(err)
    check(code == 1, f"{what}: exit {code}, expected 1\n{err}")
    check(len(lines) == 1 and expected in lines[0], f"{what}: not one message with {expected!r}\n{err[:2000]}")


def png_uris(svg_path):
    with open(svg_path, encoding="utf-8") as f:
        return re.findall(r"data:image/png;base64,([A-Za-z0-9+/=]+)", f.read())


def check_folder_names(twhost, source, work):
    """The sample's job in output folders of odd names draws what it draws in a plain one."""
    sample = os.path.join(work, "sample")
    shutil.copytree(os.path.join(source, "examples", "catalogue"), sample)
    def job(out):
        return run(twhost, ["label", "catalogue.json", "--actions", "actions.json", "--out", out,
                            "--progress", "never"], cwd=sample)
    r = job("plain")
    if r and r[0] != 0 and "not in this build" in r[2]:
        return False
    if not check(r is not None and r[0] == 0, f"the sample's job succeeds ({r and r[2]})"):
        return True
    drawn = len(png_uris(os.path.join(sample, "plain", "catalogue-spread-2.svg")))
    check(drawn > 0, "the sample's spread 2 embeds its images")
    for name in ["out%d", "out%%", "out%s%n", os.fsdecode(b"out\xff"), "out (copy) \\"]:
        r = job(name)
        if not check(r is not None and r[0] == 0, f"--out {name!r}: the job succeeds ({r and r[2]})"):
            continue
        check("not drawn" not in r[2], f"--out {name!r}: every graphic is drawn ({r[2].strip()})")
        svg = os.path.join(sample, name, "catalogue-spread-2.svg")
        check(len(png_uris(svg)) == drawn, f"--out {name!r}: spread 2 embeds {drawn} images, the barcode among them")
    return True


def pixel(png_path, x, y):
    """The colour space of the PNG and the colour of one pixel, as (r, g, b)."""
    space = subprocess.run(["identify", "-format", "%[colorspace]", png_path], capture_output=True, text=True).stdout
    txt = subprocess.run(["convert", png_path, "-crop", f"1x1+{x}+{y}", "-depth", "8", "-colorspace", "sRGB", "txt:-"],
                         capture_output=True, text=True).stdout
    found = re.search(r"#([0-9A-Fa-f]{6})", txt)
    rgb = tuple(int(found.group(1)[i:i + 2], 16) for i in (0, 2, 4)) if found else None
    return space.strip(), rgb


def check_eps_colours(twhost, work):
    folder = os.path.join(work, "colours")
    os.makedirs(folder)
    colours = {"red": (255, 0, 0), "blue": (0, 0, 255)}
    items = []
    for n, (name, rgb) in enumerate(colours.items()):
        with open(os.path.join(folder, name + ".eps"), "w") as f:
            f.write("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 72 72\n"
                    f"{' '.join(str(c / 255) for c in rgb)} setrgbcolor 0 0 72 72 rectfill\n")
        items.append(f'{{"type": "frame", "bounds": [{72 + 144 * n}, 72, {144 + 144 * n}, 144], '
                     f'"image": {{"file": "{name}.eps"}}}}')
    with open(os.path.join(folder, "colours.json"), "w") as f:
        f.write('{"spreads": [{"pages": [{}], "items": [' + ", ".join(items) + "]}]}")
    r = run(twhost, ["label", "colours.json", "--out", "out", "--no-labelling", "--progress", "never"], cwd=folder)
    if not check(r is not None and r[0] == 0, f"the colours' job succeeds ({r and r[2]})"):
        return
    uris = png_uris(os.path.join(folder, "out", "colours-spread-1.svg"))
    if not check(len(uris) == 2, f"both EPS graphics are drawn ({len(uris)})"):
        return
    for uri, (name, rgb) in zip(uris, colours.items()):
        png = os.path.join(folder, name + ".png")
        with open(png, "wb") as f:
            f.write(base64.b64decode(uri))
        space, seen = pixel(png, 100, 100)
        check(space != "Gray", f"{name}.eps: drawn in colour, not grey ({space})")
        check(seen is not None and all(abs(a - b) <= 8 for a, b in zip(seen, rgb)),
              f"{name}.eps: drawn {rgb}, reads {seen}")


def check_repeated_keys(twhost, source, work):
    catalogue = os.path.join(source, "examples", "catalogue", "catalogue.json")
    folder = os.path.join(work, "keys")
    os.makedirs(folder)
    cases = [
        ("actions.json", '{"actions": [{"click": "Last modified",\n  "click": "Shown"}]}', ":2:3: \"click\""),
        ("actions.json", '{"actions": [{"click": "Shown"}],\n "actions": []}', ":2:2: \"actions\""),
        ("doc.json", '{"spreads": [{"pages": [{}], "items": [\n'
                     '  {"type": "frame", "bounds": [0, 0, 9, 9], "bounds": [0, 0, 1, 1]}]}]}', ":2:45: \"bounds\""),
    ]
    for name, text, place in cases:
        path = os.path.join(folder, name)
        with open(path, "w") as f:
            f.write(text)
        out = os.path.join(folder, "never")
        args = ["label", catalogue, "--actions", path] if name == "actions.json" else ["label", path]
        r = run(twhost, args + ["--out", out, "--progress", "never"])
        refused(r, f"{name} {text!r}", f"{path}{place} is given twice in one object")
        check(not os.path.exists(out), f"{name} {text!r}: no output folder is made")


def check_long_names(twhost, source, work):
    catalogue = os.path.join(source, "examples", "catalogue", "catalogue.json")
    path = os.path.join(work, "long.json")
    with open(path, "w") as f:
        f.write('{"actions": [{"click": "Check digit' + "x" * (1 << 20) + '"}]}')
    r = run(twhost, ["label", catalogue, "--actions", path, "--out", os.path.join(work, "never"), "--progress", "never"])
    refused(r, "a widget name of 1 MB", 'no widget "Check digitxxx')
    if r:
        check(r[3] < 1.5, f"a widget name of 1 MB is refused at once ({r[3]:.2f} s)")
        # The message names the actions file, whose path follows where the
        # checkout lies; what it quotes of the name is what must stay short.
        check(all(len(l.replace(path, "")) < 300 for l in messages(r[2])),
              f"its message is one short line ({len(r[2])} bytes)")


def write_png(path, width, height):
    """A valid grey PNG of one bit a pixel, all black, at 300 ppi."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    row = b"\0" * (1 + (width + 7) // 8)
    packer = zlib.compressobj(9)
    data = b"".join(packer.compress(row) for _ in range(height)) + packer.flush()
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 1, 0, 0, 0, 0)) +
                chunk(b"pHYs", struct.pack(">IIB", 11811, 11811, 1)) + chunk(b"IDAT", data) + chunk(b"IEND", b""))


def report_rows(path):
    with open(path, encoding="utf-8") as f:
        lines = [l.rstrip("\n").split("\t") for l in f if l.strip()]
    header = lines[0]
    return {row[header.index("File name")]: dict(zip(header, row)) for row in lines[1:]}


def check_unreadable_images(twhost, work):
    """Images the library refuses are crossed boxes with a warning saying why; facts not read are not shown."""
    folder = os.path.join(work, "unreadable")
    os.makedirs(folder)
    write_png(os.path.join(folder, "huge.png"), 15000, 15000)
    write_png(os.path.join(folder, "small.png"), 100, 100)
    with open(os.path.join(folder, "small.png"), "rb") as f:
        good = f.read()
    with open(os.path.join(folder, "damaged.png"), "wb") as f:
        f.write(good[:40] + b"\xff" * 60)
    with open(os.path.join(folder, "vast.eps"), "w") as f:
        f.write("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 1000000000 1000000000\n0 0 72 72 rectfill\n")
    files = ["huge.png", "damaged.png", "/dev/zero", "vast.eps"]
    items = ", ".join(f'{{"type": "frame", "bounds": [36, {36 + 200 * n}, 236, {186 + 200 * n}], '
                      f'"image": {{"file": "{name}"}}}}' for n, name in enumerate(files))
    with open(os.path.join(folder, "doc.json"), "w") as f:
        f.write('{"pageSize": [612, 792], "spreads": [{"pages": [{}], "items": [' + items + "]}]}")
    r = run(twhost, ["label", "doc.json", "--out", "out", "--report", "out/report.txt", "--progress", "never"],
            cwd=folder)
    if not check(r is not None and r[0] == 0, f"a job on unreadable images succeeds ({r and r[2]})"):
        return
    warnings = [l for l in r[2].splitlines() if "not drawn" in l]
    why = {"huge.png": "its 15000 x 15000 pixels are more than the image library may read",
           "damaged.png": "the image library cannot read it", "/dev/zero": "it is not a regular file"}
    for name, reason in why.items():
        path = name if name.startswith("/") else os.path.join(folder, name)
        check(any(l.startswith(f"twhost: warning: {path}: not drawn: {reason}") for l in warnings),
              f"{name}: a warning names it and says why it is not drawn\n{r[2]}")
    rows = report_rows(os.path.join(folder, "out", "report.txt"))
    check(rows.get("huge.png", {}).get("Actual ppi x") == "300", f"huge.png: its facts are read ({rows.get('huge.png')})")
    for name in ("damaged.png", "zero", "vast.eps"):
        row = rows.get(name, {})
        check(row and row.get("Actual ppi x") == "" and row.get("Effective ppi x") == "",
              f"{name}: no resolution is shown as read from it ({row})")
    # A box no page could hold is not the graphic's size: it is placed at its frame's.
    vast = rows.get("vast.eps", {})
    check(vast.get("Size x") == "200 pt" and vast.get("Size y") == "150 pt", f"vast.eps: the frame's size ({vast})")
    check(rows.get("zero", {}).get("Link status", "").startswith("MISSING"),
          f"/dev/zero: a device is no file a link can show ({rows.get('zero')})")


def check_limits(twhost, work):
    path = os.path.join(work, "pages.json")
    with open(path, "w") as f:
        f.write('{"spreads": [{"pages": [' + ",".join(["{}"] * ((64 << 20) // 3 - 20)) + "]}]}")
    r = run(twhost, ["--document", path])
    refused(r, "a description of 22 million pages", "values (numbers, texts, arrays and objects)")
    if r:
        check(r[4] < 500, f"a description of 22 million pages is refused before it costs memory ({r[4]:.0f} MB)")


def main():
    twhost, source, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    if not check_folder_names(twhost, source, work):
        print("skipped: the plug-in in this build has no panel to drive")
        return 77
    check_eps_colours(twhost, work)
    check_repeated_keys(twhost, source, work)
    check_long_names(twhost, source, work)
    check_unreadable_images(twhost, work)
    check_limits(twhost, work)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
