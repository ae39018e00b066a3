#!/usr/bin/env bash
# Draws an SVG as a JPEG: render_cover.sh COVER.svg OUT.jpg
set -euo pipefail

# Colour is kept at full resolution: subsampling smears the edges of flat shapes.
rsvg-convert "$1" | pngtopnm | cjpeg -quality 88 -sample 1x1 -optimize -outfile "$2"
