#!/bin/sh
# The compiled help file as other help readers meet it:
#  - compiled again in two other folders, it comes out byte for byte the same
#    as the build's own;
#  - every topic its context map names is a path inside the file ("/x.htm"),
#    not a folder of the machine that built it;
#  - decoded by an independent reader (extract_chmLib, Debian libchm-bin),
#    it holds the contents, the index and every topic of the staging folder,
#    none of them holds a byte above 127, and every topic declares its
#    character set.
#
#   check_help_file.sh <chmcmd> <brisko_chm_clear_times> <compile_help.sh>
#                      <staging folder> <built brisko.chm>
set -eu

chmcmd=$1
clear_times=$2
compile=$3
stage=$4
built=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for folder in a "another folder, deeper/b"; do
    mkdir -p "$work/$folder"
    for file in "$stage"/*; do
        case "$file" in
        */brisko.chm | *.xml) ;;
        *) cp "$file" "$work/$folder/" ;;
        esac
    done
    sh "$compile" "$chmcmd" "$clear_times" "$work/$folder" 2>"$work/compile.log" ||
        fail "compiling in $folder: $(cat "$work/compile.log")"
    cmp -s "$built" "$work/$folder/brisko.chm" || fail "compiled in $work/$folder, brisko.chm differs from $built"
done

command -v extract_chmLib >/dev/null || fail "extract_chmLib (Debian libchm-bin) is needed"
extract_chmLib "$built" "$work/out" >/dev/null || fail "extract_chmLib cannot read $built"

# #STRINGS: the topic names of the context map, each ended by a zero byte.
topics=$(tr '\000' '\n' <"$work/out/#STRINGS" | grep -v '^$' || true)
[ -n "$topics" ] || fail "the context map names no topic"
for topic in $topics; do
    case "$topic" in
    /*/* | [!/]*) fail "the context map names $topic, not a path inside the file" ;;
    esac
    [ -f "$work/out$topic" ] || fail "the context map names $topic, which the file does not hold"
done

# What went in must come out: the contents, the index and every topic of the
# staging folder, each one present in the decoded file and ASCII throughout.
checked=0
for source in "$stage"/brisko.hhc "$stage"/brisko.hhk "$stage"/*.htm; do
    name=$(basename "$source")
    [ -f "$source" ] || fail "the staging folder $stage holds no $name"
    file="$work/out/$name"
    [ -f "$file" ] || fail "$name did not come out of $built"
    beyond=$(LC_ALL=C tr -d '\000-\177' <"$file" | wc -c)
    [ "$beyond" -eq 0 ] || fail "$name holds $beyond bytes above 127"
    case "$name" in
    *.htm) grep -qi 'charset=' "$file" || fail "$name declares no character set" ;;
    esac
    checked=$((checked + 1))
done
echo "checked $checked files; the context map names: $(echo $topics)"
