# Bread is soft and dry: a deep voice for the loaf, lighter ones for its slices, and crumbs in everything.
speaker pitch=-2 size=1.1 breath=.05

# The bag
20306001 untie       : rustle len=.35 count=16 gain=-4 + stretch len=.3 pitch=3 gain=-6
20306002 ropeFalls   : slideDown len=.7 gain=-4 + rustle len=.4 at=.05 shape=fall gain=-5
20306003 standUp     : pop pitch=-6 times=2 every=.16 step=4 + slideUp len=.45 pitch=-7 at=.15 gain=-5
20306004 footstep    : (footstep pitch=-3 + crackle len=.06 count=4 gain=-12)

# The cutting board
20306005 crouch      : puff pitch=-6 + thud gain=-3 + tone "420 210" len=.2 wave=soft shape=fall gain=-8
20306006 sliceOff    : chop + crackle len=.25 count=14 shape=fall gain=-7
20306007 hopAside    : boing len=.35 pitch=-2 + crackle len=.2 count=10 pitch=-6 shape=fall gain=-8
20306015 saw loop    : (saw every=.16 times=3 + crackle len=.96 count=30 gain=-9) gain=-3
20306016 offcutFalls : rip len=.12 pitch=-6 gain=-6 > slideDown len=.45 pitch=-3
20306017 crumbs      : sprinkle len=.5 count=16 pitch=-12 shape=fall + crackle len=.5 count=18 shape=fall gain=-3
20306019 greet voice : hello

# The slide: a tumble, a belly ride, a dash into the wall and a plain ride
20306008 tumble      : boing len=.3 pitch=-2 at=.73 + boing len=.3 at=1.33 + boing len=.3 pitch=3 at=1.83 + whoosh gain=-8
20306009 bellyRide   : slideUp len=.3 gain=-8 + (slideDown len=.8 pitch=-4 + wind len=.8 shape=swell gain=-6) at=.75
20306010 wallRide    : slideDown len=1.1 pitch=2 at=.42 + (thud + wobble pitch=4 len=.35) at=1.77
20306011 ride        : slideDown len=1.1 + wind len=1.1 shape=swell gain=-9 + xylophone "C6 A5 G5 E5 D5 C5" beat=.17 gain=-9
20306020 laugh voice : whee len=.6 > giggle count=4
20306021 tumbleCry voice : whoa len=.8 at=.2 > cry "Oof!" len=.3 times=2 every=.5 step=2 at=.3
20306022 laugh voice : laugh "ha hah ha ha he" count=6 pitch=-1
20306023 laugh voice : giggle count=4 pitch=1 > whoa len=.75 pitch=1

# The toaster
20306012 dropIn      : clank pitch=-4 gain=-5 + thud + bloop pitch=-4 at=.04 gain=-4
20306013 press       : click pitch=-8 + clank len=.15 gain=-8 + ratchet count=4 every=.04 at=.04 gain=-8
20306014 popOut      : boing len=.4 pitch=5 + ding gain=-5 + whoosh len=.5 at=.05 gain=-8
20306018 toastReady  : ding + glockenspiel "G6:3" at=.14 gain=-3
20306024 jumpCry voice : yay pitch=1
20306025 jumpCry voice : whee len=.55 pitch=2
20306026 jumpCry voice : cry "Yahoo!" len=.7 tune="0 1 6 3"

# The animals jump for joy
20306027 foxCheer voice : cry "Yippee!" len=.65 tune="1 0 5 4" pitch=1 + boing len=.3 pitch=4 gain=-10
20306028 rabbitCheer voice : (yay pitch=4 > giggle count=3 pitch=3) + boing len=.25 pitch=9 gain=-10
20306029 bearCheer voice : cry "Hooray!" len=.8 tune="-1 0 4 1" pitch=-4 + boing len=.4 pitch=-3 gain=-10
