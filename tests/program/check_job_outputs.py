#!/usr/bin/env python3
"""The labelling job's outputs as a user and a script reading them meet them:
the same job on the same input writes the same bytes; the outputs change as
one set, even when the job is killed at any moment (a child process and
SIGKILL, at many points); a job that fails makes no output folder; and no run
leaves anything behind: not in the temporary folder, not beside the outputs,
and not what a killed run left, once the next run is over. A preferences
file that cannot be written fails the host program with one message.

usage: check_job_outputs.py TWHOST SOURCE_DIR WORK_DIR
Every run has its own temporary folder (TMPDIR) inside WORK_DIR."""
import os
import random
import resource
import shutil
import signal
import subprocess
import sys
import time

from twhost_checks import check, failures

KILLS = 24          # kill points of the kill test
KILL_SECONDS = 90   # and its time at most


class Runner:
    def __init__(self, twhost, source, work):
        self.twhost, self.source, self.work = twhost, source, work
        self.tmp = os.path.join(work, "tmp")
        os.makedirs(self.tmp)
        self.env = dict(os.environ, TMPDIR=self.tmp)
        self.catalogue = os.path.join(source, "examples", "catalogue")

    def args(self, out, actions=True, extra=()):
        a = [self.twhost, "label", os.path.join(self.catalogue, "catalogue.json"), "--out", out,
             "--report", os.path.join(out, "catalogue-report.txt"), "--progress", "never", *extra]
        if actions:
            a += ["--actions", os.path.join(self.catalogue, "actions.json")]
        return a

    def run(self, args, **kw):
        return subprocess.run(args, capture_output=True, text=True, env=self.env, **kw)

    def job(self, out, actions=True, extra=()):
        return self.run(self.args(out, actions, extra))


def snapshot(folder):
    """Every file below the folder with its bytes (None when there is no folder)."""
    if not os.path.isdir(folder):
        return None
    files = {}
    for root, _, names in os.walk(folder):
        for n in names:
            p = os.path.join(root, n)
            with open(p, "rb") as f:
                files[os.path.relpath(p, folder)] = f.read()
    return files


def hidden(folder):
    return sorted(n for n in os.listdir(folder) if n.startswith("."))


def dead_pid():
    p = subprocess.Popen(["true"])
    p.wait()
    return p.pid


def same_job_same_bytes(r):
    first, second = os.path.join(r.work, "same-1"), os.path.join(r.work, "same-2")
    for out in (first, second):
        res = r.job(out)
        check(res.returncode == 0, f"the job succeeds ({res.stderr.strip()})")
    a, b = snapshot(first), snapshot(second)
    check(a is not None and a == b, f"two runs of the same job give the same bytes "
          f"({sorted(k for k in (a or {}) if (b or {}).get(k) != a[k])})")
    saved = (a or {}).get("catalogue.twdoc", b"")
    check(b".twhost-" not in saved and ".twhost-".encode("utf-16-be") not in saved,
          "the labelled document holds its own name, not its stage's")
    # Run again over the first: the same bytes, and what else the folder holds stays.
    with open(os.path.join(first, "notes.txt"), "w") as f:
        f.write("mine")
    os.makedirs(os.path.join(first, "mine"))
    with open(os.path.join(first, "mine", "more.txt"), "w") as f:
        f.write("more")
    res = r.job(first)
    again = snapshot(first)
    check(res.returncode == 0 and {k: v for k, v in again.items() if k in a} == a,
          "the job over its own outputs writes the same bytes")
    check(again.get("notes.txt") == b"mine" and again.get(os.path.join("mine", "more.txt")) == b"more",
          f"the output folder keeps the user's other files ({sorted(again)})")


def nothing_left(r, what):
    check(os.listdir(r.tmp) == [], f"{what}: nothing left in the temporary folder ({os.listdir(r.tmp)})")
    check(hidden(r.work) == [], f"{what}: nothing left beside the outputs ({hidden(r.work)})")


def failed_jobs_make_no_folder(r):
    bad = os.path.join(r.work, "bad-actions.json")
    with open(bad, "w") as f:
        f.write('{ "actions": [ { "delete": "nothing.png" } ] }')
    blocker = os.path.join(r.work, "a-file")
    open(blocker, "w").close()
    out = os.path.join(r.work, "new", "deeper", "out")
    cases = [
        ("an action that cannot be carried out", [*r.args(out, actions=False), "--actions", bad]),
        ("a report that cannot be written", [r.twhost, "label", os.path.join(r.catalogue, "catalogue.json"),
                                              "--out", out, "--report", os.path.join(blocker, "r.txt")]),
    ]
    for what, args in cases:
        res = r.run(args)
        check(res.returncode != 0 and len(res.stderr.strip().splitlines()) == 1, f"{what}: one message ({res.stderr!r})")
        check(not os.path.exists(os.path.join(r.work, "new")), f"{what}: no output folder is made")
        check(os.path.getsize(blocker) == 0, f"{what}: nothing written")
    os.remove(blocker)
    nothing_left(r, "failed jobs")


def outputs_outside_the_folder(r):
    out, elsewhere, pics = (os.path.join(r.work, n) for n in ("outside-out", "elsewhere", "pics"))
    extra = ["--save", os.path.join(elsewhere, "doc.twdoc"), "--pictures", pics]
    bad = os.path.join(r.work, "bad-actions.json")
    res = r.run([*r.args(out, actions=False, extra=extra), "--actions", bad])
    check(res.returncode != 0 and not any(os.path.exists(p) for p in (out, elsewhere, pics)),
          "a failed job makes none of the folders of its outputs")
    res = r.job(out, extra=extra)
    check(res.returncode == 0, f"the job succeeds ({res.stderr.strip()})")
    check(sorted(os.listdir(elsewhere)) == ["doc.twdoc"] and sorted(os.listdir(pics)) ==
          ["catalogue-spread-1.svg", "catalogue-spread-2.svg"], "each output is where it was asked for, alone")
    check(sorted(os.listdir(out)) == ["catalogue-report.txt"], f"the output folder holds the rest ({os.listdir(out)})")
    nothing_left(r, "outputs outside the output folder")


def killed_runs_are_cleaned(r):
    out = os.path.join(r.work, "cleaned")
    pid = dead_pid()
    # What a killed job, a killed host and a killed save leave.
    stage = os.path.join(r.work, f".cleaned.twhost-{pid}-AbCdEf")
    os.makedirs(os.path.join(stage, "out"))
    os.makedirs(os.path.join(r.tmp, f"twhost-{pid}-XyZ123", "Recovery"))
    res = r.job(out)
    check(res.returncode == 0, f"the job succeeds ({res.stderr.strip()})")
    nothing_left(r, "a run after killed ones")
    saved = os.path.join(out, "again.twdoc")
    killed_save = f"{saved}.tmp{pid}"
    open(killed_save, "w").close()
    res = r.run([r.twhost, "--document", os.path.join(r.catalogue, "catalogue.json"), "--save", saved])
    check(res.returncode == 0 and os.path.isfile(saved), f"the save succeeds ({res.stderr.strip()})")
    check(not os.path.exists(killed_save), "the next save removes what a killed save left")


def kill_test(r):
    """Set A is the sample job with its actions, set B the job without them.
    B is killed at points spread over its run; after each, the folder holds
    the whole of A or the whole of B, and the next run (A) leaves nothing."""
    out = os.path.join(r.work, "killed")
    ref_a, ref_b = os.path.join(r.work, "ref-a"), os.path.join(r.work, "ref-b")
    r.job(ref_a)
    start = time.monotonic()
    r.job(ref_b, actions=False)
    length = time.monotonic() - start
    set_a, set_b = snapshot(ref_a), snapshot(ref_b)
    check(set_a and set_b and set_a != set_b and sorted(set_a) == sorted(set_b), "the two sets differ")
    r.job(out)
    seen = {"A": 0, "B": 0}
    rng = random.Random(19)
    deadline = time.monotonic() + KILL_SECONDS
    # The planned points spread over the run as it was timed; a loaded machine
    # (the sanitizer build, tests side by side) runs the job slower, so later
    # points follow, each half as late again, until one falls after the swap.
    planned = [length * (i + rng.random()) / KILLS * 1.4 for i in range(KILLS)]
    later = [length * 1.4 * 1.5 ** (k + 1) for k in range(8)]
    for i, delay in enumerate(planned + later):
        if i == KILLS:
            deadline = time.monotonic() + KILL_SECONDS / 2
        if time.monotonic() > deadline:
            if i < KILLS:
                continue
            break
        if i >= KILLS and seen["B"] > 0:
            break
        p = subprocess.Popen(r.args(out, actions=False), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                             env=r.env)
        time.sleep(delay)
        p.send_signal(signal.SIGKILL)
        p.wait()
        now = snapshot(out)
        which = "A" if now == set_a else "B" if now == set_b else None
        check(which is not None, f"killed after {delay:.3f} s: the outputs are one whole set "
              f"({sorted(k for k in (now or {}) if now[k] not in (set_a.get(k), set_b.get(k)))})")
        if which:
            seen[which] += 1
        print(f"killed after {delay:.3f} s of {length:.3f} s: set {which}")
        res = r.job(out)
        check(res.returncode == 0 and snapshot(out) == set_a, f"the run after a kill succeeds ({res.stderr.strip()})")
        nothing_left(r, f"the run after a kill at {delay:.3f} s")
    print(f"kill test: {sum(seen.values())} kills, old set {seen['A']}, new set {seen['B']}")
    check(seen["A"] > 0 and seen["B"] > 0, f"kills fell before and after the outputs changed ({seen})")


def lost_preferences_write(r):
    def size_limited():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (64, 64))

    cases = [("a file where the folder should be", "file", None, "Not a directory"),
             ("a write cut short", "", size_limited, "File too large")]
    for what, blocker, limit, reason in cases:
        recovery = os.path.join(r.work, "recovery-" + str(len(blocker)))
        os.makedirs(recovery)
        if blocker:
            open(os.path.join(recovery, "tarnwick"), "w").close()
        res = r.run([r.twhost, "--prefs", "--recovery", recovery], preexec_fn=limit)
        target = os.path.join(recovery, "tarnwick", "Tagwise")
        lines = res.stderr.strip().splitlines()
        check(res.returncode != 0 and lines == [f"twhost: {target}: cannot be written ({reason})"],
              f"{what}: the host program fails with one message ({res.returncode}, {lines})")
        folder = os.path.join(recovery, "tarnwick")
        check(not os.path.isdir(folder) or os.listdir(folder) == [], f"{what}: nothing half written")
    nothing_left(r, "preferences")


def main():
    twhost, source, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    r = Runner(twhost, source, work)
    probe = r.job(os.path.join(work, "probe"))
    if probe.returncode != 0 and "not in this build" in probe.stderr:
        print("skipped:", probe.stderr.strip())
        return 77
    shutil.rmtree(os.path.join(work, "probe"))
    for test in (same_job_same_bytes, failed_jobs_make_no_folder, outputs_outside_the_folder, killed_runs_are_cleaned,
                 lost_preferences_write, kill_test):
        test(r)
    nothing_left(r, "every run")
    if not failures:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
