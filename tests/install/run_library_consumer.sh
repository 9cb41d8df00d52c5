#!/usr/bin/env bash
# Installs the build into a temporary prefix, then configures, builds and runs
# the small project in consumer/ against that prefix only: the installed
# headers, libraries and CMake packages must be enough for another project.
# Usage: run_library_consumer.sh <build folder> <consumer source folder>
set -euo pipefail
build=$1
source_dir=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

# No compiler launcher and no package registry: only the prefix may answer.
env -u CMAKE_CXX_COMPILER_LAUNCHER cmake -S "$source_dir" -B "$work/consumer" -G Ninja \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$work/configure.log" ||
    fail "configure: $(cat "$work/configure.log")"
for package in FWLUnitConverter FWLRegistry; do
    grep -q "^${package}_DIR:PATH=$prefix/" "$work/consumer/CMakeCache.txt" ||
        fail "$package was not found in the prefix: $(grep "^${package}_DIR" "$work/consumer/CMakeCache.txt")"
done
cmake --build "$work/consumer" >"$work/build.log" || fail "build: $(cat "$work/build.log")"

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME"
"$work/consumer/fwl_consumer"
