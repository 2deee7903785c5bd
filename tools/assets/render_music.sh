#!/usr/bin/env bash
# render_music.sh SCORE OGG: renders a score as a piece that loops without a seam.

source "$(dirname "$0")/audio_common.sh"

readonly LOUDNESS_DB=-19
readonly TICKS_PER_BEAT=480
readonly TAIL_SECONDS=4

perform "$1" "$work/dry.wav"

# The loop ends on the beat at which the last note is released.
tempo=$(sed -n 's|^Q:1/4=||p' "$1")
samples=$(midi2abc -f "$work/score.mid" -midigram | awk -v ticks=$TICKS_PER_BEAT -v tempo="$tempo" -v rate=$RATE '
    NF == 6 && $2 > end { end = $2 }
    END { printf "%.0f", int(end / ticks + 0.5) * 60 / tempo * rate }')

# What still rings at the end is laid over the start, where it will be heard when the piece comes round.
sox "$work/dry.wav" "$work/wet.wav" pad 0 $TAIL_SECONDS highpass 38 reverb 58 55 90 100 18 -3
sox "$work/wet.wav" "$work/body.wav" trim 0 "${samples}s"
sox "$work/wet.wav" "$work/tail.wav" trim "${samples}s"
sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/loop.wav"

master "$work/loop.wav" "$2" "RMS lev dB" $LOUDNESS_DB
