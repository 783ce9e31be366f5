#!/usr/bin/env bash
# The processor time the real game takes while nothing happens but what the player sees move:
# the menu standing idle (its fires and title) in a window and full screen, the menu while
# its window is minimised, a level standing idle, and the menu full screen where no window
# manager runs (a bare X session, a kiosk). Each figure is the time the game's
# threads ran over a window of SECONDS (the kernel's count in nanoseconds, from
# /proc/PID/task/*/schedstat) as a share of one core, and how it splits between the game's
# own thread and the sound output's (the music is decoded there); the X server's share is
# printed beside it. Goals: the menu at most 5 % in a window and full screen (with a window
# manager or without), at most 1 % minimised; a level at most 1 %.
#
# The screen is an Xvfb of 1280 x 1024 with a window manager (openbox), so that full screen
# and minimised are what they are on a desktop. The game starts full screen there (it asks
# for 1024 x 768, which is not the desktop's size); Alt+Enter gives the window. Last the window
# manager ends and the game starts again, full screen on the bare X server.
#
#   scripts/measure-idle-cpu.sh [BUILD_DIR] [SECONDS] [SHOTS_DIR]
#   (default: build, 10; needs Xvfb, openbox and xdotool: scripts/install-deps.sh measure;
#   with SHOTS_DIR a screenshot of each state)
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
shots=${3:-}
game_dir="$build/game"
[[ -x "$game_dir/korvelna" ]] || { echo "build the game first" >&2; exit 1; }
command -v openbox >/dev/null || { echo "needs openbox: scripts/install-deps.sh measure" >&2; exit 1; }
[[ -z "$shots" ]] || mkdir -p "$shots"

display=""
for n in $(seq 140 199); do
  [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { display=":$n"; break; }
done
[[ -n "$display" ]] || { echo "no free display number" >&2; exit 1; }

# Settings and saves of its own, so that every run starts as a first one (full screen) whatever
# the player's own settings say.
home=$(mktemp -d)
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=""
wm=""
cleanup() {
  if [[ -n "$game" ]]; then
    kill -TERM "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
  fi
  [[ -n "$wm" ]] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
export DISPLAY="$display" SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done 2>/dev/null || sleep 1
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

# The new game plaque: the middle pixel of the black region of the menu's mask.
new_game=$(python3 - "$game_dir/menu" <<'PY'
import struct, sys
base = sys.argv[1]
index = open(base + ".dzi", "rb").read()
entries = {}
for i in range(len(index) // 92):
    record = index[i * 92:(i + 1) * 92]
    name = record[1:1 + min(record[0], 80)].decode("cp1251").upper()
    entries[name] = struct.unpack("<II", record[84:92])
offset, size = entries["MEN\\MENMASK.BMP"]
with open(base + ".dzd", "rb") as data:
    data.seek(offset)
    bmp = data.read(size)
pixels_at = struct.unpack("<I", bmp[10:14])[0]
header = struct.unpack("<I", bmp[14:18])[0]
width, height = struct.unpack("<ii", bmp[18:26])
bits = struct.unpack("<H", bmp[28:30])[0]
colours = struct.unpack("<I", bmp[46:50])[0] or (1 << bits if bits <= 8 else 0)
palette = [bmp[14 + header + 4 * i:14 + header + 4 * i + 3] for i in range(colours)]
stride = (width * bits + 31) // 32 * 4
points = []
for row in range(abs(height)):
    y = abs(height) - 1 - row if height > 0 else row
    line = bmp[pixels_at + row * stride:pixels_at + (row + 1) * stride]
    for x in range(width):
        if bits == 8:
            bgr = palette[line[x]]
        else:
            step = bits // 8
            bgr = line[x * step:x * step + 3]
        if bgr == b"\0\0\0":
            points.append((y, x))
points.sort()
y, x = points[len(points) // 2]
print(x, y)
PY
)

# Nanoseconds each thread of a process has run: "name ns" a line.
thread_times() {
  local task
  for task in /proc/"$1"/task/*; do
    printf '%s %s\n' "$(tr ' ' '_' <"$task/comm")" "$(cut -d' ' -f1 "$task/schedstat")"
  done 2>/dev/null
}

# measure NAME SHOT GOAL: the game's and the X server's share of one core over the window.
measure() {
  local game_before xvfb_before game_after xvfb_after
  game_before=$(thread_times "$game")
  xvfb_before=$(thread_times "$xvfb")
  sleep "$seconds"
  game_after=$(thread_times "$game")
  xvfb_after=$(thread_times "$xvfb")
  [[ -z "$shots" ]] || import -window root "$shots/$2.png"
  awk -v name="$1" -v s="$seconds" -v goal="$3" -v before="$game_before" -v after="$game_after" \
      -v xbefore="$xvfb_before" -v xafter="$xvfb_after" '
    function total(list, into,    n, i, parts, lines) {
      n = split(list, lines, "\n")
      for (i = 1; i <= n; i++) if (split(lines[i], parts, " ") == 2) into[parts[1]] += parts[2]
    }
    BEGIN {
      total(before, b); total(after, a); total(xbefore, xb); total(xafter, xa)
      for (t in a) { d[t] = a[t] - b[t]; sum += d[t] }
      for (t in xa) xsum += xa[t] - xb[t]
      split_text = ""
      for (t in d) if (d[t] > 0) split_text = split_text sprintf(" %s %.2f", t, 100 * d[t] / 1e9 / s)
      printf "%-30s %5.2f %% of one core (goal %s %%); X server %.2f %%;%s\n", name, 100 * sum / 1e9 / s, goal,
             100 * xsum / 1e9 / s, split_text
    }'
}

# start_game: the game from its folder, past its opening film, its menu's transition and title.
start_game() {
  (cd "$game_dir" && exec ./korvelna) &
  game=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" | head -1)
  sleep 1
  xdotool mousemove 640 512 click 1
  sleep 3
}

start_game

echo "korvelna idle, $seconds s a figure, on $(nproc) cores (load average $(cut -d' ' -f1 /proc/loadavg))"
measure "menu, full screen 1280 x 1024" menu-full-screen "<= 5"

xdotool key alt+Return
sleep 2
measure "menu, window 1024 x 768" menu-window "<= 5"

xdotool windowminimize "$window"
sleep 1
measure "menu, minimised" menu-minimised "<= 1"
xdotool windowactivate --sync "$window"
sleep 1

eval "$(xdotool getwindowgeometry --shell "$window")"
read -r x y <<<"$new_game"
xdotool mousemove $((X + x)) $((Y + y)) click 1
sleep 3  # the transition into the first level
measure "level 1, standing idle" level "<= 1"

kill -TERM "$game"
wait "$game" 2>/dev/null || true
kill "$wm"
wait "$wm" 2>/dev/null || true
wm=""
rm -rf "$XDG_CONFIG_HOME"  # a first start again: full screen, as the desktop is not 1024 x 768
start_game
measure "menu, full screen, no window manager" menu-full-screen-bare "<= 5"
