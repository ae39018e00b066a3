#!/usr/bin/env bash
# Makes a song's excerpt, all of one length and one loudness: render_song.sh SOUNDFONT TUNE.abc OUT.mp3
set -euo pipefail
export LC_ALL=C
soundfont=$1 tune=$2 out=$3

seconds=32
fade_seconds=2
loudness=-2100 # hundredths of a decibel, as bash has no fractions

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The RMS level in hundredths of a decibel, after any effects given.
level() {
    if [[ $(sox "$1" -n "${@:2}" stats 2>&1) =~ RMS\ lev\ dB\ +(-[0-9]+)\.([0-9]{2}) ]]; then
        echo "${BASH_REMATCH[1]}${BASH_REMATCH[2]}"
    else
        echo -9600 # silence
    fi
}

bash "$(dirname "$0")/render_midi.sh" "$soundfont" "$tune" "$work/full.wav"
sox -V1 "$work/full.wav" "$work/cut.wav" remix - norm -6 silence 1 1s 0.2% trim 0 $seconds

# The ear is less sensitive to bass, so it counts for less.
heard=$(level "$work/cut.wav" highpass 150 treble 3 2000)

# A tune's last echo goes on for a while, so the length alone does not prove enough music.
length=$(sox --info -V1 -D "$work/cut.wav")
if ((${length%.*} < seconds)) ||
    (($(level "$work/cut.wav" trim $((seconds - fade_seconds))) < heard - 1500)); then
    echo "$tune: ends before $seconds s; repeat it with a P: line" >&2
    exit 1
fi

sox -V1 -R "$work/cut.wav" -b 16 "$work/even.wav" \
    gain -l "$((loudness - heard))e-2" fade t 0.003 $seconds $fade_seconds
lame --quiet -b 96 "$work/even.wav" "$out"
