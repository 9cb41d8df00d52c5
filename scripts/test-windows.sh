#!/usr/bin/env bash
# Builds the FWL libraries and their tests for 64-bit Windows with mingw-w64
# (the "windows" preset, build/windows) and runs the tests under Wine in a
# throwaway prefix: the registry tests against Wine's registry, the
# converter's tests under a US English and a German user locale, which Wine
# takes from the Unix locale. Installs what is missing first, as setup.sh
# does. Exits non-zero when a test fails.
# Usage: scripts/test-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

packages=(cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine64 locales)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg -s "$package" 2>/dev/null | grep -q '^Status: install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The Unix locales the converter's tests run under.
for locale in en_US de_DE; do
    if ! locale -a | grep -qx "$locale.utf8"; then
        "${as_root[@]}" localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
    fi
done

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)"

# Without the "wine" package's wrappers, wine64 is not on PATH.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)

WINEPREFIX="$(mktemp -d)"
export WINEPREFIX
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
export WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: nothing here needs .NET or a web view, and asking for them
# would stall the prefix's start.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The C++ runtime DLLs of the cross compiler, found where it keeps them.
runtime_dirs=()
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    runtime_dirs+=("$(dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")")")")
done
WINEPATH=$(printf '%s;' "${runtime_dirs[@]}")
export WINEPATH
"$wine" wineboot -i 2>/dev/null

status=0
run() {
    echo "== $1 =="
    shift
    "$wine" "$@" || status=1
}
bin=build/windows/bin
LC_ALL=en_US.UTF-8 run "Registry tests (Wine's registry)" "$bin/fwl_registry_tests.exe"
LC_ALL=en_US.UTF-8 FWL_EXPECTED_DECIMAL_SEPARATOR=. FWL_EXPECTED_GROUPING_SYMBOL=, \
    run "Converter tests, en_US" "$bin/converter_tests.exe"
LC_ALL=de_DE.UTF-8 FWL_EXPECTED_DECIMAL_SEPARATOR=, FWL_EXPECTED_GROUPING_SYMBOL=. \
    run "Converter tests, de_DE" "$bin/converter_tests.exe"
exit $status
