#!/usr/bin/env bash
# Renders the SVG sources in this folder into the PNGs that brisko.qrc and
# data/desktop/ ship. The build uses only the PNGs; run this by hand after
# editing a picture (needs rsvg-convert from Debian's librsvg2-bin and the
# DejaVu fonts for the logo's lettering).
set -euo pipefail
art=$(cd "$(dirname "$0")" && pwd)
res=$(dirname "$art")
desktop=$(cd "$res/../.." && pwd)/data/desktop

render() { # svg, size in px (square unless a height follows), output
    local svg=$1 w=$2 h=$3 out=$4
    mkdir -p "$(dirname "$out")"
    rsvg-convert -w "$w" -h "$h" "$svg" -o "$out"
}

for name in New Open Save Print Preview NoDrop DragItem; do
    render "$art/toolbar/$name.svg" 16 16 "$res/toolbar/$name.png"
    render "$art/toolbar/$name.svg" 32 32 "$res/toolbar/$name@2x.png"
done
for name in AddToList MoveUp MoveDown; do
    render "$art/buttons/$name.svg" 24 24 "$res/buttons/$name.png"
    render "$art/buttons/$name.svg" 48 48 "$res/buttons/$name@2x.png"
done
# The logo embeds icon.svg by a relative link, so render from this folder.
(cd "$art" && render logo.svg 360 120 "$res/splash/logo.png" &&
    render logo.svg 720 240 "$res/splash/logo@2x.png")
render "$art/icon.svg" 64 64 "$res/icon.png"
render "$art/icon.svg" 256 256 "$res/icon-256.png"

# The 16 px icon has its own drawing; the larger ones scale the full one.
render "$art/icon-small.svg" 16 16 "$desktop/icons/hicolor/16x16/apps/com.fenwoodlabs.Brisko.png"
for size in 32 48 64 128 256; do
    render "$art/icon.svg" $size $size \
        "$desktop/icons/hicolor/${size}x${size}/apps/com.fenwoodlabs.Brisko.png"
done
