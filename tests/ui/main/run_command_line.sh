#!/usr/bin/env bash
# The built program's command line, with no display at all: --help and
# --version answer and exit 0, anything else gets one usage line on stderr
# and exit status 2. None of them may need a window.
# Usage: run_command_line.sh <brisko>
set -uo pipefail
brisko=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# arguments (| between them) | exit status | stdout must hold | stderr lines
cases=(
    "--version|0|Brisko 1.0.0|0"
    "--help|0|Usage: brisko [FILE]|0"
    "--bogus|2||1"
    "a.bsk|b.bsk|2||1"
    "--version|a.bsk|2||1"
)
for case in "${cases[@]}"; do
    IFS='|' read -r -a fields <<<"$case"
    n=${#fields[@]}
    want_status=${fields[n - 3]}
    want_out=${fields[n - 2]}
    want_err_lines=${fields[n - 1]}
    args=("${fields[@]:0:n-3}")
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" XDG_CONFIG_HOME="$work/.config" \
        "$brisko" "${args[@]}" >"$work/out" 2>"$work/err" </dev/null
    status=$?
    problem=
    [ "$status" -eq "$want_status" ] || problem="exit status $status, not $want_status"
    if [ -n "$want_out" ] && ! grep -qF -- "$want_out" "$work/out"; then
        problem="$problem; stdout lacks '$want_out'"
    fi
    if [ -z "$want_out" ] && [ -s "$work/out" ]; then problem="$problem; stdout not empty"; fi
    err_lines=$(wc -l <"$work/err")
    [ "$err_lines" -eq "$want_err_lines" ] || problem="$problem; $err_lines lines on stderr"
    if [ -n "$problem" ]; then
        echo "FAIL: brisko ${args[*]}: $problem" >&2
        sed 's/^/  stdout: /' "$work/out" >&2
        sed 's/^/  stderr: /' "$work/err" >&2
        failures=$((failures + 1))
    fi
done
# The help in the desktop's language; an unknown language gets English.
# So is the usage line for a command line it does not understand.
for case in "de_DE.UTF-8|--help|0|out|Aufruf: brisko [DATEI]" "fr_FR.UTF-8|--help|0|out|Usage : brisko [FICHIER]" \
    "es_ES.UTF-8|--help|0|out|Usage: brisko [FILE]" "de_DE.UTF-8|--bogus|2|err|Aufruf: brisko [--help | --version | DATEI]" \
    "fr_FR.UTF-8|--bogus|2|err|Usage : brisko [--help | --version | FICHIER]"; do
    IFS='|' read -r locale argument want_status stream want_out <<<"$case"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_MESSAGES LC_ALL="$locale" LANG="$locale" \
        HOME="$work" XDG_CONFIG_HOME="$work/.config" "$brisko" "$argument" >"$work/out" 2>"$work/err" </dev/null
    status=$?
    if [ "$status" -ne "$want_status" ] || ! grep -qF -- "$want_out" "$work/$stream"; then
        echo "FAIL: LC_ALL=$locale brisko $argument: exit status $status" >&2
        sed 's/^/  stdout: /' "$work/out" >&2
        sed 's/^/  stderr: /' "$work/err" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "The command line answers without a display."
