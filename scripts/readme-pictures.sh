#!/usr/bin/env bash
# Remakes the README's pictures: builds the host program, runs the labelling
# job on the bundled sample (examples/catalogue with its actions) copied into
# a neutral folder, so that no path of this machine shows on a label, and
# renders the spreads with rsvg-convert into docs/. Run it again whenever the
# sample, its actions or the labels change. Further arguments go to the job.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target twhost-cli Tagwise TarnwickSwitch >/dev/null
twhost="$PWD/build/default/bin/twhost"
work=$(mktemp -d "${TMPDIR:-/tmp}/twhost-pictures.XXXXXX")
trap 'rm -rf "$work"' EXIT
folder="$work/Studio/Catalogue spring 2027"
mkdir -p "$folder"
cp -R examples/catalogue/. "$folder/"
(cd "$folder" && TMPDIR="$work" "$twhost" label catalogue.json --actions actions.json --out out --report out/report.txt \
  --progress never "$@")
rsvg-convert -z 1.5 -b white "$folder/out/catalogue-spread-1.svg" -o docs/labelled-spread-1.png
rsvg-convert -z 1.2 -b white "$folder/out/catalogue-spread-2.svg" -o docs/labelled-spread.png
echo "Wrote docs/labelled-spread-1.png and docs/labelled-spread.png"
