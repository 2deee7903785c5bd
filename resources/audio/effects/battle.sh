# Turns, spells, blows and effects. What helps rises in pitch, what harms falls.

spellBook() {
    swell 0 -2 0.05 0.1 pinknoise bandpass 2800 0.7q tremolo 30 70
    swell 0.11 0 0.05 0.12 pinknoise bandpass 2100 0.7q tremolo 24 60
    phrase 0.1 -3 0.6 $CELESTA "e b6"
    room 35
    loudness -21
}

spell() {
    swell 0 -7 0.2 0.4 pinknoise bandpass 2400 0.6q phaser 0.7 0.7 3 0.6 1.8 -s
    phrase 0 0 0.9 $CELESTA "EABeab [e'b]8"
    phrase 0.1 -6 0.9 $CHOIR "[EBe]10"
    room 55
}

endTurn() {
    phrase 0 0 0.55 $TAIKO "D3 G,6"
    phrase 0 -4 0.55 $PIZZICATO "[A,D]3 [E,B,]6"
    room 25
    loudness -18
}

# A blade cuts the air and lands.
basicAttack() {
    swell 0 -2 0.07 0.06 whitenoise bandpass 2300 1q lowpass 5000
    strike 0.09 0 0.16 "sine 260/80" overdrive 8
    strike 0.09 -2 0.1 pinknoise bandpass 1300 0.7q
    strike 0.09 -16 0.28 "sine 2210 sine 3170 sine 4430" remix -
}

# String, flight and hit.
rangedAttack() {
    phrase 0 -2 0.2 $GUITAR "E,3"
    swell 0.02 -6 0.06 0.12 whitenoise bandpass 3600 2.5q
    swell 0.02 -19 0.04 0.14 "sine 2400/1100"
    knock 0.19 0 1100
    strike 0.19 -2 0.12 "sine 230/100"
}

# A shock wave through the whole line.
globalAttack() {
    swell 0 -4 0.14 0.1 pinknoise bandpass 1200 0.6q
    strike 0.15 0 0.55 "sine 170/45" overdrive 10
    strike 0.15 -1 0.7 pinknoise lowpass 1400
    phrase 0.15 -3 0.7 $TAIKO "E,8"
    room 40
    loudness -13
}

takeDamage() {
    strike 0 0 0.2 "sine 210/65" overdrive 12
    strike 0 -1 0.13 pinknoise bandpass 800 0.7q
    strike 0 -9 0.04 whitenoise bandpass 2600 1q
    loudness -14
}

# A sting, and acid that hisses.
takeVenomDamage() {
    strike 0 0 0.16 "sine 240/90"
    strike 0.01 -7 0.45 whitenoise bandpass 4200 1.2q tremolo 31 60
    strike 0.07 -5 0.08 "sine 300/640"
    strike 0.16 -8 0.08 "sine 240/520"
    loudness -16
}

takeShieldDamage() {
    strike 0 -1 0.12 "sine 240/130"
    strike 0 -4 0.05 whitenoise bandpass 2200 1q
    strike 0 0 0.4 "sine 523 sine 847 sine 1342 sine 2093 sine 2871" remix -
    room 25
    loudness -16
}

gainShield() {
    strike 0 -4 0.12 "sine 190/120"
    swell 0 -12 0.08 0.1 whitenoise bandpass 4200 4q
    phrase 0.02 0 0.6 $VIBRAPHONE "[Gd]2 [dg]8"
    room 30
    loudness -17
}

dodgeSuccess() {
    swell 0 0 0.07 0.09 pinknoise bandpass 1100 1.4q
    swell 0.08 -3 0.05 0.14 pinknoise bandpass 2700 1.6q
    swell 0.04 -15 0.1 0.08 "sine 600/1500"
    loudness -19
}

gainHealth() {
    phrase 0 0 0.9 $HARP "G B d g10"
    phrase 0.1 -6 0.8 $VIBRAPHONE "[Bdg]10"
    room 45
    loudness -17
}

gainStamina() {
    swell 0 -12 0.1 0.06 "triangle 330/880"
    phrase 0.02 0 0.45 $MARIMBA "A e a5"
    room 25
    loudness -18
}

# Clear water.
cleanse() {
    swell 0 -11 0.15 0.45 whitenoise bandpass 5200 1q
    phrase 0 0 0.9 $CELESTA "e' d' b g [ad']10"
    room 55
    loudness -18
}

buff() {
    phrase 0 0 0.6 $DULCIMER "D A d6" lowpass 5000
    swell 0 -10 0.18 0.2 "sine 294/587" tremolo 16 40
    room 35
    loudness -18
}

debuff() {
    phrase 0 0 0.6 $VIBRAPHONE "[E_B]2 [_E A]2 [_B,E]6"
    swell 0 -7 0.06 0.36 "triangle 294/123" tremolo 13 60
    room 35
    loudness -18
}

# A cauldron bubbles.
debuffVenom() {
    strike 0 0 0.1 "sine 210/520"
    strike 0.08 -3 0.08 "sine 330/760"
    strike 0.17 -1 0.11 "sine 170/430"
    strike 0.25 -6 0.07 "sine 390/880"
    strike 0.33 -7 0.1 "sine 230/540"
    swell 0 -17 0.15 0.3 whitenoise bandpass 3600 1q
    room 25
    loudness -18
}

# Links run out, and the lock falls shut.
debuffShackle() {
    strike 0 -7 0.12 "sine 2310 sine 3390 sine 4720" remix -
    strike 0.06 -5 0.12 "sine 1980 sine 3050 sine 4310" remix -
    strike 0.11 -6 0.12 "sine 2520 sine 3610 sine 5060" remix -
    strike 0.18 -4 0.12 "sine 1760 sine 2830 sine 3940" remix -
    knock 0.28 0 1000
    strike 0.28 -1 0.3 "sine 196 sine 467 sine 811 sine 1290" remix -
    room 25
    loudness -17
}
