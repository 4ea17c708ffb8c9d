# The cake is big and soft: a low voice, and a cushioned landing.
speaker pitch=-4 size=1.32 breath=.3

# The gift box
20302001   lidOff      : pop pitch=-7 + slideUp len=.5 at=.03 gain=-5 + sparkle at=.15 gain=-8
20302002   jumpOut     : boing len=.45 pitch=-2 + whee len=.55 pitch=-2 at=.08 gain=-5 + thud at=.68
20302003   walk loop   : footsteps every=.333 pitch=-3 gain=-3

# Coming close and going back
20302007   grow        : boing len=.3 pitch=-3 gain=-4 + harp "C4 E4 G4 C5 E5 G5:2" beat=.06 len=1.4 shape=fall + thud at=.45 gain=-4
20302009   shrink      : harp "G5 E5 C5 G4 E4 C4:2" beat=.06 len=1.4 shape=fall + whoosh len=.4 gain=-8 + thud pitch=3 at=.45 gain=-6
20302020_1 laugh voice : laugh "he ha he hah" pitch=-1
20302020_2 laugh voice : giggle "hu hih hu" pitch=-2
20302020_3 laugh voice : yay pitch=-1 > laugh count=3 pitch=-1

# The hunt
20302010   candleFlies : (slideUp len=.4 tremolo=14 > slideDown len=.35 pitch=2 tremolo=14)
    + noise "2600" q=1.5 len=.75 tremolo=9 shape=swell gain=-8
20302023_2 squeeze     : squish + rustle len=.08 count=6 pitch=-6 gain=-5
20302023_3 squeeze     : squish pitch=3 + rustle len=.08 count=6 pitch=-3 gain=-5
20302023_4 squeeze     : splat pitch=3 + bubbles len=.25 count=5 pitch=5 at=.06 gain=-6 + pop at=.16 gain=-3

# The wish
20302012   ignite      : rip len=.12 pitch=4 gain=-6 > puff pitch=-5 + celesta "A5 E6:3" beat=.07 gain=-4
20302013   boxSways    : musicbox "G5 G5 A5:2" beat=.22 + ratchet count=5 every=.1 gain=-14
20302014   crank loop  : ratchet count=8 every=.11 gain=-6
# The crank is done at five sixths of this sound, so the last chord is held for the rest.
20302015   birthdaySong :
    musicbox "G5:3 G5 A5:4 G5:4 C6:4 B5:8   G5:3 G5 A5:4 G5:4 D6:4 C6:8
              G5:3 G5 G6:4 E6:4 C6:4 B5:4 A5:4   F6:3 F6 E6:4 C6:4 D6:4 C6:8" beat=.115
    + celesta "r:4 C4:4 E4+G4:8   G3:4 D4+F4:8   G3:4 D4+F4:8   C4:4 E4+G4:8
               C4:4 E4+G4:8   F3:4 C4+F4:8   C4+G4:8 G3+F4:4   C4+E4+G4:8" beat=.115 gain=-6
    + strings "r:88 C4+E4+G4:26" beat=.115 gain=-18

# The cloud and the party
20302016   blow loop   : wind len=2 pitch=3
20302021_1 blownAt loop voice : whoa len=.9 pitch=-1 > rest len=.5
20302021_2 blownAt loop voice : cry "Ooh!" len=.8 tune="0 3 1 3" vibrato=1 rate=9 > giggle count=3 pitch=-1 > rest len=.3
20302017   fireworks   : bang pitch=-4 times=3 every=.22 vary=2 fade=2 + crackle len=1.2 at=.1 shape=fall gain=-9
    + fanfare at=.15 gain=-5
