# The pizzas are crisp and hearty: crunchy steps and round, lowish voices.
speaker pitch=-5 size=1.22 breath=-.25

# The box
20308001   saw loop    : (saw every=.5) times=2 every=.5 + crackle len=1 count=30 gain=-8
20308002   tapSlice    : pop pitch=-4 + marimba "D5 A5" beat=.05 gain=-4
20308003   smoke       : puff + celesta "A5 D6 F#6 A6:2" beat=.05 at=.08 gain=-8
20308004   walk loop   : ((footsteps every=.25) times=2 every=.5 + crackle len=.05 count=4 times=4 every=.25 gain=-12) gain=-3
20308009   greet voice : hello pitch=-2

# Slicing
20308005_2 slice       : swish gain=-4 + chop at=.04 + marimba "D5" at=.05 gain=-6
20308005_3 slice       : swish pitch=2 gain=-4 + squish len=.14 at=.04 + marimba "F#5" at=.05 gain=-6
20308005_4 slice       : swish pitch=3 gain=-4 + chop pitch=3 at=.04 + marimba "A5" at=.05 gain=-6
20308005_5 slice       : swish pitch=5 gain=-4 + splat pitch=4 at=.04 gain=-2 + marimba "D6" at=.05 gain=-6

# Catching
20308006   goLeft      : slideDown len=.22 gain=-8 + swish pitch=-4 gain=-5
20308007   goRight     : slideUp len=.22 gain=-8 + swish pitch=-2 gain=-5
20308008_1 caught      : bloop pitch=-2 + glockenspiel "D6" at=.03 gain=-5
20308008_2 caught      : bloop + glockenspiel "F#6" at=.03 gain=-5
20308008_3 caught      : bloop pitch=2 + glockenspiel "A6" at=.03 gain=-5
20308010   runLaugh voice : giggle "hu hi hu" count=4 pitch=-1 gain=-4 > rest len=.4
20308011   runLaugh voice : whee len=.55 tune="0 6 3 7 2" pitch=2 gain=-4 > rest len=.4
20308012   runLaugh voice : laugh "ho ha hah" count=3 gain=-4 > rest len=.4
20308013   bowlFull voice : (yay pitch=-1 > laugh pitch=-1) + chime gain=-8

# Topping
20308014   tickled voice : giggle count=3 pitch=-1
20308015   tickled voice : laugh "hi ha hi hah" count=3 pitch=-2
20308016   tickled voice : laugh "hoh ha ha" count=3 pitch=1 > giggle "hee hih" count=2 pitch=2
20308017   kickLaugh voice : (whee len=.7 pitch=1 > giggle count=6 pitch=1) + drums "tambourine" beat=.25 times=8 gain=-12
20308018   twistLaugh voice : (yay pitch=-2 > laugh count=4 pitch=-1) + drums "maracas" beat=.19 times=8 gain=-12
