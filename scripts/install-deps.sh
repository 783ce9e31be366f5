#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Korvelna needs.
# Does nothing when all of them are present. Without root it prints the commands to run, and
# it installs nothing when apt would remove a package to do it.
# `install-deps.sh play` installs only what building and playing need (`make run`).
# `install-deps.sh fuzz` adds what `make fuzz` needs besides: clang with libFuzzer and the
# symbolizer for its reports; `install-deps.sh measure` is what the measuring scripts need,
# which the tests need as well now (a window manager among them).
# `install-deps.sh arm64` adds what building for arm64 and testing it under qemu need
# (`make test-arm64`, `make package-arm64`): the arm64 architecture in dpkg, the cross compiler,
# qemu with its binfmt_misc entry, and the arm64 copies of the libraries the build links.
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
# The arm64 build's own tools: the cross compiler, and qemu to run what it makes (the build runs
# mkdemo, the tests start the game and the tools by path) through the kernel's binfmt_misc.
ARM64_TOOL_PACKAGES=(crossbuild-essential-arm64 qemu-user-static binfmt-support)

MODE="${1:-}"
case "$MODE" in
  "") PACKAGES=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  play) PACKAGES=("${PLAY_PACKAGES[@]}") ;;
  fuzz) PACKAGES=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}" clang-14 libclang-rt-14-dev llvm-14) ;;
  measure) PACKAGES=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  # The native packages first: the arm64 build runs the host's cmake, the test desktop's
  # programs and the packaging checks, and their architecture tells which libraries need an
  # arm64 copy.
  arm64) PACKAGES=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *) echo "usage: $0 [play|fuzz|measure|arm64]" >&2; exit 2 ;;
esac

# Options that every apt call takes; arm64 installs give apt a view of their own (below).
APT_OPTIONS=()
# What must run before apt can install the packages, for the command printed to a user.
BEFORE_APT=""

# The packages named that are not installed: a name without an architecture is the native
# package's (or the one for all architectures), beside which an arm64 copy may be installed.
missing_of() {
  local p architecture
  for p in "$@"; do
    architecture=$(dpkg --print-architecture)
    [[ "$p" != *:* ]] || architecture=${p#*:}
    dpkg-query -W -f='${Architecture} ${Status}\n' "$p" 2>/dev/null |
      grep -qE "^($architecture|all) install ok installed$" || echo "$p"
  done
}

# Installs what is missing of the packages named, after a simulation: when apt would remove
# any package to install them, nothing is installed and the user is told what and how.
install_missing() {
  local missing
  mapfile -t missing < <(missing_of "$@")
  [[ ${#missing[@]} -gt 0 ]] || return 0
  local command="${BEFORE_APT}apt-get update && apt-get install --no-install-recommends ${missing[*]}"
  if [[ $(id -u) -ne 0 ]]; then
    echo "Korvelna needs these packages; install them as root with:" >&2
    echo "  $command" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get "${APT_OPTIONS[@]}" update -qq
  local simulation removed
  if ! simulation=$(apt-get "${APT_OPTIONS[@]}" install -s --no-install-recommends "${missing[@]}" 2>&1); then
    tail -n 12 <<<"$simulation" >&2
    echo "apt cannot install what Korvelna needs (above); nothing was installed." >&2
    exit 1
  fi
  removed=$(awk '/^Remv/ { print $2 }' <<<"$simulation")
  if [[ -n "$removed" ]]; then
    echo "Installing what Korvelna needs would remove these packages: $(echo $removed)" >&2
    echo "Nothing was installed. If removing them is right, install by hand, as root:" >&2
    echo "  $command" >&2
    exit 1
  fi
  [[ -z "$BEFORE_APT" ]] || { dpkg --add-architecture arm64 && APT_OPTIONS=() && apt-get update -qq; }
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing "${PACKAGES[@]}"
[[ "$MODE" == arm64 ]] || exit 0

# The arm64 copies of the libraries the build links: every library package of the native lists
# but those built for all architectures at once (the header-only ones), whose one copy serves.
ARM64_PACKAGES=("${ARM64_TOOL_PACKAGES[@]}")
for p in "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"; do
  if [[ "$p" == lib*-dev && "$(dpkg-query -W -f='${Architecture}\n' "$p" | head -n1)" != all ]]; then
    ARM64_PACKAGES+=("$p:arm64")
  fi
done
# SDL_mixer's MIDI library takes either JACK's development package; apt's resolver does not look
# across architectures for the one the native side has, so its arm64 copy is named.
for p in libjack-dev libjack-jackd2-dev; do
  if [[ -z "$(missing_of "$p")" ]]; then
    ARM64_PACKAGES+=("$p:arm64")
  fi
done
# Until the simulation has passed, apt sees arm64 beside the native architecture in package
# lists of its own, so that a refused install leaves dpkg's architectures and the system's lists
# as they were.
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  BEFORE_APT="dpkg --add-architecture arm64 && "
  if [[ -n "$(missing_of "${ARM64_PACKAGES[@]}")" && $(id -u) -eq 0 ]]; then
    LISTS=$(mktemp -d)
    trap 'rm -rf "$LISTS"' EXIT
    mkdir -p "$LISTS/partial"
    # apt downloads as its own user where there is one.
    chmod 755 "$LISTS"
    ! id _apt >/dev/null 2>&1 || chown _apt "$LISTS/partial"
    APT_OPTIONS=(-o "APT::Architectures::=$(dpkg --print-architecture)" -o "APT::Architectures::=arm64"
      -o "Dir::State::Lists=$LISTS" -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=")
  fi
fi
install_missing "${ARM64_PACKAGES[@]}"
bash "$(dirname "$0")/enable-qemu-aarch64.sh"
