#!/usr/bin/env bash
# Start-up as a player meets it: the time from starting the game to the first picture of its
# opening film on the screen, against an empty SDL program with the game's libraries that
# opens its window and shows one frame the way the game shows its frames
# (build/bin/empty_sdl_program --first-frame). The two are started alternately, ROUNDS times
# each, after one untimed start of each that brings their files into the page cache; the
# medians are compared. Goal: at most 1.5 times.
#
# build/bin/first_picture_probe starts each program and looks at the screen every few
# milliseconds until it shows the picture: the film's first picture, decoded by the probe
# itself, or the empty program's grey. The screen is an Xvfb of the game's size with a white
# background, so a black first picture (the demo film fades in from black) shows against it.
#
#   scripts/measure-startup.sh [BUILD_DIR] [ROUNDS]    (default: build, 9; needs Xvfb)
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
rounds=${2:-9}
game_dir="$build/game"
probe="$build/bin/first_picture_probe"
empty="$build/bin/empty_sdl_program"
[[ -x "$game_dir/korvelna" && -x "$probe" && -x "$empty" ]] || { echo "build the game and its benchmarks first" >&2; exit 1; }

display=""
for n in $(seq 140 199); do
  [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { display=":$n"; break; }
done
[[ -n "$display" ]] || { echo "no free display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -wr -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY="$display" SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done 2>/dev/null || sleep 1

game() { "$probe" --film "$game_dir/Start_1.avi" --cwd "$game_dir" -- ./korvelna; }
yardstick() { "$probe" --colour 808080 -- "$empty" --first-frame; }

game >/dev/null
yardstick >/dev/null
echo "start to first picture, ms (load average $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores)"
game_ms=()
empty_ms=()
for round in $(seq "$rounds"); do
  game_ms+=("$(game)")
  empty_ms+=("$(yardstick)")
  printf '  round %d: game %8s   empty SDL program %8s\n' "$round" "${game_ms[-1]}" "${empty_ms[-1]}"
done

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
game_median=$(median "${game_ms[@]}")
empty_median=$(median "${empty_ms[@]}")
awk -v g="$game_median" -v e="$empty_median" 'BEGIN {
  printf "medians: game %.1f ms, empty SDL program %.1f ms: %.2fx (goal 1.5x)\n", g, e, g / e
}'
