#!/usr/bin/env bash
# Installs what is missing, builds, and runs the stand-in host on the bundled
# sample document: it loads the plug-in, makes the application preferences,
# opens the document, prints a summary of both and saves the document.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
mkdir -p build/default/out
build/default/bin/twhost --prefs --document examples/catalogue/catalogue.json \
  --save build/default/out/catalogue.twdoc "$@"
