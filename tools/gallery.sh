#!/usr/bin/env bash
# tools/gallery.sh [FOLDER]: remakes the screenshots of docs/gallery.md (by default in docs/gallery/) from a
# release build. Each picture is a run of tobrino-drive on a fresh install at 1280 x 720 with a fixed seed,
# so a run repeats exactly; the bot plays the levels. The pictures are then squeezed to a few hundred KB.
set -euo pipefail
root=$(dirname "$(dirname "$(realpath "$0")")")
source "$root/tools/prepare.sh"
out=$(realpath -m "${1:-$root/docs/gallery}")

install_packages
install_packages "$root/tools/gallery-packages.txt"
build release tobrino-drive data
drive=$root/build/release/tobrino-drive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# shot NAME COMMAND...: runs the commands, one a line, on a fresh install and keeps the last frame as NAME.png.
shot() {
  local name=$1
  shift
  printf '%s\n' "$@" "shot $work/$name.png" |
    "$drive" --size 1280x720 --seed 7 --data-dir "$work/save-$name" >/dev/null
  pngquant --quality 70-95 --speed 1 --strip --force --output "$out/$name.png" "$work/$name.png"
  optipng -quiet -o2 "$out/$name.png"
  echo "$out/$name.png: $(($(stat -c %s "$out/$name.png") / 1024)) KB"
}

# play NAME WORLD LEVEL FRAMES: the bot plays so long into a story level.
play() { shot "$1" "level $2 $3" "bot undying" "frames $4"; }

# The main menu opens behind its welcome, whose button is in the middle of the screen.
menu=("until MenuState" "frames 60" "tap 640 460" "frames 60")

shot 01-cover "${menu[@]}" "frames 400"
# A tap on the comic brings its next line: the ninth is on the page where the cell splits.
comic=("open SlideState" "frames 90")
for _ in {1..9}; do comic+=("tap 640 360" "frames 20"); done
shot 02-comic "${menu[@]}" "${comic[@]}" "frames 60"
shot 03-worlds "${menu[@]}" "open UniverseState" "frames 150"
play 04-boot-sector Electronic 1 1000
play 05-blockgrad Tetris 3 1000
play 06-brick-orbit Arkanoid 5 1000
play 07-volcano-isle WonderBoy 4 500
play 08-neon-maze Pacman 5 1000
play 09-dragon-dojo KunfuMaster 6 1000
shot 10-store "${menu[@]}" "open PyjamasStatePC" "frames 150"
shot 11-survival "survival" "bot undying" "frames 1000"
play 12-the-core Boss 1 1500
