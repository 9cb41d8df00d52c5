#!/usr/bin/env bash
# The list file type as a desktop sees it once the build is installed into a
# temporary prefix: the shared MIME database built from the installed
# package file names *.bsk application/x-brisko-list (whatever the file holds),
# as a text type, and the installed desktop entry is the program for it.
# Usage: run_file_type.sh <build folder>
set -euo pipefail
build=$1
type=application/x-brisko-list

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
package=$prefix/share/mime/packages/com.fenwoodlabs.Brisko.xml
[ -s "$package" ] || fail "no share/mime/packages/com.fenwoodlabs.Brisko.xml"
# Only the prefix and the system's own database; the user's folders are empty.
export XDG_DATA_DIRS=$prefix/share:/usr/share
export XDG_DATA_HOME=$work/data
export XDG_CONFIG_HOME=$work/config
export XDG_CONFIG_DIRS=$work/config-dirs
export HOME=$work/home
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$HOME"
# What the shared-mime-info and desktop-file-utils packages' triggers do
# after a package installs into /usr/share.
update-mime-database "$prefix/share/mime"
update-desktop-database "$prefix/share/applications"

# A saved list, and an empty file: the name decides.
printf '1;Length;1;foot;0.3048;meter\r\n' >"$work/trip.bsk"
: >"$work/empty.bsk"
for file in trip.bsk empty.bsk; do
    found=$(xdg-mime query filetype "$work/$file")
    [ "$found" = "$type" ] || fail "xdg-mime says $file is '$found', not $type"
done

grep -q 'sub-class-of type="text/plain"' "$package" || fail "the list type is not a kind of text/plain"
grep -q "<comment>Brisko list</comment>" "$package" || fail "the list type's comment is not \"Brisko list\""

default=$(xdg-mime query default "$type")
[ "$default" = com.fenwoodlabs.Brisko.desktop ] || fail "the program for $type is '$default'"
echo "Installed, *.bsk is $type and opens with com.fenwoodlabs.Brisko.desktop."
