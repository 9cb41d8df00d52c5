#!/usr/bin/env bash
# Checks the Debian package's file list (dpkg-deb -c) against the install
# layout in package_files.txt: the same files and links, nothing more; the
# program executable; the libraries' SONAME links pointing at the real files;
# no build-tree path recorded in the CMake packages.
# Usage: check_package_files.sh <brisko_*.deb>
set -euo pipefail
deb=$1
here=$(cd "$(dirname "$0")" && pwd)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
fail() { echo "FAIL: $*" >&2; exit 1; }

listing=$(dpkg-deb -c "$deb")
expected=$(grep -v '^#' "$here/package_files.txt" | sed "s|@MULTIARCH@|$multiarch|g" | sort)
actual=$(awk '$1 !~ /^d/ {print $6}' <<<"$listing" | sed 's|^\./||' | sort)
if [ "$expected" != "$actual" ]; then
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    fail "the package's files differ from the install layout (< expected, > in the package)"
fi

grep -Eq '^-rwxr-xr-x root/root .* \./usr/bin/brisko$' <<<"$listing" || fail "usr/bin/brisko is not an executable owned by root"
for library in FWLUnitConverter FWLRegistry; do
    grep -q "lib$library\.so\.1 -> lib$library\.so\.1\.0\.0$" <<<"$listing" || fail "lib$library.so.1 does not point at the library"
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
build_tree=$(cd "$here/../.." && pwd)
if grep -rl "$build_tree" "$unpacked/usr/lib/$multiarch/cmake" "$unpacked/usr/include"; then
    fail "the CMake packages or headers name the build tree"
fi
echo "The package holds exactly the install layout ($(wc -l <<<"$actual") files and links)."
