#!/usr/bin/env python3
"""Runs the host program on hostile input the way a user could give it, and
checks that each gives one message naming the file, a non-zero exit, no
crash and no wait: a FIFO with no writer, a folder and a 2 GB sparse file as
every kind of input the program reads whole (JSON document, saved document,
--ui script, actions file, a plug-in's resource file), items nested 10,000
deep, a file given as a folder option, and a save that the system refuses.

usage: check_hostile_input.py TWHOST SOURCE_DIR WORK_DIR"""
import os
import resource
import shutil
import signal
import subprocess
import sys

from twhost_checks import check, failures

TIMEOUT = 20  # seconds: each run takes well under one


def run(twhost, args, preexec=None):
    try:
        return subprocess.run([twhost] + args, capture_output=True, text=True, timeout=TIMEOUT, preexec_fn=preexec)
    except subprocess.TimeoutExpired:
        return None


def one_message(r, args, expected):
    """A run that failed with exactly one message, holding the expected text."""
    what = " ".join(args)
    if r is None:
        check(False, f"{what}: still running after {TIMEOUT} s")
        return
    check(r.returncode == 1, f"{what}: exit {r.returncode}, expected 1\n{r.stderr}")
    lines = [l for l in r.stderr.splitlines() if l.startswith("twhost:")]
    check(len(lines) == 1, f"{what}: {len(lines)} messages, expected one\n{r.stderr}")
    check(any(expected in l for l in lines), f"{what}: no message with {expected!r}\n{r.stderr}")
    # Refused before the input costs memory (the largest of the runs so far).
    peak_mb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
    check(peak_mb < 500, f"{what}: {peak_mb:.0f} MB")


def make_hostile(path, kind):
    """A FIFO, a folder or a sparse 2 GB file at the path."""
    if kind == "fifo":
        os.mkfifo(path)
    elif kind == "folder":
        os.mkdir(path)
    else:
        with open(path, "wb") as f:
            f.truncate(2 << 30)


def hostile_files(work, name):
    """A FIFO, a folder and a sparse 2 GB file under the name, each in its own folder."""
    made = {}
    for kind in ("fifo", "folder", "sparse"):
        folder = os.path.join(work, kind)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, name)
        make_hostile(path, kind)
        made[kind] = path
    return made


EXPECTED = {"fifo": "is not a regular file", "folder": "is a folder, not a file", "sparse": "is 2147483648 bytes, more than the"}


def check_inputs(twhost, source, work):
    catalogue = os.path.join(source, "examples", "catalogue", "catalogue.json")
    inputs = [
        ("JSON document", "doc.json", lambda p: ["--document", p]),
        ("saved document", "doc.twdoc", lambda p: ["--document", p]),
        ("--ui script", "script.txt", lambda p: ["--document", catalogue, "--ui", p]),
        ("actions file", "actions.json", lambda p: ["label", catalogue, "--actions", p, "--out",
                                                    os.path.join(work, "never"), "--progress", "never"]),
        ("labelled JSON document", "doc.json", lambda p: ["label", p, "--out", os.path.join(work, "never"),
                                                          "--progress", "never"]),
    ]
    for label, name, args in inputs:
        folder = os.path.join(work, name.replace(".", "-") + "-" + label.split()[0])
        for kind, path in hostile_files(folder, name).items():
            print(f"{label} as {kind}")
            a = args(path)
            one_message(run(twhost, a), a, path + ": " + EXPECTED[kind])
    check(not os.path.exists(os.path.join(work, "never")), "a refused job made its output folder")


def check_resource_file(twhost, source, work):
    """The switch plug-in's bundle, copied with its resource file replaced."""
    built = os.path.join(os.path.dirname(os.path.dirname(twhost)), "plugins", "TarnwickSwitch.framework")
    for kind in ("fifo", "folder", "sparse"):
        plugins = os.path.join(work, "plugins-" + kind)
        bundle = os.path.join(plugins, "TarnwickSwitch.framework")
        shutil.copytree(built, bundle, symlinks=True)
        res = os.path.join(bundle, "Resources", "TarnwickSwitch.json")
        os.remove(res)
        make_hostile(res, kind)
        print(f"resource file as {kind}")
        a = ["--plugins", plugins]
        r = run(twhost, a)
        if r is None:
            check(False, f"resource file as {kind}: still running after {TIMEOUT} s")
            continue
        lines = [l for l in r.stderr.splitlines() if l.startswith("twhost:")]
        check(len(lines) == 1 and lines[0].startswith(f"twhost: {res}: {EXPECTED[kind]}"),
              f"resource file as {kind}: {r.stderr}")


def check_deep_nesting(twhost, work):
    """Groups, and frames that wrongly hold items, nested 10,000 deep."""
    depth = 10000
    frame = '{"type": "frame", "bounds": [0, 0, 1, 1]'
    cases = [("groups", '{"type": "group", "items": [' * depth + frame + '}' + ']}' * depth,
              "/spreads/0/items/0" + "/items/0" * 100 + ": groups nested more than 100 deep"),
             ("frames", (frame + ', "items": [') * depth + ']}' * depth, '/spreads/0/items/0: unknown key "items"')]
    for name, items, message in cases:
        path = os.path.join(work, f"deep-{name}.json")
        with open(path, "w") as f:
            f.write('{"spreads": [{"pages": [{}], "items": [' + items + ']}]}')
        for a in (["--document", path], ["label", path, "--out", os.path.join(work, "never"), "--progress", "never"]):
            print(a[0], "with", name, "nested", depth, "deep")
            one_message(run(twhost, a), a, f"{path}: at {message}")


def check_folder_options(twhost, work):
    path = os.path.join(work, "a-file")
    with open(path, "w") as f:
        f.write("not a folder\n")
    for option in ("--recovery", "--plugins"):
        r = run(twhost, [option, path, "--prefs"])
        check(r is not None and r.returncode != 0 and f"{path} is a file, not a folder" in r.stderr,
              f"{option} given a file: {r and r.returncode} {r and r.stderr}")


def check_refused_save(twhost, source, work):
    """A file-size limit makes every write past it fail as a full disk does."""
    def small_files():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (4096, resource.RLIM_INFINITY))

    out = os.path.join(work, "full")
    catalogue = os.path.join(source, "examples", "catalogue", "catalogue.json")
    a = ["label", catalogue, "--out", out, "--no-pictures", "--progress", "never"]
    r = run(twhost, a, small_files)
    one_message(r, a, os.path.join(out, "catalogue.twdoc") + ": cannot be written (File too large)")
    check(not os.path.exists(out) or not any(n.startswith(".") for n in os.listdir(out)),
          "a refused save left a hidden file")


def main():
    twhost, source, work = sys.argv[1], sys.argv[2], sys.argv[3]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    check_inputs(twhost, source, work)
    check_resource_file(twhost, source, work)
    check_deep_nesting(twhost, work)
    check_folder_options(twhost, work)
    check_refused_save(twhost, source, work)
    shutil.rmtree(work, ignore_errors=True)
    if failures:
        print(f"{len(failures)} check(s) failed")
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
