#!/usr/bin/env bash
# Makes a short sound from a tune (.abc) or a list of sox effects (.sox):
# render_sound.sh SOUNDFONT SOURCE OUT.wav|OUT.mp3
set -euo pipefail
soundfont=$1 source=$2 out=$3

peak=-14 # dB; keeps the sounds under the music

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [[ $source == *.abc ]]; then
    bash "$(dirname "$0")/render_midi.sh" "$soundfont" "$source" "$work/raw.wav"
else
    # Each line is one stretch of the sound.
    while read -ra effects; do
        [[ ${effects[0]:-#} == \#* ]] || sox -V1 -R -r 44100 -n -t f32 - "${effects[@]}"
    done <"$source" | sox -V1 -t f32 -r 44100 -c 1 - "$work/raw.wav"
fi

sox -V1 -D "$work/raw.wav" -b 16 "$work/sound.wav" remix - norm $peak \
    silence 1 1s 0.05% reverse silence 1 1s 0.1% fade t 0.01 reverse fade t 0.001

if [[ $out == *.mp3 ]]; then
    lame --quiet -b 96 "$work/sound.wav" "$out"
else
    cp "$work/sound.wav" "$out"
fi
