#!/usr/bin/env bash
# Builds the Debian packages build/package/<name>_<version>_<arch>.deb: the
# program (brisko), one package per FWL library (libfwlunitconverter1,
# libfwlregistry1) and their development package (libfwl-dev). A Release
# build of its own (preset "package": prefix /usr, no tests, -O2 as Debian
# builds its packages), with Debian's hardening flags, packed by CPack.
# Prints the paths of the packages. Install the program with:
#   sudo apt install ./build/package/brisko_*.deb ./build/package/libfwl*[0-9]_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh package

# The compiler and linker flags Debian builds its own packages with
# (fortified functions, stack protector, read-only relocations); CMake reads
# them from the environment when it first configures the build folder.
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS

rm -f build/package/*.deb
scripts/build.sh package
cpack --preset package

# CPack adds maintainer scripts that run ldconfig for libraries in /usr/lib;
# the library packages' ldconfig trigger already does that. Without them,
# removing a package leaves nothing behind, not even dpkg's record of it.
repack=$(mktemp -d)
trap 'rm -rf "$repack"' EXIT
for deb in build/package/*.deb; do
    rm -rf "$repack/root"
    dpkg-deb -R "$deb" "$repack/root"
    rm -f "$repack/root/DEBIAN/postinst" "$repack/root/DEBIAN/postrm"
    dpkg-deb --root-owner-group -b "$repack/root" "$deb" >/dev/null
    echo "$deb"
done
