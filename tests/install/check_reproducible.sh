#!/usr/bin/env bash
# Builds the packages a second time and checks that every .deb (the -dbgsym
# ones included) is byte for byte the one of the first build. The second
# build runs from a copy of the sources in another folder, at another time,
# with another time zone and umask; SOURCE_DATE_EPOCH comes from
# debian/changelog in both (dpkg-buildpackage sets it), so no build clock may
# reach a package. When packages differ, the files that differ inside them
# are named.
# Usage: check_reproducible.sh <folder of the first build's .deb files>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
first=$(realpath "$1")
fail() { echo "FAIL: $*" >&2; exit 1; }

second=$root/build/reproduce/other-folder/brisko
rm -rf "$root/build/reproduce"
TZ=Pacific/Kiritimati bash -c 'umask 0002 && "$0" "$1"' "$root/scripts/package.sh" "$second" >"$root/build/reproduce.log" 2>&1 ||
    { tail -50 "$root/build/reproduce.log"; fail "the second build failed (log: build/reproduce.log)"; }
second_out=$(dirname "$second")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
differ=()
count=0
for deb in "$first"/*.deb; do
    name=$(basename "$deb")
    other=$second_out/$name
    [ -f "$other" ] || fail "the second build made no $name"
    count=$((count + 1))
    cmp -s "$deb" "$other" && continue
    differ+=("$name")
    rm -rf "$work/a" "$work/b"
    mkdir -p "$work/a" "$work/b"
    dpkg-deb -R "$deb" "$work/a"
    dpkg-deb -R "$other" "$work/b"
    echo "$name differs:" >&2
    diff -rq "$work/a" "$work/b" >&2 || true
    diff <(dpkg-deb -c "$deb" | awk '{print $1, $2, $4, $5, $6}') \
        <(dpkg-deb -c "$other" | awk '{print $1, $2, $4, $5, $6}') >&2 || true
done
[ "$(ls "$second_out"/*.deb | wc -l)" -eq "$count" ] || fail "the two builds made different sets of packages"
[ ${#differ[@]} -eq 0 ] || fail "not reproducible: ${differ[*]}"
echo "Reproducible: the second build's $count packages are byte-identical"
