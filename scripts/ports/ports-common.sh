# Shared by windows-deps.sh and web-deps.sh (sourced, not run): installing the Debian packages
# a port needs, the cache key of a prefix, running one library's build with its log and time,
# and the CMake and configure invocations every library's build goes through.
#
# A port script sets, before calling ports_main:
#   PORT            windows or web
#   PORT_OUT        its build folder (build-windows, build-web)
#   PORT_PACKAGES   the Debian packages it needs
#   PORT_KEY_TOOLS  the packages whose versions change what it builds (compilers, assemblers)
#   PORT_KEY_FILES  its own files that change what it builds (its script, its toolchain file)
#   PORT_STEPS      the libraries to build, in order (each a function build_NAME)
# and the functions port_tools (sets compilers and flags) and port_finish (after the last step).

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
SOURCES_SCRIPT="$HERE/debian-sources.sh"
LOCK="$HERE/debian-sources.lock"
FFMPEG_COMPONENTS="$HERE/ffmpeg-components.txt"
JOBS=${KORVELNA_PORTS_JOBS:-$(nproc 2>/dev/null || echo 2)}

say() { echo "[$PORT] $*" >&2; }
die() {
  echo "[$PORT] error: $*" >&2
  exit 1
}

# Installs what is missing of PORT_PACKAGES, refusing any install that would remove a package.
install_packages() {
  local missing=() p
  for p in "${PORT_PACKAGES[@]}"; do
    # One line per architecture the package is installed for.
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep "^install ok installed$" >/dev/null || missing+=("$p")
  done
  [[ ${#missing[@]} -eq 0 ]] && return
  if [[ $(id -u) -ne 0 ]]; then
    die "the $PORT port needs these Debian packages; install them as root with:
  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
  fi
  say "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq || die "apt-get update failed"
  local plan removed
  plan=$(apt-get install -s --no-install-recommends "${missing[@]}" 2>&1) ||
    die "apt-get cannot install ${missing[*]}:
$plan"
  removed=$(awk '/^Remv/ { print $2 }' <<<"$plan")
  [[ -z "$removed" ]] || die "installing ${missing[*]} would remove $(echo $removed); install them by hand if that is right"
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || die "apt-get install ${missing[*]} failed"
}

# A hash of everything that decides the prefix's content: the scripts that build it, the pinned
# versions, FFmpeg's components, the port's toolchain file and the versions of the compilers.
prefix_key() {
  {
    cat "$HERE"/{ports-common,libraries,debian-sources}.sh "$LOCK" "$FFMPEG_COMPONENTS" "${PORT_KEY_FILES[@]}"
    dpkg-query -W -f='${Package} ${Version}\n' "${PORT_KEY_TOOLS[@]}" 2>/dev/null
  } | sha256sum | cut -c1-16
}

# The prefix lives in PORT_OUT/deps; with KORVELNA_PORTS_CACHE set it lives in that folder, named
# by its key, and PORT_OUT/deps points to it, so that a clean clone finds it built.
choose_prefix() {
  KEY=$(prefix_key)
  LINK="$ROOT/$PORT_OUT/deps"
  if [[ -n "${KORVELNA_PORTS_CACHE:-}" ]]; then
    PREFIX="$KORVELNA_PORTS_CACHE/prefixes/$PORT-$KEY"
  else
    PREFIX="$LINK"
  fi
  WORK="$ROOT/$PORT_OUT/deps-work"
  LOGS="$ROOT/$PORT_OUT/deps-logs"
  STAMPS="$PREFIX/share/korvelna-ports"
}

prefix_is_current() { [[ -f "$STAMPS/complete" && "$(cat "$STAMPS/key" 2>/dev/null)" == "$KEY" ]]; }

link_prefix() {
  [[ "$PREFIX" == "$LINK" ]] && return
  mkdir -p "$(dirname "$LINK")"
  rm -rf "$LINK"
  ln -s "$PREFIX" "$LINK"
}

# A prefix of another key is removed whole; one of this key keeps the libraries it finished.
start_prefix() {
  if [[ -d "$PREFIX" && "$(cat "$STAMPS/key" 2>/dev/null)" != "$KEY" ]]; then
    rm -rf "$PREFIX"
  fi
  mkdir -p "$STAMPS" "$WORK" "$LOGS"
  echo "$KEY" >"$STAMPS/key"
  : >>"$STAMPS/times"
}

# Runs build_NAME once per prefix, its output in LOGS/NAME.log, its time in STAMPS/times.
run_step() {
  local name=$1
  [[ -f "$STAMPS/done-$name" ]] && return
  local log="$LOGS/$name.log" start=$SECONDS
  say "building $name"
  # Started in the background and waited for: in a condition, the subshell's set -e would not
  # hold, and a failed command would not stop the step.
  (
    set -euo pipefail
    cd "$WORK"
    "build_$name"
  ) >"$log" 2>&1 &
  if ! wait $!; then
    tail -n 40 "$log" >&2
    die "building $name failed; its whole log: $log"
  fi
  echo "$name $((SECONDS - start))" >>"$STAMPS/times"
  touch "$STAMPS/done-$name"
}

# Unpacks a source package into WORK/src/PKG and enters it.
enter_source() {
  bash "$SOURCES_SCRIPT" unpack "$WORK/src" "$1"
  cd "$WORK/src/$1"
}

# A CMake project of the current folder (or $CMAKE_SOURCE), built and installed into PREFIX.
cmake_install() {
  local source=${CMAKE_SOURCE:-.}
  cmake -S "$source" -B build -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="$PORT_CFLAGS -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="$PORT_CFLAGS -DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DCMAKE_TOOLCHAIN_FILE="$PORT_TOOLCHAIN" -DKORVELNA_DEPS_PREFIX="$PREFIX" \
    -DBUILD_SHARED_LIBS="$PORT_SHARED" "${PORT_CMAKE_OPTIONS[@]}" "$@"
  cmake --build build -j "$JOBS"
  cmake --install build
}

# A configure script of the current folder, built with make and installed into PREFIX. The
# library kind (shared DLLs on Windows, static archives on the web) is the port's unless the
# arguments say otherwise.
configure_install() {
  $PORT_CONFIGURE ./configure --prefix="$PREFIX" --host="$PORT_HOST" "${PORT_LIBRARY_KIND[@]}" \
    --disable-dependency-tracking CFLAGS="$PORT_CFLAGS" CPPFLAGS="-I$PREFIX/include" \
    LDFLAGS="$PORT_LDFLAGS -L$PREFIX/lib" PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig" "$@"
  $PORT_MAKE make -j "$JOBS"
  $PORT_MAKE make install
}

# Writes PREFIX/lib/pkgconfig/NAME.pc for a library whose build installs none.
write_pc() {
  local name=$1 version=$2 requires=$3 libs=$4 description=$5
  mkdir -p "$PREFIX/lib/pkgconfig"
  cat >"$PREFIX/lib/pkgconfig/$name.pc" <<EOF
prefix=\${pcfiledir}/../..
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $description
Version: $version
Requires: $requires
Libs: -L\${libdir} $libs
Cflags: -I\${includedir}
EOF
}

# The FFmpeg components as configure options: --enable-decoder=a,b --enable-demuxer=...
ffmpeg_component_options() {
  awk '!/^#/ && NF >= 2 {
         for (i = 2; i <= NF; i++) names[$1] = names[$1] (names[$1] == "" ? "" : ",") $i
       }
       END { for (kind in names) print "--enable-" kind "=" names[kind] }' "$FFMPEG_COMPONENTS"
}

# The upstream version of a pinned source package (epoch and Debian revision dropped).
upstream_version() {
  local v
  v=$(awk -v p="$1" '$1 == p { print $2 }' "$LOCK")
  v=${v#*:}
  v=${v%-*}
  echo "${v%%+*}"
}

# Each .pc file names its prefix relative to itself, so the prefix can be moved or copied whole;
# libtool's archives, which name absolute paths and are read by nothing here, go.
make_prefix_relocatable() {
  local pc
  for pc in "$PREFIX"/lib/pkgconfig/*.pc; do
    sed -i -e "s|^prefix=.*|prefix=\${pcfiledir}/../..|" -e "s|$PREFIX|\${prefix}|g" "$pc"
  done
  find "$PREFIX/lib" -name '*.la' -delete
}

report_times() {
  local total
  total=$(awk '{ s += $2 } END { print s + 0 }' "$STAMPS/times")
  say "built in ${total} s ($(awk '{ printf "%s%s %ss", sep, $1, $2; sep = ", " }' "$STAMPS/times"))"
  say "prefix: $PREFIX ($(du -sh "$PREFIX" | cut -f1))"
}

ports_main() {
  install_packages
  port_tools
  choose_prefix
  if prefix_is_current; then
    link_prefix
    say "libraries up to date in $LINK (key $KEY)"
    return
  fi
  start_prefix
  export PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig" PKG_CONFIG_PATH=""
  # Every source at once, so a version no longer offered stops the run before any build.
  bash "$SOURCES_SCRIPT" fetch $(awk '!/^#/ && NF >= 2 { print $1 }' "$LOCK")
  local step
  for step in "${PORT_STEPS[@]}"; do run_step "$step"; done
  port_finish
  make_prefix_relocatable
  touch "$STAMPS/complete"
  link_prefix
  rm -rf "$WORK"
  report_times
}
