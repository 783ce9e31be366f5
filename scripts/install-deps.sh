#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Korvelna needs.
# Does nothing when all of them are present. Without root it prints the command to run.
# `install-deps.sh play` installs only what building and playing need (`make run`).
# `install-deps.sh fuzz` adds what `make fuzz` needs besides: clang with libFuzzer and the
# symbolizer for its reports; `install-deps.sh measure` is what the measuring scripts need,
# which the tests need as well now (a window manager among them).
set -euo pipefail

# What building and playing need (`make run`): the toolchain, the game's libraries, its
# fallback fonts and the demo generator's drawing libraries.
PLAY_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  # the game: window, pictures, sound, fonts, films
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev libfreetype-dev
  libavcodec-dev libavformat-dev libswscale-dev libswresample-dev libavutil-dev
  # fonts the game falls back to: a decorative serif and a clean sans, both with Cyrillic
  fonts-oldstandard fonts-dejavu-core
  # the command line; the replay runner's state report; the player's settings file
  libcli11-dev nlohmann-json3-dev libinih-dev
  # the translations of the engine's messages: extracted, checked and compiled
  gettext
  # the demo content generator
  libcairo2-dev libpango1.0-dev
)
# What testing, measuring and packaging need besides.
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  # end-to-end tests under a virtual display; Xlib sends the window manager's close; a window
  # manager, without which no window is made full screen
  xvfb xauth xdotool imagemagick x11-utils libx11-dev libxfixes-dev openbox
  # a Wayland compositor, run as a window on Xvfb, which the display-lost test ends under the game
  weston
  # the Debian package (dpkg-shlibdeps) and the checks of what is installed; the desktop
  # entry read back by locale as the desktop reads it
  dpkg-dev lintian desktop-file-utils appstream man-db python3-xdg
)

case "${1:-}" in
  "") PACKAGES=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  play) PACKAGES=("${PLAY_PACKAGES[@]}") ;;
  fuzz) PACKAGES=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}" clang-14 libclang-rt-14-dev llvm-14) ;;
  measure) PACKAGES=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *) echo "usage: $0 [play|fuzz|measure]" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "Korvelna needs these packages; install them as root with:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
