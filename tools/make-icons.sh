#!/usr/bin/env bash
# Draws the application icon (a sixteen-pin counter chip with a divide mark) at the hicolor sizes.
# The PNGs are committed; run this again only to change the drawing. Needs imagemagick.
set -euo pipefail
out="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/window/icons"
mkdir -p "$out"
pins=""
for y in 40 84 128 172; do
    pins+="roundrectangle 20,$y 56,$((y + 14)) 2,2 roundrectangle 200,$y 236,$((y + 14)) 2,2 "
done
for size in 16 32 48 64 128 256; do
    convert -size 256x256 xc:none \
        -fill '#b8b8b8' -stroke '#606060' -strokewidth 3 -draw "$pins" \
        -fill '#2b2b2b' -stroke '#101010' -strokewidth 4 -draw 'roundrectangle 48,20 208,236 14,14' \
        -fill '#101010' -stroke none -draw 'circle 128,22 128,36' \
        -fill '#c0ffc0' -draw 'roundrectangle 70,60 186,196 8,8' \
        -fill '#e00000' -draw 'circle 128,88 128,98 roundrectangle 88,120 168,136 3,3 circle 128,168 128,178' \
        -resize "${size}x${size}" "PNG32:$out/corvell-settings-$size.png"
done
