#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed program
# there, offscreen, in a throwaway settings folder:
#  1. the layout: brisko in bin/ with nothing beside it, its files in
#     share/brisko/;
#  2. the installed brisko itself: it starts, loads FWLUnitConverter and
#     FWLRegistry from the prefix (not from the build tree), keeps running and
#     says nothing on stderr; then it is stopped;
#  3. installed_program_check, copied beside it: brisko's own start-up in the
#     installed layout, checked from inside (no warning, help topic 1001,
#     normal close).
# Usage: run_installed_program.sh <build folder> <installed_program_check>
set -euo pipefail
build=$1
check=$2

work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

[ -x "$prefix/bin/brisko" ] || fail "no bin/brisko"
[ "$(ls "$prefix/bin")" = brisko ] || fail "bin/ holds more than the program: $(ls "$prefix/bin")"
for file in BriskoData.txt brisko.chm; do
    [ -s "$prefix/share/brisko/$file" ] || fail "no share/brisko/$file"
done

export QT_QPA_PLATFORM=offscreen
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config
export XDG_RUNTIME_DIR=$work/runtime
export LC_ALL=C.UTF-8
unset LD_LIBRARY_PATH
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

# 2. The installed program. Its libraries must come from the prefix.
"$prefix/bin/brisko" >"$work/brisko.out" 2>"$work/brisko.err" &
pid=$!
loaded=
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    if grep -q "^.* $prefix/lib[^ ]*/libFWLUnitConverter\.so" "/proc/$pid/maps" 2>/dev/null &&
        grep -q "^.* $prefix/lib[^ ]*/libFWLRegistry\.so" "/proc/$pid/maps" 2>/dev/null; then
        loaded=yes
        break
    fi
    sleep 0.1
done
[ -n "$loaded" ] || fail "the installed brisko did not load its libraries from $prefix: $(cat "$work/brisko.err")"
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the installed brisko ended early: $(cat "$work/brisko.err")"
kill -TERM "$pid"
wait "$pid" || true
pid=
# The offscreen platform says which window calls it cannot carry out;
# anything else (a missing library, plugin or file) is a fault.
if grep -v '^This plugin does not support ' "$work/brisko.err" >"$work/brisko.faults"; then
    fail "the installed brisko wrote to stderr: $(cat "$work/brisko.faults")"
fi

# 3. Start-up, help and close in the installed layout.
cp "$check" "$prefix/bin/"
"$prefix/bin/$(basename "$check")" "$prefix"
