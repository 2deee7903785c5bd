#!/usr/bin/env bash
# render_effects.sh BOOK FOLDER CLIP...: renders recipes of a book, each to FOLDER/CLIP.ogg.
# A recipe stacks layers. Each starts AT so many seconds, peaks at DB, and may end with sox effects.

source "$(dirname "$0")/audio_common.sh"

readonly LAYER_HEADROOM_DB=12

# layer AT DB INPUT [EFFECT...]
layer() {
    local file="$work/layer${#layers[@]}.wav"
    sox "$3" -r $RATE -c 1 "${FLOAT[@]}" "$file" "${@:4}" norm $(($2 - LAYER_HEADROOM_DB)) pad "$1"
    layers+=(-v 1 "$file")
}

# strike AT DB SECONDS WAVE [EFFECT...]: starts at once and dies away. WAVE is as for sox's synth: "sine 200/80".
strike() {
    layer "$1" "$2" -n synth "$3" $4 gain -12 "${@:5}" fade t 0.002 fade p 0 "$3" "$3" fade t 0 "$3" "$3" \
        fade t 0 "$3" "$3"
}

# swell AT DB RISE FALL WAVE [EFFECT...]: grows, then fades.
swell() {
    local seconds
    seconds=$(awk "BEGIN { print $3 + $4 + 0.001 }")
    layer "$1" "$2" -n synth "$seconds" $5 gain -12 "${@:6}" fade h "$3" "$seconds" "$4"
}

# phrase AT DB SECONDS PROGRAM NOTES [EFFECT...]: ABC notes of 50 ms a unit on a General MIDI instrument.
phrase() {
    printf 'X:1\nM:none\nL:1/16\nQ:1/4=300\nK:C\n%%%%MIDI program %s\n%%%%MIDI beat 96 96 96 1\n%s z32\n' "$4" "$5" \
        >"$work/phrase.abc"
    perform "$work/phrase.abc" "$work/phrase.wav"
    layer "$1" "$2" "$work/phrase.wav" remix - trim 0 "$3" "${@:6}" fade h 0 "$3" "$(awk "BEGIN { print $3 / 2 }")"
}

# knock AT DB HERTZ: a small hard thing meets wood.
knock() {
    strike "$1" "$2" 0.045 whitenoise bandpass "$3" 5q
    strike "$1" $(($2 - 5)) 0.06 "sine $(($3 / 4))/$(($3 / 5))"
}

# knocks HERTZ AT:DB...: a run of knocks, no two in a row at one pitch.
knocks() {
    local percents=(100 122 88 109 94 131 103) turn=0 hit
    for hit in "${@:2}"; do
        knock "${hit%:*}" "${hit#*:}" $(($1 * percents[turn++ % ${#percents[@]}] / 100))
    done
}

# room PERCENT: how much the whole clip reverberates.
room() { reverberance=$1; }

# loudness DB: the level of the clip's loudest twentieth of a second.
loudness() { level=$1; }

readonly CELESTA=8 GLOCKENSPIEL=9 VIBRAPHONE=11 MARIMBA=12 BELLS=14 DULCIMER=15 GUITAR=24 PIZZICATO=45 HARP=46 \
    TIMPANI=47 STRINGS=48 CHOIR=52 TRUMPET=56 HORN=60 BASSOON=70 KALIMBA=108 TAIKO=116

source "$1"
for clip in "${@:3}"; do
    layers=() reverberance=10 level=-15
    "$clip"
    sox -m "${layers[@]}" "$work/clip.wav" highpass 45 lowpass 11000 pad 0 1 reverb "$reverberance" 60 50 0 0 -6 \
        norm -1 reverse silence 1 0.005 -54d fade t 0.01 reverse
    master "$work/clip.wav" "$2/$clip.ogg" "RMS Pk dB" "$level"
done
