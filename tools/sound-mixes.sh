#!/usr/bin/env bash
# Plays the menu and a round of levels with the bot, mixes what the loudspeaker was told to play from the
# baked sounds, and prints the loudness and peak of each mix, and the levels' loudness against the menu's.
# Usage: tools/sound-mixes.sh [BUILD_FOLDER] [SEEDS]
set -euo pipefail
built=$(realpath "${1:-build/release}")
seeds=${2:-1}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

runs=(
  "menu|until MenuState|frames 5400"
  "Electronic 1|bot undying|level Electronic 1|frames 5400"
  "Tetris 1|bot undying|level Tetris 1|frames 5400"
  "Tetris 5|bot undying|level Tetris 5|frames 5400"
  "Tetris 10|bot undying|level Tetris 10|frames 5400"
  "Arkanoid 5|bot undying|level Arkanoid 5|frames 5400"
  "WonderBoy 5|bot undying|level WonderBoy 5|frames 5400"
  "Pacman 5|bot undying|level Pacman 5|frames 5400"
  "DonkeyKong 10|bot undying|level DonkeyKong 10|frames 5400"
  "SnowBros 5|bot undying|level SnowBros 5|frames 5400"
  "KunfuMaster 5|bot undying|level KunfuMaster 5|frames 5400"
  "Pong 5|bot undying|level Pong 5|frames 5400"
  "DonkeyKong 1|bot undying|level DonkeyKong 1|frames 5400"
  "DonkeyKong 5|bot undying|level DonkeyKong 5|frames 5400"
  "Boss 1|bot undying|level Boss 1|frames 5400"
  "survival|bot undying|survival|frames 5400"
)

for seed in $(seq 1 "$seeds"); do
  for run in "${runs[@]}"; do
    IFS='|' read -r name commands <<<"$run"
    log="$scratch/$seed-${name// /_}.log"
    tr '|' '\n' <<<"$commands" | "$built/tobrino-drive" --seed "$seed" --sound-log "$log" >/dev/null
    echo "{\"run\": \"$name\", \"seed\": $seed, \"mix\": $("$built/tobrino-bake" mix "$log" --built "$built" "${@:3}")}"
  done
done
