# The doughnuts are the smallest of the cast: soft, bouncy and quick to laugh.
speaker pitch=7 size=.62 breath=.1

# The plates
20305002   jumpDown     : boing len=.35 pitch=4 + thud pitch=6 at=.5 gain=-5
20305003   footstep     : footstep pitch=4
20305017   hi voice     : cry "Hi!" len=.4 tune="1 5 3" pitch=2
20305018_1 happyShout voice : yay pitch=2
20305018_2 happyShout voice : cry "Woo hoo!" len=.7 tune="0 3 6 2" pitch=2

# The pools
20305004   dropIn       : slideDown len=.3 gain=-5 > boing len=.6 pitch=-2
20305005   ropePull     : stretch len=.6 pitch=3 gain=-4 + ratchet count=5 every=.11 gain=-16
20305006   dive         : splash + splat pitch=-4 gain=-5
20305007   leapOut      : squish pitch=-3 + splash pitch=5 gain=-5 + slideUp len=.3 at=.05 gain=-8
20305019_1 laugh voice  : giggle pitch=2
20305019_2 laugh voice  : laugh pitch=3
20305019_3 laugh voice  : whee len=.5 pitch=2 > giggle count=3 pitch=3
20305019_4 laugh voice  : laugh count=2 pitch=1 > giggle count=4 pitch=4

# The train
20305008   hopAboard    : boing len=.25 pitch=6 gain=-3 + knock pitch=-5 at=.3 + ding at=.33 gain=-7
20305020   amazed voice : wow pitch=2
let clack every=.4 : (knock pitch=-9 + knock pitch=-6 at=.09 gain=-3) len=$every
20305009   running loop : (clack times=4 every=.4 + noise "380" q=1.5 len=1.6 tremolo=10 depth=.4 gain=-9
    + noise "3000" q=1 len=.12 shape=pluck times=8 every=.2 gain=-15) gain=-5

# The ride
20305010   racing loop  : (clack every=.16 pitch=3 times=10 + wind len=1.6 pitch=7 gain=-2
    + tone "520" len=1.6 wave=soft vibrato=1.5 rate=10 gain=-14) gain=-3
20305011   braking loop : (clack every=.7 pitch=-2 times=2 + noise "2600" q=9 len=1.4 tremolo=20 depth=.4 gain=-9) gain=-7
20305012   catchBead solo : (pop pitch=4 gain=-5 + glockenspiel "E6 A6:2" beat=.05) gain=-3
20305013   hitCloud     : puff pitch=-5 + wobble len=.3 pitch=2 gain=-5
20305014   cloudScatters : puff times=4 every=.07 step=3 fade=2 + sparkle at=.1 gain=-6
20305015   streamers    : bang pitch=3 gain=-3 + slideUp len=.2 pitch=5 gain=-8 + rustle len=.7 at=.08 shape=fall gain=-7
20305021_1 rideLaugh voice : (giggle pitch=2 + laugh pitch=0 at=.5 gain=-2 + giggle count=4 pitch=4 at=1.2) gain=-4
20305021_2 rideLaugh voice : (rest len=.4 > laugh pitch=3 + whee pitch=1 at=.5 gain=-3 + giggle count=3 at=1.3) gain=-4
20305022_1 excited voice : whee len=.7 pitch=2 + whee len=.7 pitch=-1 at=.08 gain=-4
20305022_2 excited voice : yay pitch=3 + yay at=.07 gain=-4
20305022_3 excited voice : cry "Up we go!" len=.9 tune="0 2 5 4" pitch=2
20305023   loopCry voice : whoa len=1.2 pitch=3 + whee len=1.1 pitch=1 at=.1 gain=-3 | reverb 30
20305024_1 frightened voice : whoa pitch=3 + whoa at=.1 gain=-4
20305024_2 frightened voice : cry "Aah!" len=1 tune="6 5 2 -2" pitch=2 + whee len=.8 at=.1 gain=-6
20305024_3 frightened voice : uhOh pitch=2 > cry "Wee!" len=.8 tune="6 5 2 -1" pitch=2
20305027   rideStops    : noise "3200 1800" q=.8 len=.6 shape=fall gain=-6 + clank pitch=-6 gain=-6 + bells "G5 E5 C5:4" beat=.14 at=.2
20305028   trainWhistle : panflute "E5+G5:2 r E5+G5:4" beat=.09
20305029   leapOff voice : boing len=.3 pitch=5 gain=-3 + cry "Hop!" len=.25 tune="2 5" pitch=2 gain=-3

# The sugar
20305016   pourSugar loop : sprinkle len=1.5 count=120 + rustle len=1.5 count=50 pitch=4 gain=-9
