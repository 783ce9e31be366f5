#!/usr/bin/env bash
# Builds the test program of smoke/ against a port's libraries and runs it: the Windows one
# under Wine (in a virtual display when there is none), the web one under node.
#
#   scripts/ports/smoke.sh windows|web
#
# The port's libraries must be built first (windows-deps.sh, web-deps.sh).
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
JOBS=${KORVELNA_PORTS_JOBS:-$(nproc 2>/dev/null || echo 2)}

case "${1:-}" in
  windows)
    out="$ROOT/build-windows"
    toolchain="$ROOT/cmake/toolchains/mingw-w64-x86_64.cmake"
    ;;
  web)
    out="$ROOT/build-web"
    toolchain="$ROOT/cmake/toolchains/emscripten.cmake"
    export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
    ;;
  *)
    echo "usage: $0 windows|web" >&2
    exit 2
    ;;
esac
[[ -d "$out/deps/lib" ]] || { echo "smoke: no libraries in $out/deps: build them with scripts/ports/$1-deps.sh" >&2; exit 1; }

# Made anew each time: pkg-config's answers, kept in the cache, would outlive a rebuilt prefix.
rm -rf "$out/smoke"
cmake -S "$HERE/smoke" -B "$out/smoke" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain"
cmake --build "$out/smoke" -j "$JOBS"
if [[ $1 == windows && -z "${DISPLAY:-}" ]]; then
  xvfb-run -a -s "-screen 0 1024x768x24" ctest --test-dir "$out/smoke" --output-on-failure
else
  ctest --test-dir "$out/smoke" --output-on-failure
fi
