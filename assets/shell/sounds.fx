# Buttons
tap_class   tapClass     : pop pitch=1 + marimba "E5 A5:2" beat=.05 gain=-4
sfx24801215 button       : bloop pitch=3 + marimba "C6" at=.03 gain=-6
17901001    ding         : ding

# The curtains
sfx24807068 curtain      : (whoosh len=.8 gain=-4 + harp "C4 G4 C5 E5 G5 C6 E6:4" beat=.08 + wobble at=.55 pitch=5 gain=-12) len=1.4 shape=fall

# Every interlude
sfxg001003  word         : pop pitch=2
sfxg001004  badge        : puff gain=-8 + celesta "G5 C6 E6:3" beat=.05 gain=-5
sfxg001005  open         : swish at=.08 gain=-4 + whoosh len=.4 at=.05 + glockenspiel "C6 G6:3" beat=.08 at=.1 gain=-7

# Learn
sfxg001001  books        : (thud pitch=5 + rustle len=.06 count=3 gain=-8) times=6 every=.14 step=1.2 vary=.5 at=.22
sfxg001002  popOut       : slideUp len=.18 gain=-5 + pop at=.12 + boing len=.4 pitch=4 at=.14 gain=-5

# Play and practise
sfxg001006  sandcastle   : (thud + noise "2600 1200" q=.6 len=.35 shape=fall gain=-6) at=.22 + (swish gain=-7 + knock pitch=4 at=.08 gain=-4) at=.36
sfxg001007  playerLands  : slideDown len=.2 gain=-7 + thud pitch=3 at=.18 + giggle count=3 pitch=1 at=.22 gain=-4

# Watch
sfxg001008  television   : (thud + clank pitch=-5 gain=-10) at=.22 + tone "700 1400" len=.1 shape=pluck at=.45 gain=-9
sfxg001009  sofa         : (thud pitch=-2 + puff gain=-8 + boing len=.35 pitch=-3 gain=-8) at=.22
sfxg001010  watcherLands : slideDown len=.2 gain=-7 + boing len=.35 at=.18 + pop pitch=6 times=4 every=.09 vary=3 at=.2 gain=-5

# Make
sfxg001011  table        : (knock pitch=-8 + thud gain=-3) at=.22 + knock pitch=2 at=.44 gain=-4 + ratchet count=4 at=.5 gain=-10
sfxg001012  makerLands   : slideDown len=.2 gain=-7 + thud pitch=3 at=.18 + hum tune="0 4" len=.25 at=.2 gain=-4

# Sing
sfxg001013  stage        : (thud pitch=-2 + drums "kick+cymbal" gain=-6) at=.22
sfxg001014  microphone   : (clink pitch=-7 gain=-4 + knock times=2 every=.12) at=.22
sfxg001015  singerLands  : slideDown len=.2 gain=-8 + thud pitch=3 at=.18 gain=-3 + cry "Ah!" len=1 tune="0 4 4 4" vibrato=.6 at=.1 shape=swell gain=-2
