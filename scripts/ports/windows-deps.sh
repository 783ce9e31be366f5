#!/usr/bin/env bash
# Builds the libraries of the Windows port (x86-64, mingw-w64 with posix threads) from Debian's
# source packages into build-windows/deps, for cmake/toolchains/mingw-w64-x86_64.cmake:
# SDL2, SDL2_image, SDL2_mixer (mpg123, Vorbis, FLAC), SDL2_ttf (FreeType) and FFmpeg's
# libraries as DLLs; LAME, libgsm and zlib linked into FFmpeg; inih, GoogleTest, GoogleMock and
# Google Benchmark static; the CLI11 and nlohmann-json headers from Debian's packages.
#
#   scripts/ports/windows-deps.sh
#
# Installs what it needs through apt first (as root; otherwise it prints the command). A second
# run with nothing changed takes seconds: the prefix is kept with the key of what built it.
# KORVELNA_PORTS_CACHE=DIR keeps sources and prefixes in DIR, outside the clone, for any clone
# to reuse; KORVELNA_PORTS_JOBS=N sets the build's parallel jobs (default: the processors).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/ports-common.sh"
source "$HERE/libraries.sh"

PORT=windows
PORT_OUT=build-windows
PORT_PACKAGES=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64
  # FFmpeg's assembly, the libraries' build systems, the unpacking of Debian's sources
  nasm cmake ninja-build make pkg-config dpkg-dev xz-utils bzip2
  libcli11-dev nlohmann-json3-dev
)
PORT_KEY_TOOLS=(gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  binutils-mingw-w64-x86-64 nasm cmake libcli11-dev nlohmann-json3-dev)
PORT_KEY_FILES=("$HERE/windows-deps.sh" "$ROOT/cmake/toolchains/mingw-w64-x86_64.cmake" "$ROOT/cmake/toolchains/wine-run.sh")
PORT_STEPS=(zlib ogg vorbis flac mpg123 lame gsm freetype sdl2 sdl2_image sdl2_mixer sdl2_ttf
  ffmpeg inih googletest benchmark header_only)

port_tools() {
  local triple=x86_64-w64-mingw32
  export CC=$triple-gcc-posix CXX=$triple-g++-posix AR=$triple-ar RANLIB=$triple-ranlib
  export NM=$triple-nm STRIP=$triple-strip RC=$triple-windres WINDRES=$triple-windres
  PORT_HOST=$triple
  PORT_CFLAGS="-O2"
  PORT_LDFLAGS=""
  PORT_SHARED=ON
  PORT_STATIC=OFF
  PORT_LIBRARY_KIND=(--enable-shared --disable-static)
  PORT_CONFIGURE=""
  PORT_MAKE=""
  PORT_TOOLCHAIN="$ROOT/cmake/toolchains/mingw-w64-x86_64.cmake"
  PORT_MPG123_CPU=x86-64
  PORT_SDL_OPTIONS=()
  PORT_CMAKE_OPTIONS=()
  PORT_FFMPEG_OPTIONS=(--target-os=mingw32 --arch=x86_64 --cross-prefix=$triple- --cc="$CC" --cxx="$CXX"
    --x86asmexe=nasm --enable-w32threads --enable-shared --disable-static)
}

port_finish() { :; }

ports_main "$@"
