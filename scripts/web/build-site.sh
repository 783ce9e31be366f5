#!/usr/bin/env bash
# Builds the browser's site into build-web/site (`make web`): the libraries from Debian's
# sources (scripts/ports/web-deps.sh, cached by version), the demo game made by the native
# build's mkdemo (build/game), and the engine built with emscripten into build-web/engine,
# whose `site` target assembles the page, the program, the fonts and the game's folder.
#
#   scripts/web/build-site.sh
#
# WERROR=ON makes warnings errors, as CI builds; JOBS sets the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/../.."
JOBS=${JOBS:-$(nproc)}
WERROR=${WERROR:-OFF}

KORVELNA_PORTS_JOBS=${KORVELNA_PORTS_JOBS:-$JOBS} bash scripts/ports/web-deps.sh

# The demo game: mkdemo draws with cairo and pango, which have no web form; the native build has it.
bash scripts/install-deps.sh
[[ -f build/build.ninja ]] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVELNA_WERROR="$WERROR"
cmake --build build -j "$JOBS" --target demo_content

export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
cmake -S . -B build-web/engine -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/emscripten.cmake \
  -DCMAKE_BUILD_TYPE=Release -DKORVELNA_PLAY_ONLY=ON -DKORVELNA_WERROR="$WERROR" \
  -DKORVELNA_PREBUILT_DEMO="$PWD/build/game" -DKORVELNA_SITE_DIR="$PWD/build-web/site"
cmake --build build-web/engine -j "$JOBS" --target site
echo "The site is in build-web/site: make serve-web serves it on 127.0.0.1"
