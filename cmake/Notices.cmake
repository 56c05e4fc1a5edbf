# The notices of copyright and licence that go with the game, each as its Debian package states it in
# /usr/share/doc/PACKAGE/copyright: those of the fonts and of the sound font that the baked files are made
# from, and of the libraries that the desktop program links or whose headers it compiles in. The web
# build's libraries bring their own notices (tools/web-libraries.sh).

set(TOBRINO_BAKED_FROM fonts-league-spartan fonts-mplus fonts-noto-cjk-extra musescore-general-soundfont-small)
set(TOBRINO_DESKTOP_LIBRARIES libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev libchipmunk-dev
    libpugixml-dev libfmt-dev nlohmann-json3-dev libcli11-dev libstb-dev)
