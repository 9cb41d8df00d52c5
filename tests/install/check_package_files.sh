#!/usr/bin/env bash
# Checks the Debian packages' file lists (dpkg-deb -c) against the install
# layout in package_files.txt: each package the same files and links as its
# [name] section, nothing more, and a .deb for every section; the program
# executable; the libraries' SONAME links pointing at the real files; the
# program and the development package depending on the library packages; no
# build-tree path recorded in the CMake packages or headers.
# Usage: check_package_files.sh <deb>...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
version=$(dpkg-deb -f "$1" Version)
fail() { echo "FAIL: $*" >&2; exit 1; }

layout=$(grep -v '^#' "$here/package_files.txt" | sed "s|@MULTIARCH@|$multiarch|g")
sections=$(sed -n 's/^\[\(.*\)\]$/\1/p' <<<"$layout")
section() { awk -v name="[$1]" '/^\[/ {inside = ($0 == name); next} inside' <<<"$layout" | sort; }

declare -A debs=()
for deb in "$@"; do
    name=$(dpkg-deb -f "$deb" Package)
    grep -qxF "$name" <<<"$sections" || fail "$deb: package $name is not in package_files.txt"
    debs[$name]=$deb
    listing=$(dpkg-deb -c "$deb")
    expected=$(section "$name")
    actual=$(awk '$1 !~ /^d/ {print $6}' <<<"$listing" | sed 's|^\./||' | sort)
    if [ "$expected" != "$actual" ]; then
        diff <(echo "$expected") <(echo "$actual") >&2 || true
        fail "$name: the package's files differ from the install layout (< expected, > in the package)"
    fi
done
for name in $sections; do
    [ -n "${debs[$name]:-}" ] || fail "no .deb given for the package $name"
done

grep -Eq '^-rwxr-xr-x root/root .* \./usr/bin/brisko$' <<<"$(dpkg-deb -c "${debs[brisko]}")" ||
    fail "usr/bin/brisko is not an executable owned by root"
for library in FWLUnitConverter FWLRegistry; do
    package=$(tr '[:upper:]' '[:lower:]' <<<"lib${library}1")
    grep -q "lib$library\.so\.1 -> lib$library\.so\.1\.0\.0$" <<<"$(dpkg-deb -c "${debs[$package]}")" ||
        fail "lib$library.so.1 does not point at the library in $package"
    grep -q "lib$library\.so -> lib$library\.so\.1$" <<<"$(dpkg-deb -c "${debs[libfwl-dev]}")" ||
        fail "lib$library.so in libfwl-dev does not point at the SONAME link"
    for user in brisko libfwl-dev; do
        dpkg-deb -f "${debs[$user]}" Depends | tr ',' '\n' | grep -q "^ *$package (\(>=\|=\) $version)$" ||
            fail "$user does not depend on $package ($version): $(dpkg-deb -f "${debs[$user]}" Depends)"
    done
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "${debs[libfwl-dev]}" "$unpacked"
build_tree=$(cd "$here/../.." && pwd)
if grep -rl "$build_tree" "$unpacked/usr/lib/$multiarch/cmake" "$unpacked/usr/include"; then
    fail "the CMake packages or headers name the build tree"
fi
echo "The packages hold exactly the install layout: $(tr '\n' ' ' <<<"$sections")"
