# The ice creams are cold and crisp: wafer footsteps, glassy bells, and bright voices.
speaker pitch=3 size=.8 breath=.35

let wafer : footstep pitch=4 + crackle len=.05 count=4 gain=-9

# Getting about
20309002 walk loop    : (wafer len=.25 > wafer pitch=3 len=.25) times=2 every=.5 gain=-4
20309009 hop          : (boing len=.2 pitch=8 gain=-5 + wafer)
20309015 hopAlong solo voice : hum tune="5 7" len=.2 > hum tune="9" len=.2 > hum tune="12 12" len=.25 > rest len=.08
    > cry "La la la!" len=.5 tune="4 2 0 4"

# The fridge
20309001 fridgeDoor   : click pitch=-9 + pop pitch=-10 at=.04 + wind len=.9 pitch=8 shape=fall at=.08 gain=-8
    + celesta "E7 B6 G6 E6:3" beat=.07 at=.2 gain=-9
20309010 cheer voice  : yay pitch=2 + chime at=.15 len=.5 gain=-12
20309011 cheer voice : whee len=.45 pitch=3
20309012 cheer voice  : cry "Woo hoo!" len=.55 tune="0 5 2 6"

# The wishes
20309013 laugh voice  : giggle pitch=2 tremolo=9 depth=.3
20309014 laugh voice  : laugh pitch=3 tremolo=9 depth=.3

# The machine
20309003 fruitIn      : bloop pitch=-6 + clank pitch=-4 gain=-12 + squish at=.05 gain=-5
20309018 pourMilk     : pour len=.85 pitch=-3 + gulp pitch=-2 times=3 every=.26 step=2 gain=-6
20309005 switchOn     : click pitch=-6 > rest len=.04 > click pitch=-2 + tone "660 990" len=.16 wave=soft shape=swell gain=-6
20309006 churn        : motor len=4.7 glide="-7 0 1 0 1 0 1 0 -6" gain=-4 + smear len=4.7 gain=-9
    + musicbox "G5 E5 G5 C6 G5 E5 F5 A5 D6 A5 G5 B5 D6 B5 C6:3" beat=.26 at=.2 gain=-7
20309007 scoopOut     : squish pitch=-2 gain=-4 + pop pitch=-5 at=.06 + thud pitch=7 at=.45 gain=-7
20309008 bowlJump     : slideUp len=.4 gain=-5 + clink pitch=-4 at=.5 + chime at=.52 gain=-5

# Dressing up
20309016 admire voice : wow pitch=3
20309017 delight voice : cry "Ooh la la!" len=.8 tune="0 4 2 5" pitch=1
