# The menus: wood, paper and plucked strings. What is heard on every tap is short and quiet.

# Coins on the counter.
menuShop() {
    knock 0 -6 1500
    phrase 0.01 0 0.45 $GLOCKENSPIEL "b e'4" lowpass 6000
    loudness -21
}

menuHeroes() {
    knock 0 -8 1300
    phrase 0 0 0.45 $HORN "[G,D]2 [DG]4"
    room 30
    loudness -20
}

# A map is unrolled.
menuMap() {
    swell 0 -6 0.07 0.14 pinknoise bandpass 2600 0.8q tremolo 34 60
    phrase 0.03 0 0.5 $HARP "G B d6"
    loudness -20
}

menuDice() {
    knocks 2000 0:0 0.06:-4 0.11:-8
    phrase 0.02 -3 0.35 $MARIMBA "d g4"
    loudness -20
}

# Two blades cross.
menuPvp() {
    phrase 0 0 0.4 $TAIKO "G,4"
    strike 0.02 -9 0.35 "sine 1976 sine 2710 sine 3951" remix -
    loudness -20
}

menuSettingsPopup() {
    knocks 2400 0:-3 0.04:-5 0.08:-3
    phrase 0.08 0 0.3 $KALIMBA "A4"
    loudness -22
}

menuGlossaryPopup() {
    swell 0 0 0.06 0.12 pinknoise bandpass 3000 0.7q tremolo 28 70
    phrase 0.08 -2 0.4 $HARP "[EB]6"
    loudness -22
}

# The click of an ordinary button.
menuPopup() {
    knock 0 -3 1700
    phrase 0 0 0.16 $MARIMBA "d2"
    loudness -22
}

menuPopupClose() {
    swell 0 -12 0.03 0.1 pinknoise bandpass 1100 1q
    phrase 0 0 0.28 $MARIMBA "d G3"
    loudness -22
}

menuPopupOkClose() {
    swell 0 -12 0.08 0.05 pinknoise bandpass 1500 1q
    phrase 0 0 0.3 $MARIMBA "G d3"
    loudness -21
}

basicMenu() {
    swell 0 -7 0.04 0.09 pinknoise bandpass 1900 0.9q
    phrase 0.01 0 0.25 $KALIMBA "B3"
    loudness -22
}

detailsTab() {
    strike 0 -6 0.07 pinknoise bandpass 3200 1q
    knock 0.015 0 2100
    loudness -23
}

tab() {
    knock 0 0 1800
    loudness -23
}

# A strap is pulled tight and its buckle rings.
menuEquipWeapon() {
    strike 0 0 0.12 "sine 220/110"
    knocks 1400 0:-2 0.07:-1
    strike 0.07 -12 0.25 "sine 2349 sine 3320" remix -
    loudness -18
}

mergeHero() {
    phrase 0 -2 0.9 $HARP "G,DGBdgb8"
    phrase 0.32 -3 1.1 $HORN "[G,DGB]12"
    phrase 0.35 -6 1.1 $CELESTA "[gbd']12"
    room 50
}

menuDuplicatesMerge() {
    knocks 1500 0:-6 0.09:-4
    phrase 0.05 0 0.7 $CELESTA "d2 g2 [bd']6"
    room 35
    loudness -17
}

# A hammer blow, and the gleam of the finished work.
menuUpgrade() {
    strike 0 -3 0.15 "sine 200/100"
    strike 0 -8 0.4 "sine 1175 sine 1870 sine 2960" remix -
    phrase 0.08 0 1.0 $CELESTA "G B d g [bd']10"
    phrase 0.08 -4 1.0 $HARP "G, D G B d10"
    room 40
}

# The latch, the lid, and a little fanfare.
menuReward() {
    knocks 900 0:-3 0.08:-1
    phrase 0.12 -2 1.3 $TRUMPET "[B,D]2 [DG]2 [GB]2 [Bd]12" lowpass 4500
    phrase 0.12 -3 1.5 $HARP "G,DGBdgbd'g'12"
    phrase 0.45 -9 1.2 $GLOCKENSPIEL "g2 d'2 b2 g'8" lowpass 7000
    room 50
}

menuDefeat() {
    phrase 0 -3 1.2 $TIMPANI "E,,16"
    phrase 0 0 2.0 $HORN "B,6 A,6 G,6 E,18"
    phrase 0 -4 2.0 $STRINGS "[E,,E,G,]12 [C,,C,E,]6 [E,,B,,E,]18"
    room 60
    loudness -16
}
