# The hamburgers are round and hearty: the first has the higher voice, the second a deep chuckle.
speaker pitch=-7 size=1.45 breath=-.1

# The wrappers
20310001   tearFront   : rip len=.32 + rustle len=.3 at=.15 gain=-6 + pop pitch=-6 at=.3 gain=-4
20310002   tearLeft    : rustle len=.15 count=8 gain=-4 > rip len=.22 pitch=3 + pop pitch=-2 at=.2 gain=-5
20310003   tearRight   : rip len=.28 pitch=-3 + rustle len=.35 pitch=2 at=.12 gain=-5 + stretch len=.2 pitch=6 gain=-10
20310004   footstep    : (footstep pitch=-3 + puff pitch=-6 len=.08 gain=-12)
20310012   greet voice : hello pitch=1
20310013   greet voice : cry "Hi there!" len=.7 tune="3 2 0 -1" pitch=-2
20310014   walkLaugh voice : giggle "heh hi heh" count=6 pitch=0
20310015   walkLaugh voice : laugh "ho hu hoh hu" count=4 pitch=-2

# Lettuce and tomato
20310005   dropIn      : slideDown len=.22 gain=-8 > thud pitch=2 + boing len=.4 pitch=2 gain=-5
    + rustle len=.2 count=10 at=.02 gain=-8
20310006   pick        : crackle len=.1 count=14 pitch=-4 gain=-2 + pop pitch=2 at=.06
20310007   board       : whoosh len=.25 pitch=-4 > knock pitch=-6 + knock pitch=-4 at=.12 gain=-7
20310008   slicing loop : saw every=.2 pitch=-3 + bubbles len=.4 count=5 pitch=3 gain=-9
20310009   serve       : slideUp len=.28 gain=-8 + splat pitch=5 at=.38 gain=-3 + clink at=.4 gain=-10
20310026   sliceFalls  : chop + splat pitch=3 at=.1 gain=-6

# The grill
20310010   onGrill     : splat pitch=-2 + sizzle len=.7 shape=fall at=.04 gain=-3
20310011   shake       : drums "maracas maracas cabasa maracas" beat=.11
20310022   seasoning loop : (sprinkle len=1.2 count=60 + drums "shaker shaker shaker shaker shaker shaker" beat=.2 gain=-3) gain=-4
20310023   sizzle      : sizzle len=2.4 shape=swell gain=-5 + crackle len=2.4 count=45 pitch=-14 gain=-4
20310024   turnOver    : swish pitch=-2 + clank pitch=7 gain=-12 + splat at=.38 gain=-4

# Catching
20310016   landShout voice : thud + cry "Hey!" len=.4 tune="1 4 1" at=.05
20310017   runLaugh voice : giggle "hoh hi ho" count=5 pitch=-1
20310018   runLaugh voice : laugh "hah hee ha" count=4 pitch=2
20310019   runLaugh voice : whee len=.55 pitch=-1
20310020   joy voice   : (yay pitch=1 > giggle count=7) gain=-7
20310021   joy voice   : cry "Hooray!" len=.9 pitch=-2 > laugh count=6 pitch=-2
20310025   catchFood   : boing len=.25 pitch=4 gain=-4 + chew at=.27 gain=2 + gulp pitch=-3 at=.42 gain=-6
