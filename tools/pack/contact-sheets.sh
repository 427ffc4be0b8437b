#!/bin/bash
# Draws every sprite at its size in the game (one canvas unit a pixel, as on a 720 × 1280 screen) and gathers each
# group on one labelled sheet, so that the art can be looked over as the player will see it.
#
#   tools/pack/contact-sheets.sh build/supermarket-pack assets OUT_FOLDER [SCALE]
#
# It needs rsvg-convert and ImageMagick's montage. OUT_FOLDER/Group.png is the sheet of a group.
set -euo pipefail

packer=$1 assets=$2 out=$3 scale=${4:-1}
drawings=$(mktemp -d)
trap 'rm -rf "$drawings"' EXIT

"$packer" --drawings "$assets" "$drawings"
mkdir -p "$out"
for group in "$drawings"/*/; do
  name=$(basename "$group")
  mkdir -p "$drawings/png/$name"
  for svg in "$group"*.svg; do
    read -r width height < <(grep -o 'viewBox="0 0 [0-9.]* [0-9.]*"' "$svg" | head -1 | tr -d '"' |
      awk -v s="$scale" '{ printf "%d %d\n", $3 * s + 0.5, $4 * s + 0.5 }')
    rsvg-convert -w "$width" -h "$height" "$svg" -o "$drawings/png/$name/$(basename "$svg" .svg).png" &
  done
  wait
  montage "$drawings/png/$name"/*.png -background '#E8E0D0' -label '%t' -pointsize 11 -geometry +6+6 -tile 10x \
    "$out/$name.png"
done
