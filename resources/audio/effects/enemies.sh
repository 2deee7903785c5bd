# Enemies' deaths. Any of them may be heard for any enemy, so none has a voice of its own.

# A groan and a fall.
enemyDeath1() {
    swell 0 -2 0.03 0.36 "sawtooth 170/70" tremolo 29 55 bandpass 520 1.2q lowpass 1800
    strike 0.3 0 0.25 "sine 150/55" overdrive 6
    strike 0.3 -6 0.25 pinknoise lowpass 900
    room 30
    loudness -16
}

# It falls to pieces.
enemyDeath2() {
    strike 0 0 0.25 "sine 180/60" overdrive 6
    knocks 950 0.03:-1 0.1:-3 0.15:-2 0.24:-6 0.3:-8 0.39:-11 0.45:-15
    strike 0.02 -8 0.55 pinknoise lowpass 1500
    room 25
    loudness -16
}

# It goes up in smoke.
enemyDeath3() {
    strike 0 0 0.2 "sine 200/70"
    swell 0 -3 0.05 0.55 pinknoise bandpass 1000 0.6q
    swell 0.04 -8 0.08 0.5 "triangle 620/190" tremolo 11 55
    room 50
    loudness -16
}

# It sinks down.
enemyDeath4() {
    phrase 0 -2 0.55 $BASSOON "B, _B, A, E,5"
    phrase 0.16 0 0.6 $TAIKO "E,8"
    strike 0.16 -9 0.4 pinknoise lowpass 1200
    room 30
    loudness -16
}
