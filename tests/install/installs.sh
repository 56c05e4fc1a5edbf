#!/usr/bin/env bash
# installs.sh BUILD: installs the game from BUILD into a scratch root, and plays it from elsewhere.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() {
  echo "$*" >&2
  exit 1
}

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
share=$root/usr/share

[[ -x $root/usr/bin/tobrino ]] || fail "no program"
[[ -d $share/tobrino/data_mobile/fonts ]] || fail "no baked files"
[[ ! -e $root/usr/bin/data_mobile ]] || fail "the baked files lie beside the program"
desktop-file-validate "$share/applications/tobrino.desktop"
grep -qx 'Icon=tobrino' "$share/applications/tobrino.desktop" || fail "the desktop entry names another icon"
grep -q '<svg' "$share/icons/hicolor/scalable/apps/tobrino.svg" || fail "no scalable icon"
for size in 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x$size/apps/tobrino.png
  # A PNG's width and height are the two big-endian words after its signature and the header's tag.
  read -r -a measures < <(od -An -tu1 -j16 -N8 "$icon")
  ((measures[2] * 256 + measures[3] == size && measures[6] * 256 + measures[7] == size)) ||
    fail "$icon is not $size pixels square"
done
for package in fonts-league-spartan fonts-mplus fonts-wqy-microhei musescore-general-soundfont-small; do
  grep -qi 'licen[cs]e' "$share/doc/tobrino/licences/$package.txt" || fail "no licence of $package"
done

mkdir "$root/elsewhere"
cd "$root/elsewhere"
[[ $(../usr/bin/tobrino --version) == "Tobrino "* ]] || fail "--version says something else"
export XDG_DATA_HOME=$PWD XDG_RUNTIME_DIR=$PWD SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none
../usr/bin/tobrino --window 320x180 2>errors &
# The game saves once it has loaded what it plays with.
while kill -0 $! 2>/dev/null && [[ ! -f tobrino/saved_data_.json ]]; do sleep 0.05; done
kill $! || fail "the installed game stopped: $(cat errors)"
wait $! || fail "the installed game failed: $(cat errors)"
if grep -v 'playing without sound' errors; then fail "the installed game complained"; fi
