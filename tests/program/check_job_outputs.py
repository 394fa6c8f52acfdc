#!/usr/bin/env python3
"""The labelling job's outputs as a user and a script reading them meet them:
the same job on the same input writes the same bytes; the outputs change as
one set, even when the job is killed at any moment (a child process and
SIGKILL, at many points), and when the output folder is the working folder,
whose outputs are renamed in one by one, the next job over it completes a
killed job's set first; a job that fails makes no output folder; and no run
leaves anything behind: not in the temporary folder, not beside the outputs,
and not what a killed run left, once the next run is over, while what only
looks like a killed job's stage stays. A preferences file that cannot be
written fails the host program with one message.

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
IN_PLACE_KILLS = 16         # kill points of the kill test in the working folder
IN_PLACE_SECONDS = 75       # and its time at most
SLOW_RENAME_MS = "40"       # each rename of that test waits so long first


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
        kw.setdefault("env", self.env)
        return subprocess.run(args, capture_output=True, text=True, **kw)

    def job(self, out, actions=True, extra=()):
        return self.run(self.args(out, actions, extra))


def snapshot(folder, hidden_too=True):
    """Every file below the folder with its bytes (None when there is no folder)."""
    if not os.path.isdir(folder):
        return None
    files = {}
    for root, folders, names in os.walk(folder):
        if not hidden_too and root == folder:
            folders[:] = [n for n in folders if not n.startswith(".")]
            names = [n for n in names if not n.startswith(".")]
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


def kill_once_staged(r, out):
    """Kills a job over the output folder as soon as its stage is made; the
    names of the stages it leaves beside the folder."""
    parent, lead = os.path.dirname(out), "." + os.path.basename(out) + ".twhost-"
    p = subprocess.Popen(r.args(out), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=r.env)
    deadline = time.monotonic() + 60
    while p.poll() is None and time.monotonic() < deadline and not any(n.startswith(lead) for n in os.listdir(parent)):
        time.sleep(0.002)
    p.send_signal(signal.SIGKILL)
    p.wait()
    return [n for n in os.listdir(parent) if n.startswith(lead)]


def killed_runs_are_cleaned(r):
    out = os.path.join(r.work, "cleaned")
    left = kill_once_staged(r, out)
    check(len(left) == 1, f"a job killed once staged leaves its stage ({left})")
    # "<pid>-<machine>-XXXXXX": what only looks like a killed job's stage is
    # left as it is: a link, a file, another user's folder, one of another machine.
    parts = left[0].split(".twhost-")[-1].split("-") if left else []
    machine = parts[1] if len(parts) == 3 else "00000000"
    pid = dead_pid()
    lead = os.path.join(r.work, f".cleaned.twhost-{pid}-")
    linked = os.path.join(r.work, "linked")
    os.makedirs(linked)
    open(os.path.join(linked, "kept.txt"), "w").close()
    look_alikes = [f"{lead}{machine}-Link01", f"{lead}{machine}-File01", f"{lead}0badf00d-Mach01"]
    os.symlink(linked, look_alikes[0])
    open(look_alikes[1], "w").close()
    os.makedirs(os.path.join(look_alikes[2], "out"))
    if os.geteuid() == 0:
        look_alikes.append(f"{lead}{machine}-User01")
        os.makedirs(os.path.join(look_alikes[-1], "out"))
        os.chown(look_alikes[-1], 65534, 65534)
    # What a killed host and a killed save leave.
    os.makedirs(os.path.join(r.tmp, f"twhost-{pid}-XyZ123", "Recovery"))
    res = r.job(out)
    check(res.returncode == 0, f"the job succeeds ({res.stderr.strip()})")
    check(not any(os.path.exists(os.path.join(r.work, n)) for n in left), "the next job removes a killed job's stage")
    check(all(os.path.lexists(p) for p in look_alikes) and os.path.isfile(os.path.join(linked, "kept.txt")),
          f"what only looks like a killed job's stage stays ({[p for p in look_alikes if not os.path.lexists(p)]})")
    for p in look_alikes:
        if os.path.isdir(p) and not os.path.islink(p):
            shutil.rmtree(p)
        elif os.path.lexists(p):
            os.remove(p)
    shutil.rmtree(linked)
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


def kill_test_in_place(r):
    """The kill test with the working folder as the output folder (--out .):
    its outputs are renamed in one by one, and a preloaded library makes
    each rename slow. Some kills fall at any moment, the others just after
    the first output was replaced. After each, a mixed set is left only with
    the killed job's stage in the folder, and the next job over the folder,
    even one that fails, finds the whole old set or the whole new one and
    leaves nothing of the killed job."""
    shim = os.environ.get("TW_SLOW_RENAME", "")
    if not os.path.isfile(shim):
        print("skipped: the kill test in the working folder needs the slow-rename library (TW_SLOW_RENAME)")
        return
    here, ref_a, ref_b = (os.path.join(r.work, n) for n in ("here", "here-ref-a", "here-ref-b"))
    os.makedirs(here)
    bad = os.path.join(r.work, "here-bad-actions.json")
    with open(bad, "w") as f:
        f.write('{ "actions": [ { "delete": "nothing.png" } ] }')

    def job(actions):
        a = [r.twhost, "label", os.path.join(r.catalogue, "catalogue.json"), "--out", ".", "--report",
             "catalogue-report.txt", "--progress", "never"]
        return a + (["--actions", actions] if actions else [])

    asan = (r.env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0").lstrip(":")
    slow = dict(r.env, LD_PRELOAD=shim, TW_SLOW_RENAME_MS=SLOW_RENAME_MS, ASAN_OPTIONS=asan)
    r.job(ref_a)
    r.job(ref_b, actions=False)
    set_a, set_b = snapshot(ref_a), snapshot(ref_b)
    with_actions = job(os.path.join(r.catalogue, "actions.json"))
    r.run(with_actions, cwd=here)
    check(snapshot(here) == set_a, "the job in the working folder writes the same set")
    start = time.monotonic()
    r.run(job(None), cwd=here, env=slow)
    length = time.monotonic() - start
    r.run(with_actions, cwd=here)
    rng = random.Random(23)
    seen = {"A": 0, "B": 0, "mixed": 0}
    deadline = time.monotonic() + IN_PLACE_SECONDS
    for i in range(IN_PLACE_KILLS):
        if time.monotonic() > deadline:
            break
        old = {n: os.stat(os.path.join(here, n)).st_ino for n in set_a}
        p = subprocess.Popen(job(None), cwd=here, env=slow, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if i % 3 == 0:
            time.sleep(length * 1.2 * rng.random())
        else:
            # Just after the first output is replaced.
            while p.poll() is None and all(os.path.exists(os.path.join(here, n)) and
                                           os.stat(os.path.join(here, n)).st_ino == ino for n, ino in old.items()):
                time.sleep(0.001)
            time.sleep(rng.random() * 3 * int(SLOW_RENAME_MS) / 1000)
        p.send_signal(signal.SIGKILL)
        p.wait()
        now = snapshot(here, hidden_too=False)
        which = "A" if now == set_a else "B" if now == set_b else "mixed"
        seen[which] += 1
        check(which != "mixed" or hidden(here), f"kill {i}: a mixed set is left without the killed job's stage "
              f"({sorted(k for k in now if now[k] not in (set_a.get(k), set_b.get(k)))})")
        res = r.run(job(bad), cwd=here)
        after = snapshot(here, hidden_too=False)
        check(res.returncode == 1 and after in (set_a, set_b) and hidden(here) == [],
              f"kill {i} ({which}): the next job, which fails, leaves a whole set and nothing hidden "
              f"({hidden(here)}, {res.stderr.strip()})")
        check(which != "mixed" or after == set_b, f"kill {i}: the next job completes the killed job's set")
        print(f"kill {i} in the working folder: {which}, then {'A' if after == set_a else 'B' if after == set_b else '?'}")
        res = r.run(with_actions, cwd=here)
        check(res.returncode == 0 and snapshot(here) == set_a, f"the run after kill {i} succeeds ({res.stderr.strip()})")
        nothing_left(r, f"the run after kill {i} in the working folder")
    print(f"kill test in the working folder: {seen}")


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
    twhost, source, work = (os.path.abspath(a) for a in sys.argv[1:4])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    r = Runner(twhost, source, work)
    probe = r.job(os.path.join(work, "probe"))
    if probe.returncode != 0 and "not in this build" in probe.stderr:
        print("skipped:", probe.stderr.strip())
        return 77
    shutil.rmtree(os.path.join(work, "probe"))
    for test in (same_job_same_bytes, failed_jobs_make_no_folder, outputs_outside_the_folder, killed_runs_are_cleaned,
                 lost_preferences_write, kill_test, kill_test_in_place):
        test(r)
    nothing_left(r, "every run")
    if not failures:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
