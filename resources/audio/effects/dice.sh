# Bone dice on a wooden table. Bounces come closer together and softer as a die settles.

turnStartDiceShake() {
    knocks 2500 0:-7 0.025:-4 0.055:-8 0.14:-3 0.165:0 0.2:-6 0.28:-4 0.305:-1 0.335:-5 0.42:-7 0.45:-11
    swell 0 -16 0.15 0.33 pinknoise bandpass 700 1q tremolo 7 90
    loudness -21
}

diceRoll1() {
    strike 0 -5 0.1 "sine 170/110"
    knocks 1800 0:0 0.05:-2 0.16:-3 0.23:-5 0.33:-6 0.39:-9 0.47:-10 0.53:-13 0.58:-15 0.615:-19
    loudness -19
}

diceRoll2() {
    strike 0.03 -5 0.1 "sine 150/100"
    knocks 2050 0:-3 0.03:0 0.11:-4 0.21:-3 0.26:-7 0.37:-8 0.44:-9 0.51:-13 0.55:-14 0.6:-17 0.63:-21
    loudness -19
}

diceRoll3() {
    strike 0 -5 0.1 "sine 185/120"
    knocks 1620 0:0 0.09:-1 0.13:-5 0.25:-4 0.35:-7 0.38:-9 0.49:-10 0.57:-14 0.64:-16 0.68:-20
    loudness -19
}

diceRoll4() {
    strike 0 -6 0.1 "sine 160/105"
    knocks 1920 0:-1 0.02:-3 0.07:0 0.19:-5 0.28:-5 0.32:-9 0.4:-11 0.455:-13 0.495:-17 0.52:-20
    loudness -19
}

# The dice are swept up again.
diceReroll() {
    swell 0 -7 0.12 0.08 pinknoise bandpass 1600 0.9q
    knocks 2350 0.04:-8 0.08:-5 0.115:-2 0.15:0 0.2:-5
    loudness -20
}
