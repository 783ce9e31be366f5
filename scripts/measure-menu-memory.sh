#!/usr/bin/env bash
# The game's resident memory once the menu shows, on the demo content, against what it
# cannot do without: the bytes of the decoded pictures it holds (the menu's 231 and the
# game screen's 16 scroll frames, 4 bytes a pixel) plus the resident size of an empty SDL
# program with the same libraries and a window that shows its frames as the game does,
# through a texture. Goal: at most 1.25 times. Without a GPU, drawing a texture costs
# that program some 16 MB of the software rasteriser's memory more than clearing its window
# does; the ratio against the cleared window is printed beside it.
#
#   scripts/measure-menu-memory.sh [BUILD_DIR]     (default: build; needs Xvfb and xdotool)
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
game_dir="$build/game"
probe="$build/bin/empty_sdl_program"
[[ -x "$game_dir/korvelna" && -x "$probe" ]] || { echo "build the game and its benchmarks first" >&2; exit 1; }

display=""
for n in $(seq 140 199); do
  [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { display=":$n"; break; }
done
[[ -n "$display" ]] || { echo "no free display number" >&2; exit 1; }

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=""
cleanup() {
  [[ -n "$game" ]] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY="$display" SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done 2>/dev/null || sleep 1

baseline_kb=$("$probe")
cleared_kb=$("$probe" --clear-only)

(cd "$game_dir" && exec ./korvelna) &
game=$!
timeout 30 xdotool search --sync --onlyvisible --pid "$game" >/dev/null
# The window first shows the opening film; a click skips it, so that what is measured is the
# menu and not a film's decoder and sound beside it.
sleep 1
xdotool mousemove 512 384 click 1
sleep 3  # the menu has shown and its fires have run for a while
game_kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$game/status")
kill -TERM "$game"
wait "$game" 2>/dev/null || true
game=""

pictures_bytes=$(python3 - "$game_dir/menu" <<'PY'
import struct, sys
base = sys.argv[1]
index = open(base + ".dzi", "rb").read()
data = open(base + ".dzd", "rb")
entries = {}
for i in range(len(index) // 92):
    record = index[i * 92:(i + 1) * 92]
    name = record[1:1 + min(record[0], 80)].decode("cp1251").upper()
    entries[name] = struct.unpack("<I", record[84:88])[0]
names = [f"FIRE{f}\\{n}.BMP" for f in range(1, 5) for n in range(1, 46)] + ["MEN\\MENMASK.BMP"]
names += [f"{folder}\\{n}.BMP" for n in range(16) for folder in ("LOADER", "SAVES", "MEN", "SVITOK")]
names += ["MENUBACK.BMP", "SVITOK.BMP"]
total = 0
for name in names:
    data.seek(entries[name] + 18)
    width, height = struct.unpack("<ii", data.read(8))
    total += width * abs(height) * 4
print(total)
PY
)

awk -v game="$game_kb" -v base="$baseline_kb" -v cleared="$cleared_kb" -v pics="$pictures_bytes" 'BEGIN {
  pics_kb = pics / 1024
  printf "game, menu showing:            %8.1f MB resident\n", game / 1024
  printf "decoded pictures it holds:     %8.1f MB (247 pictures)\n", pics_kb / 1024
  printf "empty SDL program, one window: %8.1f MB resident (%.1f MB with the window only cleared)\n",
         base / 1024, cleared / 1024
  printf "ratio: %.2fx (goal 1.25x; %.2fx against the cleared window)\n", game / (pics_kb + base),
         game / (pics_kb + cleared)
}'
