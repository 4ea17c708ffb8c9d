# The cookies have small, crisp voices: 1 is cheeky, 2 sweet, 3 hearty and 4 bright.
speaker pitch=1 size=1.02 breath=-.2
let crunch len=.2 : crackle len=$len count=34 pitch=-5 shape=fall + noise "1900 800" len=.09 shape=pluck gain=-3

# The box
20303001   boxPushed   : noise "700 1100" q=2 len=.38 shape=swell tremolo=34 + hum tune="0 3" len=.3 pitch=6 gain=-5
20303002   boxCloses   : noise "1100 650" q=2 len=.28 shape=rise tremolo=34 gain=-4 > knock pitch=-8
20303003   boxAway     : whoosh len=.5 + slideUp len=.35 gain=-9 + chime at=.3 gain=-4
20303004   jumpOut     : boing len=.35 pitch=8 + swish gain=-8
20303005   footstep    : (knock pitch=2 + crackle len=.04 count=4 gain=-12)

# The gymnasium
20303006   spring      : boing len=.38 pitch=-1 gain=-3
20303007   flight      : slideUp len=.45 > slideDown len=.45 gain=-3
20303008   landWhole   : thud pitch=5 + xylophone "G5 C6:2" beat=.07 at=.03 gain=-4
20303009   crack       : thud + crunch len=.45 + knock pitch=6 times=3 every=.09 fade=4 at=.15 gain=-8

# The clinic
20303010   fits        : click pitch=-6 + marimba "E5 A5 C#6:2" beat=.05 at=.02
20303011   dipperOut   : squish pitch=-4 > stretch len=.25 pitch=5 gain=-6 > bloop pitch=4
20303012   honey loop  : smear len=1.6 pitch=-5 + bubbles len=1.6 count=7 pitch=-7 gain=-5
20303013   flip        : swish pitch=-3 + pop pitch=3 at=.13 gain=-6
20303030   squeeze     : squish pitch=2 + squeak len=.1 at=.1 gain=-14
20303032   mended      : magic + celesta "E5+G5+C6:5" at=.5 gain=-5

# Voices, in the order of the cookies' numbers
20303014   greeting voice : hello pitch=3 + crunch len=.1 at=.05 gain=-14
20303022   greeting voice : cry "Hi!" len=.45 tune="1 5 2" pitch=4
20303019   greeting voice : cry "Hey there!" len=.65 tune="3 2 0 1" pitch=0
20303027   greeting voice : cry "Yoo hoo!" len=.7 tune="5 5 1 2" pitch=3
20303016   jumpCry voice : whee len=.4 pitch=2 > whoa len=.6 pitch=2
20303024   jumpCry voice : whee len=.55 pitch=4 > uhOh pitch=4
20303021   jumpCry voice : cry "Hup!" len=.25 tune="0 4" > cry "Yahoo!" len=.8 tune="0 2 6 3"
20303029   jumpCry voice : whee len=.8 pitch=3
20303017   sad voice   : cry "Ow!" len=.4 tune="3 0 -2" pitch=2 times=3 every=.55 step=-1 fade=2
20303025   sad voice   : cry "Boo hoo" len=.8 tune="3 1 3 -2" pitch=4 times=2 every=.9 step=-1 fade=2
20303018   wail voice  : cry "Wah!" len=.9 tune="2 4 1 -2" pitch=2 tremolo=9 depth=.5
20303026   wail voice  : cry "Oh no!" len=.9 tune="3 5 2 -2" pitch=4 tremolo=9 depth=.4
20303015_1 laughOne voice : giggle "hee hih" count=4 pitch=3
20303015_2 laughOne voice : laugh count=2 pitch=3 > giggle count=2 pitch=4
20303023_1 laughTwo voice : giggle "hi hee hi" count=6 pitch=4 size=.9
20303023_2 laughTwo voice : cry "Tee hee!" len=.5 tune="3 5 3" pitch=3 > giggle count=3 pitch=4
20303020_1 laughThree voice : laugh "ha ha hoh" count=5 pitch=-1 size=1.1
20303020_2 laughThree voice : yay > laugh "hah ho" count=2 size=1.1
20303028_1 laughFour voice : giggle count=4 pitch=2 > whee len=.4 pitch=3
20303028_2 laughFour voice : laugh "he ha heh" count=3 pitch=4
