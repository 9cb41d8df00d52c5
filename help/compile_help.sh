#!/bin/sh
# Compiles the help project in a staging folder into brisko.chm there, so that
# the file depends on the topics alone:
#
#   compile_help.sh <chmcmd> <brisko_chm_clear_times> <staging folder>
#
# chmcmd writes each context-mapped topic into the file as the project's
# absolute folder followed by the topic's name, so a help file compiled in
# /home/x/build/help/chm names that folder, other help readers find no topic
# by its context number, and every build folder gives other bytes. Run with
# the staging folder as its root (a private mount namespace, the system's
# /usr, /proc and /dev bound in, nothing changed outside), it writes
# "/overview.htm": the topic's path inside the help file. The compile times
# chmcmd stamps into the file are cleared afterwards.
#
# Where user namespaces are not available, chmcmd runs in the folder as it
# is, and the file works in Brisko's own help window only.
set -eu

chmcmd=$(readlink -f "$1")
clear_times=$(readlink -f "$2")
stage=$(cd "$3" && pwd)
cd "$stage"
rm -f brisko.chm

compile_in_own_root() {
    case "$chmcmd" in
    /usr/*) ;;
    *) return 1 ;;
    esac
    command -v unshare >/dev/null 2>&1 || return 1
    # The mount points are made here and removed again below; the project
    # lists its files, so chmcmd takes nothing from them.
    mkdir usr proc dev
    ln -s usr/lib lib
    ln -s usr/lib64 lib64
    status=0
    unshare --user --map-root-user --mount sh -c '
        mount --rbind /usr usr && mount --rbind /proc proc && mount --rbind /dev dev &&
        exec chroot . "$0" --verbosity 0 brisko.hhp' "$chmcmd" >/dev/null 2>&1 || status=$?
    rmdir usr proc dev
    rm lib lib64
    [ "$status" -eq 0 ] && [ -f brisko.chm ]
}

if ! compile_in_own_root; then
    echo "compile_help.sh: chmcmd cannot run with the help project as its root here;" \
         "brisko.chm will name the build folder" >&2
    rm -f brisko.chm
    "$chmcmd" --verbosity 0 brisko.hhp >/dev/null
fi
"$clear_times" brisko.chm
