#!/usr/bin/env bash
# Installs what is missing, builds Brisko and runs every test.
# Usage: scripts/test.sh [preset]   (default preset: "default"; "asan" for the sanitizer build)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
scripts/setup.sh
scripts/build.sh "$preset"
ctest --preset "$preset" -j "$(nproc)"
