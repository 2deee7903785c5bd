# What rendering music and rendering effects share. SOUNDFONT names the instruments' file.

set -euo pipefail
export LC_ALL=C
# The same noise on every run, and no dither.
export SOX_OPTS="-R -D -V1"

readonly RATE=44100
# Leaves room for the overshoot of the Ogg encoder, and for clips that sound together.
readonly PEAK_DB=-3
readonly FLOAT=(-e floating-point -b 32)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# perform SCORE WAV: plays a score without reverb, and leaves its MIDI file in $work/score.mid.
perform() {
    local complaints
    complaints=$(abc2midi "$1" -o "$work/score.mid" | grep -E '^(Error|Warning)' || true)
    if [[ $complaints ]]; then
        echo "$1: $complaints" >&2
        exit 1
    fi
    fluidsynth -niq -R 0 -C 0 -r $RATE -O float -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 \
        -F "$2" "$SOUNDFONT" "$work/score.mid"
}

# master WAV OGG MEASURE DB: encodes with the figure MEASURE of sox's stats at DB, or as near as the peak allows.
master() {
    local gain
    # stats overlooks the first quarter of a second, which is all there is of a click.
    gain=$(sox "$1" -n pad 0.25 stats 2>&1 | awk -v measure="$3" -v target="$4" -v peak=$PEAK_DB '
        /^Pk lev dB/ { headroom = peak - $4 }
        index($0, measure) == 1 { wanted = target - $4 }
        END { print wanted < headroom ? wanted : headroom }')
    mkdir -p "$(dirname "$2")"
    sox "$1" -C 4 --comment "" "$2" gain "$gain"
}
