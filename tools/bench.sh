#!/usr/bin/env bash
# tools/bench.sh [ROUNDS [DRIVER...]]: measures the scenes that cost most to draw, each against the bare window, in a real
# window under Xvfb with software GL on two threads and no vsync, at 1280x720 and at 1920x1080. The scenes
# take turns in each of ROUNDS rounds (3). Prints every bench line, then each scene's medians over the rounds:
# its median, 99th percentile and slowest frame against the bare window's median, and frames a second. Given
# several drivers, such as a copy of an older build beside its data_mobile, they take turns too, and each is
# named by its folder.
set -euo pipefail
root=$(dirname "$(dirname "$(realpath "$0")")")
source "$root/tools/prepare.sh"
rounds=${1:-3}
drivers=("${@:2}")

install_packages
install_packages "$root/tools/bench-packages.txt"
if ((${#drivers[@]} == 0)); then
  build release tobrino-drive data
  drivers=("$root/build/release/tobrino-drive")
fi
lines=$(mktemp)

# NAME: bench options. KunfuMaster 10 is played twice: with the level's own cells, as a player meets it, and
# with the arena kept filled with the bench's crowd of cells.
scenes=(
  "play-KunfuMaster-10-own:--scene play --world KunfuMaster --level 10 --cells 0"
  "play-KunfuMaster-10:--scene play --world KunfuMaster --level 10"
  "boss:--scene boss"
  "popup:--scene popup"
  "menu:--scene menu"
  "survival:--scene survival"
)

run_all() {
  local round scene size driver name line
  for ((round = 1; round <= rounds; ++round)); do
    for size in 1280x720 1920x1080; do
      for scene in "${scenes[@]}"; do
        for driver in "${drivers[@]}"; do
          name=$(basename "$(dirname "$driver")")
          # On a line of its own, so that a bench that fails stops the run.
          # shellcheck disable=SC2086 # The options are words.
          line=$(LP_NUM_THREADS=2 "$driver" bench --window --size "$size" ${scene#*:})
          echo "$name:${scene%%:*} $line"
        done
      done
    done
  done
}

# The display lives as long as the runs.
display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb"; rm -f "$lines"' EXIT
for ((wait = 0; wait < 50; ++wait)); do
  [[ -e /tmp/.X11-unix/X${display#:} ]] && break
  sleep 0.1
done
export DISPLAY=$display
run_all | tee "$lines"

# The medians, by scene and size.
awk '
  function field(name,   rest) {
    rest = substr($0, index($0, "\"" name "\":") + length(name) + 3)
    sub(/[,}].*/, "", rest)
    gsub(/"/, "", rest)
    return rest
  }
  function median(list,   values, count, i, j, swap) {
    count = split(list, values, " ")
    for (i = 1; i <= count; ++i)
      for (j = i + 1; j <= count; ++j)
        if (values[j] + 0 < values[i] + 0) { swap = values[i]; values[i] = values[j]; values[j] = swap }
    return values[int((count + 1) / 2)]
  }
  {
    key = $1 " " field("size")
    if (!(key in seen)) { seen[key] = 1; order[++keys] = key }
    bare = field("bare_draw_ms")
    draw[key] = draw[key] " " field("draw_ms") / bare
    p99[key] = p99[key] " " field("draw_p99_ms") / bare
    worst[key] = worst[key] " " field("worst_ms") / bare
    fps[key] = fps[key] " " 1000 / field("draw_ms")
    barefps[key] = barefps[key] " " 1000 / bare
  }
  END {
    print "| scene | size | draw / bare | p99 / bare | worst / bare | fps | bare fps |"
    print "|---|---|---|---|---|---|---|"
    for (i = 1; i <= keys; ++i) {
      key = order[i]
      split(key, parts, " ")
      printf "| %s | %s | %.2fx | %.2fx | %.2fx | %.0f | %.0f |\n", parts[1], parts[2], median(draw[key]),
             median(p99[key]), median(worst[key]), median(fps[key]), median(barefps[key])
    }
  }' "$lines"
