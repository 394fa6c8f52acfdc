#!/usr/bin/env python3
"""The host program as a person at a terminal meets it: `twhost widgets`
lists the plug-in's panel, menu actions and dialogs in the state of the
document given; --ui and --do steps name widgets by their text and answer
with the state after the step, and a step that cannot be carried out is an
error on standard error naming its line; --prefs prints the front document's
preferences; every subcommand answers --help; the labelling job's summary
adds up and its errors quote the user's own words.

usage: check_twhost_commands.py TWHOST SOURCE_DIR WORK_DIR"""
import os
import re
import shutil
import subprocess
import sys

from twhost_checks import check, failures


TEMP = {}  # the program's own temporary folders go into the work folder


def run(twhost, args, cwd=None):
    return subprocess.run([twhost] + args, capture_output=True, text=True, cwd=cwd, env=TEMP or None)


def section(text, title):
    """The lines of one section of `twhost widgets`, up to the next blank line."""
    at = text.find(title)
    if at < 0:
        return ""
    end = text.find("\n\n", at)
    return text[at:] if end < 0 else text[at:end]


def main():
    twhost, source, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "tmp"))
    TEMP.update(os.environ, TMPDIR=os.path.join(work, "tmp"))
    sample = os.path.join(source, "examples", "catalogue", "catalogue.json")
    actions = os.path.join(source, "examples", "catalogue", "actions.json")

    # The widget list, in the state of the document before and after labelling.
    r = run(twhost, ["widgets", "--document", sample])
    check(r.returncode == 0 and r.stderr == "", f"widgets runs quietly ({r.stderr.strip()})")
    panel = section(r.stdout, 'the panel "Tagwise"')
    check(re.search(r'0x5E2A0 \+ 31\s+button\s+"Switch off, keep labels"\s+disabled', panel) is not None,
          f"the panel lists its buttons with their state while labelling is off:\n{panel}")
    check(re.search(r'0x9A700 \+ 100\s+widget\s+"Different comments"\s+hidden', panel) is not None,
          "a hidden widget is listed as hidden")
    check(re.search(r'0x5E2A0 \+ 5\s+numberfield\s+\(tip "Most characters of the path"\) \["250"\]\s+enabled\s+'
                    r'kTWTGMaxCharsWidgetID', panel) is not None, "a field shows its tip, value and name")
    check('"Leave master pages unlabelled"  enabled, checked' in section(r.stdout, "Menu actions:"), "menu actions")
    substring = section(r.stdout, 'the dialog "Substring and barcode"')
    for text in ("Check digit", "Interleaved 2 of 5 barcode", "Start at character"):
        check(f'"{text}"' in substring, f"the substring dialog lists {text!r}")
    for title in ("Label styles", "Comment", "Report columns"):
        check(f'the dialog "{title}"' in r.stdout, f"every dialog is listed: {title}")

    labelled = os.path.join(work, "labelled")
    r = run(twhost, ["label", sample, "--actions", actions, "--out", labelled, "--no-pictures", "--progress", "never"])
    check(r.returncode == 0, f"the sample labels ({r.stderr.strip()})")
    r = run(twhost, ["widgets", "--document", os.path.join(labelled, "catalogue.twdoc")])
    check(re.search(r'"Switch off, keep labels"\s+enabled', r.stdout) is not None and "labelling on" in r.stdout,
          "with a labelled document the panel shows labelling on")

    # Answers of --ui and --do.
    script = os.path.join(work, "steps.txt")
    with open(script, "w") as f:
        f.write("panel show Tagwise\nclick Substring and barcode\nget Substring and barcode\n"
                "type \"Most characters of the path\" 40\nchoose kTWTGRelativeToWidgetID 6\n")
    r = run(twhost, ["--document", sample, "--ui", script, "--do", "get 0x5E2A0 + 5"])
    check(r.returncode == 0, f"a script of good steps succeeds ({r.stderr.strip()})")
    check(r.stdout.startswith("Document Catalogue:"), "nothing is printed before the summary the person asked for")
    for line in ('click "Substring and barcode": selected', 'get "Substring and barcode": selected',
                 'type "Most characters of the path": "40"', 'choose "kTWTGRelativeToWidgetID": entry 6 "Below, flush left"',
                 'get "Most characters of the path": "40"'):
        check(line in r.stdout.splitlines(), f"the answer {line!r} ({r.stdout})")
    with open(script, "w") as f:
        f.write("panel show Tagwise\n# the group is off while no label is selected\nclick Shown\nclick Comment\n")
    r = run(twhost, ["--document", sample, "--ui", script])
    check(r.returncode != 0 and r.stderr.strip() == f'twhost: {script}:3: "click Shown": "Shown": '
          "the group around it is disabled", f"a disabled widget names the line: {r.stderr.strip()}")
    check("Comment" not in r.stdout, "nothing runs after the failed step")
    r = run(twhost, ["--document", sample, "--do", "panel show Tagwise", "--do", "click Check digit"])
    check(r.returncode != 0 and '--do 2: "click Check digit": no widget "Check digit" in the panel "Tagwise"'
          in r.stderr, f"a widget of a dialog that is not open: {r.stderr.strip()}")

    # The front document's preferences beside the application's.
    r = run(twhost, ["--prefs", "--document", sample, "--do", "panel show Tagwise", "--do", "click File path"])
    prefs = r.stdout.split('Preferences of the front document "Catalogue" (labelling off):')
    check(len(prefs) == 2 and "ShowPath: 1" in prefs[0] and "ShowPath: 0" in prefs[1],
          "--prefs prints the application's and the front document's preferences")

    # --help on every subcommand, usage errors on standard error.
    for args in (["--help"], ["label", "--help"], ["widgets", "--help"]):
        r = run(twhost, args)
        check(r.returncode == 0 and "Usage" in r.stdout, f"twhost {' '.join(args)} answers")
    r = run(twhost, ["widgets", "--document", os.path.join(work, "nothing.json")])
    check(r.returncode != 0 and r.stdout == "" and "nothing.json" in r.stderr, "a document that is not there")
    # A recovery folder that cannot be made stops the start, naming the folder and why.
    blocker = os.path.join(work, "a file")
    open(blocker, "w").close()
    recovery = os.path.join(blocker, "Recovery")
    r = run(twhost, ["--recovery", recovery, "--prefs"])
    check(r.returncode != 0 and r.stdout == "" and f"{recovery}: the recovery folder cannot be made: Not a directory"
          in r.stderr, f"a recovery folder that cannot be made ({r.stderr.strip()})")

    # The summary adds up: every linked image is labelled or says why not.
    out = os.path.join(work, "out")
    report = os.path.join(out, "report.txt")
    r = run(twhost, ["label", sample, "--actions", actions, "--out", out, "--report", report, "--no-pictures",
                     "--progress", "never"])
    m = re.search(r"(\d+) linked image\(s\), (\d+) labelled, (\d+) not", r.stdout)
    check(m is not None, f"the summary counts the images ({r.stdout})")
    if m:
        linked, labelled, unlabelled = (int(g) for g in m.groups())
        reasons = re.findall(r"^  not labelled: (\S+): (.*)$", r.stdout, re.M)
        check(linked == labelled + unlabelled and len(reasons) == unlabelled, f"the counts add up ({r.stdout})")
        why = dict(reasons)
        check("master pages are left unlabelled" in why.get("logo.png", ""), "a master-page image says why")
        check('hidden layer "Notes"' in why.get("swatch.png", ""), "an image on a hidden layer says why")
        check("the user hid its label" in why.get("rug.psd", ""), "a hidden label says why")
    with open(report) as f:
        rows = sum(1 for line in f if line.strip()) - 1
    check(f"Report: {report} ({rows} row(s): " in r.stdout, f"the report's rows are counted and explained ({r.stdout})")

    # Errors in the user's words: the key and the widget as written.
    bad = os.path.join(work, "bad.json")
    for text, message in (('{ "actions": [ { "clik": "Comment" } ] }', 'at /actions/0: unknown action "clik"'),
                          ('{ "actions": [ { "click": "0x9A700 + 999" } ] }',
                           'at /actions/0 (click): "0x9A700 + 999": it is not in the panel "Tagwise"'),
                          ('{ "actions": [ { "dialog": [ { "click": "Check digt" } ], "end": "ok" },'
                           ' { "click": "Substring..." } ] }',
                           'in the dialog, at /actions/0/dialog/0 (click): no widget "Check digt" in the dialog '
                           '"Substring and barcode"; near: "Check digit"')):
        with open(bad, "w") as f:
            f.write(text)
        r = run(twhost, ["label", sample, "--actions", bad, "--out", os.path.join(work, "bad-out"), "--progress", "never"])
        check(r.returncode != 0 and message in r.stderr and r.stdout == "", f"{message}: {r.stderr.strip()}")
        bad_out = os.path.join(work, "bad-out")
        check(not os.path.exists(bad_out) or not os.listdir(bad_out), "a failed job writes nothing")
    shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
