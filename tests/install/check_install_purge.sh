#!/usr/bin/env bash
# Installs the runtime packages with the README's install command (as root,
# without its sudo), as a user would, checks that it installs exactly those
# three and that the README's command for developers adds libfwl-dev and
# nothing else; checks that the
# desktop then knows .bsk files as Brisko lists and that the program answers,
# purges them again and checks that nothing of them is left: no file or
# folder that was not there before (the MIME database's generated entry
# included), no package that was not installed before (what apt brought in
# for them is purged with them), no dpkg record, and .bsk files back to
# text/plain. Needs root; refuses to run when a Brisko package is installed
# already, since its purge would then remove something that was there before.
# Usage: check_install_purge.sh   (after scripts/package.sh)
set -euo pipefail
cd "$(dirname "$0")/../.."
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "run as root: the packages are installed into this machine"

# The README's two install commands, their .deb paths as the shell expands
# them here; the first is the user's, the second the developer's.
readme_install() {
    grep '^    sudo apt install ' README.md | sed -n "${1}p" | sed 's/^    sudo apt install //'
}
# shellcheck disable=SC2207 # the globs are meant to expand
runtime=($(readme_install 1))
# shellcheck disable=SC2207
development=($(readme_install 2))
package_names() { for deb in "$@"; do dpkg-deb -f "$deb" Package; done | sort | tr '\n' ' '; }
[ "$(package_names "${runtime[@]}")" = "brisko libfwlregistry1 libfwlunitconverter1 " ] ||
    fail "the README's install command installs: $(package_names "${runtime[@]}")"
[ "$(package_names "${development[@]}")" = "brisko libfwl-dev libfwlregistry1 libfwlunitconverter1 " ] ||
    fail "the README's command for developers installs: $(package_names "${development[@]}")"

ours=(brisko libfwlunitconverter1 libfwlregistry1 libfwl-dev)
if dpkg -l "${ours[@]}" 2>/dev/null | grep -q '^[a-z][a-z] '; then
    fail "a Brisko package is known to dpkg already: $(dpkg -l "${ours[@]}" 2>/dev/null | grep '^[a-z][a-z] ')"
fi

work=$(mktemp -d)
brought=
# A failed check purges what it installed, so that the next run starts from
# the same machine.
cleanup() {
    # shellcheck disable=SC2086 # one package a word
    [ -z "$brought" ] || "${apt[@]}" purge $brought >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 -y -q)

# Everything on the system side of the file system, apt's and dpkg's own
# bookkeeping and logs left out; caches that are rebuilt in place (the MIME
# database, the icon cache) keep their names and so do not show.
snapshot() {
    find /usr /etc /opt /var/lib -xdev \
        \( -path /var/lib/dpkg -o -path /var/lib/apt -o -path /var/lib/systemd \) -prune -o -printf '%y %p\n' |
        sort
}
installed_packages() { dpkg-query -W -f '${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" {print $2}' | sort; }
bsk_type() {
    touch "$work/list.bsk"
    XDG_DATA_DIRS=/usr/local/share:/usr/share HOME=$work/home xdg-mime query filetype "$work/list.bsk"
}

mkdir -p "$work/home"
[ "$(bsk_type)" = text/plain ] || fail ".bsk is $(bsk_type) before the install, not text/plain"
snapshot >"$work/files.before"
installed_packages >"$work/packages.before"

"${apt[@]}" install "${runtime[@]}" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "apt install failed"; }
installed_packages >"$work/packages.installed"
brought=$(comm -13 "$work/packages.before" "$work/packages.installed")
echo "apt installed: $(tr '\n' ' ' <<<"$brought")"
for package in brisko libfwlunitconverter1 libfwlregistry1; do
    grep -qx "$package" <<<"$brought" || fail "$package was not installed"
done
grep -q '^libfwl-dev' <<<"$brought" && fail "the runtime packages brought libfwl-dev in"
[ "$(bsk_type)" = application/x-brisko-list ] || fail ".bsk is $(bsk_type) once installed"
/usr/bin/brisko --version >/dev/null || fail "the installed brisko does not answer --version"

# shellcheck disable=SC2086 # one package a word
"${apt[@]}" purge $brought >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "apt purge failed"; }
purged=$brought
brought=

installed_packages >"$work/packages.after"
if ! diff "$work/packages.before" "$work/packages.after" >&2; then
    fail "the installed packages differ from before the install (< before, > after)"
fi
if dpkg -l "${ours[@]}" 2>/dev/null | grep -q '^[a-z][a-z] '; then
    fail "dpkg still knows: $(dpkg -l "${ours[@]}" 2>/dev/null | grep '^[a-z][a-z] ')"
fi
snapshot >"$work/files.after"
if ! diff "$work/files.before" "$work/files.after" >&2; then
    fail "the file system differs from before the install (< before, > after)"
fi
[ "$(bsk_type)" = text/plain ] || fail ".bsk is $(bsk_type) after the purge, not text/plain"
echo "Installed and purged without a trace: $(tr '\n' ' ' <<<"$purged")"
