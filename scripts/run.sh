#!/usr/bin/env bash
# Installs what is missing, builds, and runs the stand-in host on the bundled
# sample document.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
build/default/bin/twhost --list "$@"
