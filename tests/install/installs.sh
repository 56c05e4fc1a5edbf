#!/usr/bin/env bash
# installs.sh BUILD PACKAGE...: installs the game from BUILD into a scratch root, finds the notices of the
# Debian packages named, and plays the game from elsewhere.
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
grep -q '^MIT License$' "$share/doc/tobrino/LICENSE" || fail "no licence of the game"
for package in "${@:2}"; do
  grep -qiE 'licen[cs]e|permission' "$share/doc/tobrino/licences/$package.txt" || fail "no licence of $package"
done
appstreamcli validate --no-net --pedantic "$share/metainfo/org.tobrino.tobrino.metainfo.xml" >&2 ||
  fail "the software centres' description is not valid"
for language in es fr it pt zh_CN; do
  for key in Name GenericName Comment; do
    grep -q "^$key\[$language\]=" "$share/applications/tobrino.desktop" || fail "no $key in $language"
  done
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
