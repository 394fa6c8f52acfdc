#!/usr/bin/env python3
"""Runs the host program on hostile input the way a user could give it, and
checks that each gives one message naming the file, a non-zero exit, no
crash and no wait: a FIFO with no writer, a folder and a 2 GB sparse file as
every kind of input the program reads whole (JSON document, saved document,
--ui script, actions file, a plug-in's resource file), items nested 10,000
deep, a file given as a folder option, and writes that the system refuses.

And that the labelling job never destroys a file it was not asked to write:
an answer of the actions file that its action does not use, an output that
is an input or another output, a folder where an output goes, a mount inside
the output folder or as it (as root; skipped, saying so, elsewhere) stop the
job before anything changes, or leave the mount as it was; an output folder
beside which no stage can be made is still used.

usage: check_hostile_input.py TWHOST SOURCE_DIR WORK_DIR"""
import contextlib
import os
import resource
import shutil
import signal
import subprocess
import sys

from twhost_checks import check, failures

TIMEOUT = 20  # seconds: each run takes well under one


def run(twhost, args, preexec=None, cwd=None, env=None):
    try:
        return subprocess.run([twhost] + args, capture_output=True, text=True, timeout=TIMEOUT, preexec_fn=preexec,
                              cwd=cwd, env=env)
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


def small_files():
    """A file-size limit makes every write past it fail as a full disk does."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (4096, resource.RLIM_INFINITY))


def check_refused_save(twhost, source, work):
    out = os.path.join(work, "full")
    catalogue = os.path.join(source, "examples", "catalogue", "catalogue.json")
    for what, extra, target in (("a save", ["--no-pictures"], "catalogue.twdoc"),
                                ("a picture", [], "catalogue-spread-1.svg")):
        print(what, "the system refuses")
        a = ["label", catalogue, "--out", out, "--progress", "never", *extra]
        one_message(run(twhost, a, small_files), a, os.path.join(out, target) + ": cannot be written (File too large)")
        check(not os.path.exists(out), f"{what} refused: no output folder")
        check(not hidden(work), f"{what} refused: a hidden file is left ({hidden(work)})")


def hidden(folder):
    return sorted(n for n in os.listdir(folder) if n.startswith(".")) if os.path.isdir(folder) else []


def files_of(folder):
    """Every entry below the folder: a file with its bytes, a folder as None."""
    found = {}
    for root, folders, names in os.walk(folder):
        for n in folders:
            found[os.path.relpath(os.path.join(root, n), folder)] = None
        for n in names:
            with open(os.path.join(root, n), "rb") as f:
                found[os.path.relpath(os.path.join(root, n), folder)] = f.read()
    return found


def user_copy(source, work, name):
    """A user's copy of the sample catalogue, to aim the job's outputs at."""
    folder = os.path.join(work, name)
    shutil.copytree(os.path.join(source, "examples", "catalogue"), folder)
    return folder


def check_answers_keep_to_their_actions(twhost, source, work):
    """Each answer of the actions file is used by the action after it, or the
    job stops before anything is written; a file chosen in a save dialog is
    written with the other outputs, and not at all when the job fails."""
    keep = os.path.join(work, "keep.txt")
    report = ["--report", "o/report.txt"]
    report_click = '{"dialog": [], "end": "ok"}, {"saveDialog": "../keep.txt"}, {"click": "Report..."}'
    cases = [
        ('{"saveDialog": "catalogue.json"}', report,
         "catalogue.json: the file chosen at /actions/0 of a.json is also the document being labelled;"),
        ('{"saveDialog": "../keep.txt"}', report, 'a.json: at /actions/0 (saveDialog): no save dialog opened after it: '
                                                  'no action follows it, so nothing was saved to "../keep.txt"'),
        ('{"saveDialog": null}', report,
         "a.json: at /actions/0 (saveDialog): no save dialog opened after it: no action follows it, so none was cancelled"),
        ('{"dialog": [], "end": "ok"}, {"click": "Last modified"}', [],
         "a.json: at /actions/0 (dialog): no dialog opened in the action after it (/actions/1, click)"),
        ('{"alert": 2}, {"click": "Last modified"}', [],
         "a.json: at /actions/0 (alert): no alert was shown in the action after it (/actions/1, click)"),
        (report_click + ', {"delete": "nothing.png"}', report, "a.json: at /actions/3 (delete):"),
    ]
    for n, (actions, extra, message) in enumerate(cases):
        print("actions", actions)
        cat = user_copy(source, work, f"answers-{n}")
        before = files_of(cat)
        with open(keep, "w") as f:
            f.write("keep")
        with open(os.path.join(cat, "a.json"), "w") as f:
            f.write('{"actions": [' + actions + ']}')
        a = ["label", "catalogue.json", "--actions", "a.json", "--out", "o", "--progress", "never", *extra]
        one_message(run(twhost, a, cwd=cat), a, message)
        now = files_of(cat)
        check({k: v for k, v in now.items() if k != "a.json"} == before,
              f"{actions}: the files changed ({sorted(k for k in now if now[k] != before.get(k))})")
        with open(keep) as f:
            check(f.read() == "keep", f"{actions}: a file outside the job was written")
    cat = user_copy(source, work, "answers")
    with open(keep, "w") as f:
        f.write("keep")
    with open(os.path.join(cat, "a.json"), "w") as f:
        f.write('{"actions": [' + report_click + ']}')
    r = run(twhost, ["label", "catalogue.json", "--actions", "a.json", "--out", "o", "--progress", "never"], cwd=cat)
    with open(keep) as f:
        check(r and r.returncode == 0 and f.read().startswith("Page\t"),
              f"the file chosen in the save dialog holds the report ({r and r.stderr})")
    check(not hidden(work) and not hidden(cat), f"answers: hidden files left ({hidden(work)}, {hidden(cat)})")


def check_outputs_that_are_inputs(twhost, source, work):
    """An output that is the document, the actions file, a linked image or
    another output, by any name, is refused before any work."""
    also = "; the job writes no output over an input or another output"
    cases = [
        (["--report", "catalogue.json"], "catalogue.json: the report (--report) is also the document being labelled" + also),
        (["--save", "catalogue.json"], "catalogue.json: the labelled document (--save) is also the document being labelled"),
        (["--actions", "actions.json", "--report", "actions.json"],
         "actions.json: the report (--report) is also the actions file"),
        (["--save", "images/chair.png"], "images/chair.png: the labelled document (--save) is also a linked image ("),
        (["--report", "link.json"], "link.json: the report (--report) is also the document being labelled (catalogue.json)"),
        (["--report", "hard.json"], "hard.json: the report (--report) is also the document being labelled (catalogue.json)"),
        (["--report", "o/catalogue.twdoc"], "o/catalogue.twdoc: the report (--report) is also the labelled document" + also),
        (["--save", "o/catalogue-spread-1.svg"],
         "o/catalogue-spread-1.svg: the picture of spread 1 is also the labelled document (--save)"),
    ]
    for n, (extra, message) in enumerate(cases):
        print("output", " ".join(extra))
        cat = user_copy(source, work, f"inputs-{n}")
        os.symlink("catalogue.json", os.path.join(cat, "link.json"))
        os.link(os.path.join(cat, "catalogue.json"), os.path.join(cat, "hard.json"))
        before = files_of(cat)
        a = ["label", "catalogue.json", "--out", "o", "--progress", "never", *extra]
        one_message(run(twhost, a, cwd=cat), a, message)
        check(files_of(cat) == before, f"{extra}: the files changed")


def check_folders_where_files_go(twhost, source, work):
    """A folder where an output goes stops the job before any output changes,
    the folder kept with what it holds, whether the output folder is swapped
    or is the working folder; so does a --save naming a folder."""
    cat = user_copy(source, work, "targets")
    doc, actions = os.path.join(cat, "catalogue.json"), os.path.join(cat, "actions.json")
    saved_folder = os.path.join(work, "saved-folder")
    os.makedirs(saved_folder)
    for what, inside in (("swapped", False), ("the working folder", True)):
        out = os.path.join(work, "targets-" + ("here" if inside else "out"))
        os.makedirs(out)
        given = "." if inside else out
        a = ["label", doc, "--out", given, "--report", os.path.join(given, "report.txt"), "--progress", "never"]
        r = run(twhost, a + ["--actions", actions], cwd=out)
        check(r and r.returncode == 0, f"{what}: the first job succeeds ({r and r.stderr})")
        picture = os.path.join(out, "catalogue-spread-2.svg")
        os.remove(picture)
        os.makedirs(picture)
        with open(os.path.join(picture, "user.txt"), "w") as f:
            f.write("mine")
        before = files_of(out)
        for extra, message in (([], "catalogue-spread-2.svg: is a folder, not a file"),
                               (["--save", saved_folder], saved_folder + ": is a folder, not a file")):
            print(f"a folder where an output goes, the output folder {what}", *extra)
            one_message(run(twhost, a + extra, cwd=out), a + extra, message)
            check(files_of(out) == before, f"{what} {extra}: the outputs changed "
                  f"({sorted(k for k in set(before) | set(files_of(out)) if files_of(out).get(k, 0) != before.get(k, 0))})")
            check(not hidden(work) and not hidden(out), f"{what}: hidden files left")


def can_mount(work):
    """Whether this process may mount a tmpfs (root with mount permission)."""
    if os.geteuid() != 0 or not shutil.which("mount"):
        return False
    probe = os.path.join(work, "mount-probe")
    os.makedirs(probe)
    try:
        if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", probe], capture_output=True).returncode:
            return False
        subprocess.run(["umount", probe], check=True)
        return True
    finally:
        os.rmdir(probe)


@contextlib.contextmanager
def tmpfs(path, size="8m"):
    """A tmpfs mounted at the path while the block runs, unmounted whatever happens."""
    os.makedirs(path, exist_ok=True)
    subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", path], check=True)
    try:
        yield path
    finally:
        subprocess.run(["umount", "-l", path])


def fill(folder):
    """Fills the file system of the folder to the last byte."""
    fd = os.open(os.path.join(folder, "filler"), os.O_WRONLY | os.O_CREAT)
    try:
        while os.write(fd, b"\0" * 4096) > 0:
            pass
    except OSError:
        pass
    finally:
        os.close(fd)


def check_mounts(twhost, source, work):
    """A mount inside the output folder is left as it was; a mount point is an
    output folder like any other; a full disk names its reason."""
    if not can_mount(work):
        print("skipped: the checks of mounts need root with mount permission")
        return
    try:
        job_on_mounts(twhost, source, work)
    finally:
        # A job that moved a mount must not leave it mounted where the check cannot see it.
        for point in mounts_below(work):
            subprocess.run(["umount", "-l", point])


def mounts_below(folder):
    """The mount points below the folder, the deepest first."""
    with open("/proc/self/mounts") as f:
        points = [line.split()[1].encode().decode("unicode_escape") for line in f]
    return sorted((p for p in points if p.startswith(folder + os.sep)), key=len, reverse=True)


def job_on_mounts(twhost, source, work):
    catalogue = os.path.join(source, "examples", "catalogue", "catalogue.json")
    job = ["label", catalogue, "--progress", "never", "--out"]
    out = os.path.join(work, "mounts", "S", "out")
    with tmpfs(os.path.join(out, "sub")) as sub:
        with open(os.path.join(sub, "data.txt"), "w") as f:
            f.write("x")
        for n in (1, 2):
            print("a mount inside the output folder, job", n)
            r = run(twhost, job + [out])
            check(r and r.returncode == 0, f"a mount inside: the job succeeds ({r and r.stderr})")
            check(os.path.ismount(sub) and files_of(sub) == {"data.txt": b"x"}, f"a mount inside: it changed ({files_of(sub)})")
            check(os.path.isfile(os.path.join(out, "catalogue-spread-2.svg")), "a mount inside: the outputs are there")
            check(not hidden(out) and not hidden(os.path.dirname(out)), "a mount inside: hidden files left")
    with tmpfs(os.path.join(work, "mounts", "M")) as mounted:
        for n in (1, 2):
            print("a mount point as the output folder, job", n)
            r = run(twhost, job + [mounted])
            check(r and r.returncode == 0 and os.path.isfile(os.path.join(mounted, "catalogue.twdoc")),
                  f"a mount point as the output folder: the job succeeds ({r and r.stderr})")
            check(not hidden(mounted) and not hidden(os.path.dirname(mounted)), "a mount point: hidden files left")
    with tmpfs(os.path.join(work, "mounts", "F"), "256k") as full:
        fill(full)
        out = os.path.join(full, "out")
        for what, extra, target in (("the report", ["--report", os.path.join(out, "report.txt")], "report.txt"),
                                    ("a picture", [], "catalogue-spread-1.svg")):
            print(f"a full disk under {what}")
            a = job + [out, *extra]
            one_message(run(twhost, a), a, os.path.join(out, target) + ": cannot be written (No space left on device)")
            check(sorted(os.listdir(full)) == ["filler"], f"a full disk under {what}: left {os.listdir(full)}")


def as_other_user():
    os.setgid(65534)
    os.setuid(65534)


def check_hard_to_stage_folders(twhost, source, work):
    """An output folder whose name leaves no room for a stage's beside it, or
    whose parent the user cannot write, is used all the same."""
    catalogue = os.path.join(source, "examples", "catalogue", "catalogue.json")
    long_name = os.path.join(work, "L" * 240)
    locked = os.path.join(work, "locked")
    out = os.path.join(locked, "out")
    os.makedirs(out)
    cases = [("a name of 240 characters", long_name, None, None)]
    if os.geteuid() == 0:
        # The folder is the other user's; the folder that holds it is root's.
        own_tmp = os.path.join(work, "tmp-other-user")
        os.makedirs(own_tmp)
        os.chmod(own_tmp, 0o1777)
        os.chown(out, 65534, 65534)
        # The checkout may lie where that user cannot reach it (a folder of
        # mode 700 on the way): then the case cannot be tried here.
        try:
            probe = run(twhost, ["--document", catalogue], as_other_user)
        except OSError:
            probe = None
        if probe and probe.returncode == 0:
            cases.append(("a parent the user cannot write", out, as_other_user, dict(os.environ, TMPDIR=own_tmp)))
        else:
            print("skipped: the host program cannot run as user 65534 here")
    else:
        os.chmod(locked, 0o555)
        cases.append(("a parent the user cannot write", out, None, None))
    try:
        for what, folder, preexec, env in cases:
            for n in (1, 2):
                print(f"an output folder with {what}, job {n}")
                r = run(twhost, ["label", catalogue, "--out", folder, "--progress", "never"], preexec, env=env)
                check(r and r.returncode == 0 and os.path.isfile(os.path.join(folder, "catalogue.twdoc")),
                      f"{what}: the job succeeds ({r and r.stderr})")
                check(not hidden(folder) and not hidden(os.path.dirname(folder)), f"{what}: hidden files left")
    finally:
        os.chmod(locked, 0o755)


def main():
    twhost, source, work = (os.path.abspath(a) for a in sys.argv[1:4])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    check_inputs(twhost, source, work)
    check_resource_file(twhost, source, work)
    check_deep_nesting(twhost, work)
    check_folder_options(twhost, work)
    check_refused_save(twhost, source, work)
    check_answers_keep_to_their_actions(twhost, source, work)
    check_outputs_that_are_inputs(twhost, source, work)
    check_folders_where_files_go(twhost, source, work)
    check_mounts(twhost, source, work)
    check_hard_to_stage_folders(twhost, source, work)
    shutil.rmtree(work, ignore_errors=True)
    if failures:
        print(f"{len(failures)} check(s) failed")
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
