# The noodles are light and springy, and their day is all water, warm air and steam.
speaker pitch=0 size=.95 breath=.3

# The bag
20307001   tear loop    : rip len=1.2 + rustle len=1.2 count=30 gain=-8
20307002   jumpOut      : rustle len=.18 count=10 gain=-6 + boing len=.4 pitch=5 at=.04 + slideUp len=.35 gain=-10
20307008   wavyStep     : (footstep pitch=4 + rustle len=.05 count=3 gain=-10)
20307012   whoop voice : whee len=.55 pitch=3 + boing len=.3 pitch=6 gain=-12
20307013   whoop voice  : yay pitch=2 vibrato=.6 rate=6
20307014   whoop voice  : cry "Yahoo!" len=.7 tune="0 -1 6 4" pitch=1
20307015   hi voice     : cry "Hi!" len=.5 tune="0 4 3 1" pitch=2

# The bath
20307003   step         : (footstep pitch=1 + bloop pitch=9 len=.06 shape=fall gain=-14)
20307004   dive         : splash pitch=-2 + thud gain=-10
20307005   straighten   : bubbles len=.25 count=8 gain=-6 + slideUp len=.25 gain=-8 + chime at=.12
20307006   leapOut      : splash pitch=4 len=.35 shape=fall + slideUp len=.4 at=.05 gain=-6

# The dryer
20307007   dryer loop   : (motor len=2 pitch=7 gain=-8 + noise "1500" q=.6 len=2) gain=-7
20307020   blown loop voice : (cry "Whoa!" len=.8 tune="0 3 2 4" tremolo=11 depth=.6 pitch=2 > rest len=.15
    > giggle pitch=2 tremolo=11 depth=.4 > rest len=.3) gain=-3

# The iron
20307010   ironShuts    : click pitch=-6 + clank pitch=4 len=.15 shape=fall at=.04 gain=-5
20307011   ironOpens    : click pitch=-2 + boing len=.25 pitch=10 at=.03 gain=-8
20307019   spotIron voice : wow pitch=1 vibrato=.5 rate=5

# On the way
20307016   chuckle voice : giggle "hih he hih" count=4 pitch=1
20307017   chuckle voice : laugh "heh he heh" count=3 pitch=2 > hum tune="2 4" len=.2
20307018   chuckle voice : talk "La la la!" pitch=3
20307021   laugh voice  : giggle count=6 pitch=3
20307022   laugh voice : laugh "ha he ha heh" pitch=3 vibrato=.4 rate=7
20307023   laugh voice  : laugh count=2 pitch=1 > giggle count=3 pitch=2
20307024   painted      : harp "G4 B4 D5 G5 B5 D6:3" beat=.05 + sparkle pitch=-5 at=.2 gain=-3
