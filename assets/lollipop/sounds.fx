# The lollipops are hard, bright and springy: glass, bells and the highest voices of the cast.
speaker pitch=9 size=.72 breath=-.15

# The jar
20304001   jarLands    : thud + clink pitch=-6 gain=-4 + clink times=5 every=.06 vary=3 fade=2 at=.08 gain=-9
20304002   lidOff      : ratchet count=5 every=.05 gain=-8 > pop pitch=-7 + slideUp len=.35 gain=-9
20304003   jarRattle   : clink times=4 every=.055 vary=3 fade=2 + knock pitch=2 gain=-6
20304004   flyOut      : slideUp len=.3 gain=-5 > slideDown len=.28 gain=-8 > thud pitch=6 gain=-3
20304005   hop         : (footstep pitch=3 + boing len=.16 pitch=9 gain=-8)
20304007_1 cheer voice : whee len=.55 pitch=3
20304007_2 cheer voice : yay pitch=3
20304007_3 cheer voice : wow pitch=4
20304011_1 laugh voice : hello pitch=4 > giggle count=3 pitch=4
20304011_2 laugh voice : giggle pitch=3
20304011_3 laugh voice : laugh pitch=5

# Paint and sprinkles
20304008_1 skip voice  : giggle count=2 pitch=4 gain=-4
20304008_2 skip voice : giggle "hi hee" count=2 pitch=2 gain=-4
20304009_1 painted voice : sparkle gain=-6 + giggle pitch=3 + laugh pitch=5 at=.2 gain=-3
20304009_2 painted voice : chime gain=-8 + laugh pitch=3 + giggle pitch=5 at=.25 gain=-3
20304010_1 delighted voice : yay pitch=4 > giggle count=4 pitch=4
20304010_2 delighted voice : wow pitch=3 > laugh pitch=4
20304012   spray loop  : spray len=1.5
20304013   sprinkled   : sprinkle len=.35 count=20 shape=fall + glockenspiel "E6 A6:2" beat=.06 gain=-5

# Bow ties
20304006   tieOn       : snip gain=-8 + celesta "G5 C6 E6 G6:3" beat=.06
