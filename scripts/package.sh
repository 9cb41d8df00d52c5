#!/usr/bin/env bash
# Builds the Debian source package and binary packages from debian/ with
# dpkg-buildpackage into build/package/: the source package (.dsc and its
# tarball), the program (brisko), one package per FWL library
# (libfwlunitconverter1, libfwlregistry1), their development package
# (libfwl-dev), the -dbgsym package of each with its debugging symbols, and
# the .buildinfo and .changes files. Prints the paths of the four packages
# (not the -dbgsym ones).
#
# dpkg-buildpackage writes its results into the parent folder of the source
# tree and its build files into the tree itself, so it runs on a copy of the
# sources in build/package/source/ (the files git knows of, committed or not,
# or the whole tree outside build/ when this is no git checkout).
# Usage: scripts/package.sh [source folder]   (default build/package/source;
# another folder builds the same sources somewhere else, as the
# reproducibility check does)
#
# Install the program with (README):
#   sudo apt install ./build/package/brisko_*.deb ./build/package/libfwlunitconverter1_*.deb ./build/package/libfwlregistry1_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/setup.sh package

source_dir=${1:-build/package/source}
mkdir -p "$(dirname "$source_dir")"
source_dir=$(cd "$(dirname "$source_dir")" && pwd)/$(basename "$source_dir")
out=$(dirname "$source_dir")

rm -rf "$source_dir"
mkdir -p "$source_dir"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # One tar reads the whole list: split by xargs into several runs, the
    # archives would follow one another and the extracting tar would stop at
    # the end of the first. A tracked file deleted from the work tree is left
    # out with a warning, as the copy is of the tree as it stands.
    git -C "$root" ls-files -z --cached --others --exclude-standard |
        tar -C "$root" --null --no-recursion --ignore-failed-read -T - -cf - |
        tar -xf - -C "$source_dir"
else
    tar -C "$root" --exclude=./build -cf - . | tar -xf - -C "$source_dir"
fi

# ccache may speed the build up, but with a base folder it records relative
# source paths in the debugging information, so the packages would differ
# from a build without it; without one, what it gives back is what the
# compiler gives.
unset CCACHE_BASEDIR

rm -f "$out"/*.deb "$out"/*.buildinfo "$out"/*.changes "$out"/*.dsc "$out"/*.tar.*
(cd "$source_dir" && dpkg-checkbuilddeps && dpkg-buildpackage -us -uc)
ls "$out"/*.deb | grep -v -- '-dbgsym_'
