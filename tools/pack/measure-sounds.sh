#!/bin/bash
# Measures every sound in a built package against the rules of docs/sound.md: the length, the peak (never above -2 dB)
# and the level of the whole. For a track, the quietest quarter second shows a rest that is too long, and the last and
# first 50 ms, which should be alike, show a gap at the seam. An effect's whole level counts its dying tail too.
#
#   tools/pack/measure-sounds.sh build/package [NAME_FILTER]
#
# It needs sox and jq. Levels are in dB of full scale.
set -euo pipefail

package=$1 filter=${2:-}
manifest=$(ls "$package"/manifest-"$(cat "$package/version.txt")".json)

# The name goes last, since Chinese characters would put the columns out of line.
printf '%7s %7s %7s %9s %7s %7s  %s\n' seconds peak rms quietest last first sound
jq -r '.assets[] | select(.kind == "audio") | "\(.location) \(.file)"' "$manifest" |
  sed 's|^Assets/Arts/AudioClip/||' | grep -- "$filter" | sort |
  while read -r name file; do
    path=$package/$file
    seconds=$(soxi -D "$path")
    read -r peak rms < <(sox "$path" -n stats 2>&1 | awk '/^Pk lev dB/ { p = $4 } /^RMS lev dB/ { r = $4 } END { print p, r }')
    quietest=$(sox "$path" -n stats -w 0.25 2>&1 | awk '/^RMS Tr dB/ { print $4 }')
    last=$(sox "$path" -n trim -0.05 stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
    first=$(sox "$path" -n trim 0 0.05 stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
    printf '%7.2f %7s %7s %9s %7s %7s  %s\n' "$seconds" "$peak" "$rms" "$quietest" "$last" "$first" "$name"
  done
