#!/usr/bin/env bash
# Builds the libraries of the browser port (Debian's emscripten, WebAssembly with threads) from
# Debian's source packages into build-web/deps, as static archives for
# cmake/toolchains/emscripten.cmake: SDL2, SDL2_image, SDL2_mixer (mpg123, Vorbis, FLAC),
# SDL2_ttf (FreeType), FFmpeg's libraries (C only, no assembly) with LAME, libgsm and zlib,
# inih, GoogleTest and GoogleMock; the CLI11 and nlohmann-json headers from Debian's packages.
# Every library is compiled with -pthread, so that a program with threads can link them.
#
#   scripts/ports/web-deps.sh
#
# Installs what it needs through apt first (as root; otherwise it prints the command). A second
# run with nothing changed takes seconds: the prefix is kept with the key of what built it.
# KORVELNA_PORTS_CACHE=DIR keeps sources and prefixes in DIR, outside the clone, for any clone
# to reuse; KORVELNA_PORTS_JOBS=N sets the build's parallel jobs (default: the processors).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/ports-common.sh"
source "$HERE/libraries.sh"

PORT=web
PORT_OUT=build-web
PORT_PACKAGES=(emscripten nodejs node-acorn cmake ninja-build make pkg-config dpkg-dev xz-utils bzip2
  libcli11-dev nlohmann-json3-dev)
PORT_KEY_TOOLS=(emscripten clang-14 lld-14 binaryen cmake libcli11-dev nlohmann-json3-dev)
PORT_KEY_FILES=("$HERE/web-deps.sh" "$ROOT/cmake/toolchains/emscripten.cmake")
PORT_STEPS=(zlib ogg vorbis flac mpg123 lame gsm freetype sdl2 sdl2_image sdl2_mixer sdl2_ttf
  ffmpeg inih googletest header_only)

# emcc and em++ start Python for every file, then clang; compiling alone (-c) is clang's work,
# done with the flags emcc gives it. The libraries are compiled through wrappers that call clang
# with those flags directly and hand everything else (linking, the configure scripts' probes
# that link) to emcc: half of the build's time went on Python's start-ups.
write_compile_wrappers() {
  local dir=$1 driver
  mkdir -p "$dir"
  : >"$dir/probe.c"
  for driver in emcc em++; do
    local output line words=() flags=() word
    output=$("$driver" -v -pthread -c "$dir/probe.c" -o "$dir/probe.o" 2>&1) || die "$driver cannot compile: $output"
    line=$(grep -m1 '^ *"/' <<<"$output" || true)
    eval "words=($line)"
    for word in "${words[@]:1}"; do
      [[ $word == -v ]] && break
      flags+=("$word")
    done
    [[ ${#flags[@]} -gt 5 ]] || die "cannot read the clang command $driver runs: $line"
    {
      echo "#!/bin/sh"
      echo "# Made by web-deps.sh: compiling goes straight to clang with $driver's flags, the rest to $driver."
      echo 'for arg in "$@"; do'
      printf '  [ "$arg" = -c ] && exec %q' "${words[0]}"
      printf ' %q' "${flags[@]}"
      echo ' "$@"'
      echo 'done'
      printf 'exec %s "$@"\n' "$driver"
    } >"$dir/$driver-compile"
    chmod +x "$dir/$driver-compile"
  done
}

port_tools() {
  # Debian's emcc runs its JavaScript optimisers with the modules of Debian's node, and its
  # Python as the first python3 of PATH, which may be another installation's slower one.
  export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
  local tools="$ROOT/$PORT_OUT/deps-tools"
  write_compile_wrappers "$tools"
  export CC="$tools/emcc-compile" CXX="$tools/em++-compile" AR=emar RANLIB=emranlib NM=emnm
  PORT_CMAKE_OPTIONS=(-DCMAKE_C_COMPILER="$CC" -DCMAKE_CXX_COMPILER="$CXX")
  # The configure scripts' config.sub knows wasm32 but no emscripten; being told of a host
  # other than the build machine, they cross-compile and never run what they build.
  PORT_HOST=wasm32-unknown-none
  PORT_CFLAGS="-O2 -pthread"
  PORT_LDFLAGS="-pthread"
  PORT_SHARED=OFF
  PORT_STATIC=ON
  PORT_LIBRARY_KIND=(--disable-shared --enable-static)
  PORT_CONFIGURE=""
  PORT_MAKE=""
  PORT_TOOLCHAIN="$ROOT/cmake/toolchains/emscripten.cmake"
  PORT_MPG123_CPU=generic_fpu
  PORT_SDL_OPTIONS=(-DSDL_THREADS=ON -DSDL_PTHREADS=ON)
  PORT_FFMPEG_OPTIONS=(--target-os=none --arch=x86_32 --cc="$CC" --cxx="$CXX" --ld="$CC" --ar=emar --ranlib=emranlib
    --nm=emnm --disable-asm --disable-inline-asm --disable-x86asm --enable-pthreads --disable-stripping
    --enable-static --disable-shared)
}

# Static libraries are linked with their own dependencies named: each .pc file says what its
# library needs in Requires and Libs, where a build that takes pkg-config's plain answer (not
# --static), as CMake's pkg_check_modules does, sees it.
port_finish() {
  local pc
  for pc in "$PREFIX"/lib/pkgconfig/*.pc; do
    awk '
      function value(line) { sub(/^[^:]*:[ \t]*/, "", line); sub(/[ \t,]*$/, "", line); return line }
      function join(a, b, separator) { return a == "" ? b : b == "" ? a : a separator b }
      /^Requires:/ { requires = join(requires, value($0), ", "); next }
      /^Requires.private:/ { requires = join(requires, value($0), ", "); next }
      /^Libs:/ { libs = join(libs, value($0), " "); next }
      /^Libs.private:/ { private_libs = join(private_libs, value($0), " "); next }
      { print }
      END {
        print "Requires: " requires
        print "Libs: " join(libs, private_libs, " ")
      }' "$pc" >"$pc.new"
    mv "$pc.new" "$pc"
  done
}

ports_main "$@"
