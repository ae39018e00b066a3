#!/usr/bin/env bash
# Draws the pictures of one art file: render_art.sh TOPIC.jsonnet LIST.txt RESOURCES
# Their SVG is kept in a folder beside LIST.txt, which ends up naming them all.
set -euo pipefail

source=$1 list=$2 resources=$3
svgs=${list%.txt}
scripts=$(dirname "$0")
readonly parallel_pictures=4

draw() {
    local svg=$1 name=$2 output=$resources/$2
    mkdir -p "${output%/*}"
    case $name in
        *.jpg) bash "$scripts/render_cover.sh" "$svg" "$output" ;;
        images/*)
            # The plain size comes last: it is the one whose age is checked.
            rsvg-convert --zoom 4 "$svg" -o "${output%.png}@4x.png"
            rsvg-convert --zoom 2 "$svg" -o "${output%.png}@2x.png"
            rsvg-convert "$svg" -o "$output"
            ;;
        *) rsvg-convert "$svg" -o "$output" ;;
    esac
}

# jsonnet makes no folders, so a picture's path is flattened into one name. It leaves an unchanged
# file alone, so only the pictures that differ are drawn again.
mkdir -p "$svgs"
jsonnet --string --multi "$svgs" --output-file "$list.new" --tla-code-file "art=$source" --exec \
    'function(art) { [std.strReplace(path, "/", "+") + ".svg"]: art[path] for path in std.objectFields(art) }'

running=0
while read -r svg; do
    name=${svg##*/}
    name=${name%.svg}
    name=${name//+//}
    [[ $svg -nt $resources/$name ]] || continue
    draw "$svg" "$name" &
    if ((++running >= parallel_pictures)); then
        wait -n
        running=$((running - 1))
    fi
done < "$list.new"
for (( ; running > 0; running--)); do wait -n; done

mv "$list.new" "$list"
