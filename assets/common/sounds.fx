# Effects that more than one chain plays, and those of the intro, the chooser and the finale.
speaker pitch=2

# Things that are touched, moved and put down
20301001   land        : thud pitch=3 + knock pitch=-7 gain=-7 + thud pitch=6 at=.15 gain=-14
20301006   drag        : bloop pitch=5 + marimba "G5" at=.04 gain=-7
20301008   tap         : pop pitch=-2 + marimba "E6" gain=-5
20301012   slideIn     : whoosh len=.4 gain=-3 + marimba "C5 E5 G5:2" beat=.07 at=.14 gain=-3
20301013   fillPlate   : pop pitch=-5 times=8 every=.1 step=1.2 vary=.6
20301016   slideOut    : whoosh len=.4 pitch=-3 gain=-3 + marimba "G5 E5 C5:2" beat=.07 at=.04 gain=-3
20301030   refuse voice : hum tune="3 4" len=.28 > rest len=.06 > hum tune="1 -1 -2" len=.5
20302004   popUp       : pop
20302005   pulse       : tone "520 780 560" len=.22 wave=soft shape=swell gain=-5
20302006   spread loop : smear
20302008   setInPlace  : bloop + celesta "E6 G6:2" beat=.07 at=.03 gain=-3
20302011   sparkle     : sparkle
20302018   balloonPop  : bang + squeak len=.08 pitch=5 gain=-14
20302019   hello voice : hello pitch=-1
20305001   lidFlies    : clink pitch=-4 gain=-4 + slideUp len=.45 at=.03 + whoosh len=.5 gain=-6
20303031   wellDone    : pop pitch=-3 gain=-4 + xylophone "C5 E5 G5 C6:2" beat=.06 + sparkle at=.18 gain=-3
20307009   steam       : spray len=.8 shape=pluck gain=-3 + whoosh len=.5 gain=-3 + sizzle len=.9 shape=fall gain=-8

# Changes of scene
20301031   toParty     : magic + drums "belltree" gain=-10 + celesta "C5+E5+G5+C6:6" at=.45 gain=-4
20302026   iris        : vibraphone "C6 G5 E5 C5+G5:5" beat=.1 + slideDown len=.6 gain=-14
20311003   swipe       : whoosh len=.28 pitch=5 gain=-3
20311007   arrive      : celesta "C5 G5 C6 E6 G6 C7:4" beat=.06 + sprinkle len=.8 count=18 shape=fall gain=-10

# Buttons
20311001   playKey     : pop + xylophone "C5 E5 G5 C6:3" beat=.06
20311002   button      : knock pitch=3 gain=-4 + marimba "E5 A5" beat=.05
20311004   chooserIcon : boing len=.3 pitch=7 gain=-4 + glockenspiel "G5 C6:3" beat=.08

# The intro
20311005   enterLaughing voice : giggle + laugh pitch=-2 at=.4 gain=-2 + giggle count=4 pitch=3 at=.95 gain=-3
20311006   happyCheer voice : cheer + applause len=2 at=.2 gain=-12

# The finale
let strum text="r" : guitar $text beat=.22 times=4
20301019   partyMusic loop :
    steeldrum "E5 G5 r G5 A5 G5 E5 C5   F5 A5 r A5 C6 A5 F5:2   D5 G5 r G5 B5 A5 G5 F5   E5 G5 C6:2 G5:2 r:2
               E5 G5 r G5 A5 G5 E5 C5   F5 A5 r A5 C6 D6 C6 A5   G5 B5 D6 B5 G5 F5 E5 D5   C5:2 E5 G5 C6:2 r:2
               A5:2 A5 C6 r A5 F5:2     G5:2 G5 C6 r G5 E5:2    F5 F5 E5 E5 D5 E5 F5 A5   G5:3 A5 B5:2 r:2
               C6 G5 r G5 A5 G5 E5 G5   A5 F5 r F5 A5 C6 A5 F5   G5 r B5 r D6 C6 B5 G5     C6:2 G5 E5 C5:2 r:2" beat=.22
    + bass "C3:3 G2 C3:2 G2:2   F2:3 C3 F2:2 C3:2   G2:3 D3 G2:2 B2:2   C3:3 G2 C3:2 G2:2
            C3:3 G2 C3:2 G2:2   F2:3 C3 F2:2 C3:2   G2:3 D3 G2:2 B2:2   C3:3 G2 C3:2 E3:2
            F2:3 C3 F2:2 C3:2   C3:3 G2 C3:2 G2:2   D3:3 A2 D3:2 A2:2   G2:3 D3 G2:2 B2:2
            C3:3 G2 C3:2 G2:2   F2:3 C3 F2:2 C3:2   G2:3 D3 G2:2 B2:2   C3:3 G2 C3:2 G2:2" beat=.22 gain=-5
    + (strum "r E4+G4+C5" > strum "r F4+A4+C5" > strum "r D4+G4+B4" > strum "r E4+G4+C5"
       > strum "r E4+G4+C5" > strum "r F4+A4+C5" > strum "r D4+G4+B4" > strum "r E4+G4+C5"
       > strum "r F4+A4+C5" > strum "r E4+G4+C5" > strum "r D4+F4+A4" > strum "r D4+G4+B4"
       > strum "r E4+G4+C5" > strum "r F4+A4+C5" > strum "r D4+G4+B4" > strum "r E4+G4+C5") gain=-10
    + drums "kick shaker clap shaker kick kick+shaker clap tambourine" beat=.22 times=16 gain=-8
20301020   shutter     : shutter + ratchet count=3 every=.04 at=.16 gain=-8
20301021   photoZoom   : slideUp len=.3 gain=-8 + sparkle at=.2 gain=-3
