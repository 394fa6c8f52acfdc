#!/usr/bin/env bash
# Installs what is missing, builds, and runs the stand-in host's labelling job
# on the bundled sample document: it opens examples/catalogue/catalogue.json,
# switches labelling on in the plug-in's panel, carries out the user actions
# of examples/catalogue/actions.json (a hidden label, a comment, a label moved
# by hand, an inline barcode), saves the labelled document, writes its report
# and draws every spread as SVG. Further arguments go to the job
# (build/default/bin/twhost label --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
# Only what the job runs: the host program and the two plug-in bundles with
# their resources (the tests and the benchmark are built by scripts/test.sh).
cmake --build --preset default --target twhost-cli Tagwise TagwiseResources TagwiseDefaults \
  TarnwickSwitch TarnwickSwitchResources
out=build/default/out
rm -rf "$out"
build/default/bin/twhost label examples/catalogue/catalogue.json \
  --actions examples/catalogue/actions.json --out "$out" --report "$out/catalogue-report.txt" "$@"
echo
echo "Open the labelled document with: build/default/bin/twhost --document $out/catalogue.twdoc"
echo "Look at the pictures (SVG) in a browser, or: rsvg-convert $out/catalogue-spread-1.svg -o $out/catalogue-spread-1.png"
