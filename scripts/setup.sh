#!/usr/bin/env bash
# Installs the Debian packages that building and testing Brisko needs, and only
# those that are missing, so that a second run costs a few dpkg queries.
# Usage: scripts/setup.sh [package]   ("package" adds what building the Debian
# packages and checking them needs: dpkg-buildpackage with debhelper, lintian,
# autopkgtest and the AppStream validator; the desktop entry validator comes
# with desktop-file-utils, already in the base list)
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    poppler-utils python3
    clang libclang-rt-14-dev clang-format
    fp-utils libmspack-dev libchm-bin
    shared-mime-info xdg-utils libfile-mimeinfo-perl desktop-file-utils
)
if [ "${1:-}" = package ]; then
    packages+=(dpkg-dev debhelper file lintian autopkgtest appstream)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg -s "$package" 2>/dev/null | grep -q '^Status: install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

echo "Installing missing packages: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
