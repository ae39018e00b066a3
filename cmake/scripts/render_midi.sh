#!/usr/bin/env bash
# Plays an ABC tune into a floating-point WAV file: render_midi.sh SOUNDFONT TUNE.abc OUT.wav
set -euo pipefail
soundfont=$1 tune=$2 out=$3
trap 'rm -f "$out.abc" "$out.mid"' EXIT

cat "$(dirname "$0")/../../assets/music/common.abh" "$tune" >"$out.abc"

# abc2midi succeeds whatever it finds, but a bar of the wrong length is a wrong tune.
if ! report=$(abc2midi "$out.abc" -o "$out.mid" 2>&1) || [[ $report =~ Warning|Error ]]; then
    echo "$tune (lines count from the top of common.abh): $report" >&2
    exit 1
fi

fluidsynth -niq -g 0.4 -r 44100 -C 0 -o synth.reverb.room-size=0.5 -O float -T wav \
    -F "$out" "$soundfont" "$out.mid"
