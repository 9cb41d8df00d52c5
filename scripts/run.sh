#!/usr/bin/env bash
# Installs what is missing, builds Brisko and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh default
echo "The program itself is not part of this build yet; the libraries are built."
