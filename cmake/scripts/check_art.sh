#!/usr/bin/env bash
# Fails if two art files draw the same picture, since either could win: check_art.sh LIST.txt...
set -euo pipefail

topic_of() { basename "${1%/*}"; }

declare -A first
status=0
mapfile -t svgs < <(cat "$@")
for svg in "${svgs[@]}"; do
    name=${svg##*/}
    name=${name%.svg}
    other=${first[$name]:-}
    first[$name]=$svg
    [[ $other ]] || continue

    echo "${name//+//} is drawn by both $(topic_of "$other").jsonnet and $(topic_of "$svg").jsonnet" >&2
    # Whichever of the two stays must draw the picture again.
    rm -f "$other" "$svg" "${other%/*}.txt" "${svg%/*}.txt"
    status=1
done
exit $status
