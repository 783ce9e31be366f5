#!/usr/bin/env bash
# Runs a Windows program under Wine: the cross-compiling emulator of mingw-w64-x86_64.cmake, so
# ctest runs the Windows tests with it, and a plain way to start any Windows build by hand.
#
#   wine-run.sh [--dlls DIR]... [--wineprefix DIR] PROGRAM.exe [ARGS...]
#
# DLLs are found in each --dlls folder and in mingw-w64's runtime. The Wine prefix is private
# (KORVELNA_WINEPREFIX, else --wineprefix, else build-windows/wineprefix), made on first use.
# Its wineserver is started detached, its output to /dev/null: one started by the program
# itself would hold the caller's pipes open, and ctest would wait for it forever.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
dll_dirs=()
wineprefix=${KORVELNA_WINEPREFIX:-}
while [[ $# -gt 0 ]]; do
  case "$1" in
    --dlls) dll_dirs+=("$2"); shift 2 ;;
    --wineprefix) wineprefix=${wineprefix:-$2}; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
if [[ $# -lt 1 ]]; then
  echo "usage: $0 [--dlls DIR]... [--wineprefix DIR] PROGRAM.exe [ARGS...]" >&2
  exit 2
fi
wineprefix=${wineprefix:-$here/../../build-windows/wineprefix}
mkdir -p "$wineprefix"
export WINEPREFIX
WINEPREFIX=$(cd "$wineprefix" && pwd)
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: nothing of ours needs them, and Wine would offer to download them.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

runtime=$(dirname "$(x86_64-w64-mingw32-gcc-posix -print-libgcc-file-name)")
dll_dirs+=("$runtime" /usr/x86_64-w64-mingw32/lib)
winepath=""
for dir in "${dll_dirs[@]}"; do
  dir=$(cd "$dir" 2>/dev/null && pwd) || continue
  winepath+="${winepath:+;}Z:${dir//\//\\}"
done
export WINEPATH="$winepath${WINEPATH:+;$WINEPATH}"

loader=/usr/lib/wine/wine64
[[ -x "$loader" ]] || loader=$(command -v wine64 || command -v wine)
export WINELOADER=$loader

# The server first, so that everything after it (the prefix's making, the program) uses it; one
# that runs already for this prefix is left alone. It ends five minutes after its last program.
# The prefix is made once, under a lock, so that tests started together do not all make it.
{
  flock 9
  wineserver -p300 </dev/null >/dev/null 2>&1 9>&- || true
  if [[ ! -f "$WINEPREFIX/.made" ]]; then
    "$loader" wineboot --init </dev/null >/dev/null 2>&1 9>&-
    touch "$WINEPREFIX/.made"
  fi
} 9>"$WINEPREFIX.lock"

exec "$loader" "$@"
