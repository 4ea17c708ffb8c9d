# The jellies are small, wet and rubbery: high voices, and a wobble in everything they do.
speaker pitch=4 size=.88 breath=.15

# The cups
20301002   lidHint     : (squeak len=.12 > rest len=.08 > squeak len=.14 pitch=3) gain=-5
20301003   lidOpen     : rip len=.22 shape=rise gain=-7 > pop pitch=-3 + slideUp len=.3 gain=-10
20301004   plop        : splat gain=-3 + wobble at=.03
20301005   footstep    : (footstep + squish pitch=6 len=.1 shape=fall gain=-6)
20301023   greet voice : hello pitch=2

# The slide
20301007   seated      : bloop pitch=-2 + sparkle at=.05
20301009   slide       : slideDown len=1.1 + wind len=1.1 shape=swell gain=-9
20301010   flyUp       : boing len=.35 + slideUp len=.5 at=.05 gain=-5
20301011   pullOut     : stretch len=.16 gain=-6 > pop pitch=-6 + wobble pitch=5 at=.05 gain=-5
20301024   slideLaugh voice : whee len=.8 pitch=1 > giggle pitch=1
20301025_1 struggle voice : hum tune="0 3" len=.3 times=2 every=.42 step=1 + stretch len=.7 gain=-12
    > cry "Oof!" len=.35 pitch=1 > rest len=.3
20301025_2 struggle voice : cry "eh" len=.22 tune="0 3" pitch=1 times=3 every=.33 step=1 + squeak times=3 every=.33 gain=-14

# The meal
20301014   think       : bloop times=3 every=.12 step=4 gain=-4
20301015   fruitHome   : swish pitch=-5 gain=-5 > bloop pitch=-4
20301017   hopDown     : boing len=.4 pitch=3 + squish pitch=4 at=.05 gain=-6
20301018   turn        : swish pitch=-3 gain=-4 + wobble len=.3 pitch=7
20301022_1 giggle voice : giggle pitch=1
20301022_2 giggle voice : laugh "hu ha hu hah" pitch=2
20301026   openMouth voice : cry "Aah!" len=.8 tune="-1 1 2 2" pitch=1
20301027   chew voice : munch count=4 len=.95 pitch=2
20301028   swallow voice : gulp pitch=2
20301029   burp voice : burp > rest len=.12 > giggle count=2 pitch=1 gain=-6
