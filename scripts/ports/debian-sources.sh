#!/usr/bin/env bash
# Fetches Debian source packages at the versions pinned in debian-sources.lock and unpacks them.
#
#   debian-sources.sh unpack DEST PKG...   unpacks each PKG's pinned source into DEST/PKG
#   debian-sources.sh fetch PKG...         only downloads them (all pinned ones without PKG)
#   debian-sources.sh offered PKG...       prints the versions the mirrors offer now
#
# The deb-src entries are derived from this system's own apt sources (the Debian suites of its
# release) into a private apt configuration under the cache folder, so the system's apt setup
# is never changed and no root is needed. Downloads are kept in the cache folder
# (KORVELNA_PORTS_CACHE, by default build-ports/ in the repository): a source fetched once is
# never fetched again. A pinned version the mirrors no longer offer (a security update replaced
# it) stops the run with the version to pin instead.
set -euo pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
LOCK="$HERE/debian-sources.lock"
CACHE="${KORVELNA_PORTS_CACHE:-$ROOT/build-ports}"
APT_DIR="$CACHE/apt"
DOWNLOADS="$CACHE/sources"

die() {
  echo "debian-sources: $*" >&2
  exit 1
}

# The pinned version of a source package, from the lock file.
pinned_version() {
  local version
  version=$(awk -v p="$1" '$1 == p { print $2 }' "$LOCK")
  [[ -n "$version" ]] || die "$1 is not pinned in $LOCK"
  echo "$version"
}

pinned_packages() { awk '!/^#/ && NF >= 2 { print $1 }' "$LOCK"; }

# The .dsc file a version's source is described by (the epoch is not part of file names).
dsc_of() { echo "$DOWNLOADS/${1}_${2#*:}.dsc"; }

# Writes deb-src stanzas for every Debian source of this release found in the system's apt
# configuration, one-line or deb822, keeping each entry's signing key.
write_source_entries() {
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [[ -n "$codename" ]] || die "/etc/os-release names no release (VERSION_CODENAME)"
  local files=()
  [[ -f /etc/apt/sources.list ]] && files+=(/etc/apt/sources.list)
  local f
  for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [[ -f "$f" ]] && files+=("$f")
  done
  local out="$APT_DIR/sources.list.d/debian-src.sources"
  mkdir -p "$APT_DIR/sources.list.d"
  : >"$out"
  for f in "${files[@]}"; do
    case "$f" in
      *.sources) deb822_to_source_entries "$codename" <"$f" >>"$out" ;;
      *) one_line_to_source_entries "$codename" <"$f" >>"$out" ;;
    esac
  done
  [[ -s "$out" ]] || die "no apt source of Debian $codename found in /etc/apt to derive deb-src entries from"
}

# deb822 stanzas of Types "deb" whose suites are the release's own (CODENAME, CODENAME-*).
deb822_to_source_entries() {
  awk -v release="$1" '
    function suites_of_release(list,   n, i, parts, kept) {
      n = split(list, parts, /[ \t]+/)
      kept = ""
      for (i = 1; i <= n; i++)
        if (parts[i] == release || index(parts[i], release "-") == 1) kept = kept " " parts[i]
      return kept
    }
    function flush(   kept) {
      if (types ~ /(^|[ \t])deb([ \t]|$)/ && enabled !~ /^[ \t]*no/ && uris != "") {
        kept = suites_of_release(suites)
        if (kept != "") {
          print "Types: deb-src"
          print "URIs:" uris
          print "Suites:" kept
          print "Components:" components
          if (signed != "") print "Signed-By:" signed
          print ""
        }
      }
      types = uris = suites = components = signed = enabled = ""
    }
    /^#/ { next }
    /^[ \t]*$/ { flush(); next }
    {
      field = tolower($0); sub(/:.*/, "", field)
      value = $0; sub(/^[^:]*:/, "", value)
      if (field == "types") types = value
      else if (field == "uris") uris = value
      else if (field == "suites") suites = value
      else if (field == "components") components = value
      else if (field == "signed-by") signed = value
      else if (field == "enabled") enabled = value
    }
    END { flush() }'
}

# One-line "deb [options] URI SUITE COMPONENTS" entries of the release, as deb822 deb-src.
one_line_to_source_entries() {
  awk -v release="$1" '
    /^[ \t]*deb[ \t]/ {
      line = $0; sub(/#.*/, "", line)
      signed = ""
      if (match(line, /\[[^]]*\]/)) {
        opts = substr(line, RSTART + 1, RLENGTH - 2)
        if (match(opts, /signed-by=[^ \t]+/)) signed = substr(opts, RSTART + 10, RLENGTH - 10)
        line = substr(line, 1, RSTART - 1) substr(line, RSTART + RLENGTH)
      }
      n = split(line, w, /[ \t]+/)
      if (n < 4) next
      if (w[3] != release && index(w[3], release "-") != 1) next
      components = ""
      for (i = 4; i <= n; i++) if (w[i] != "") components = components " " w[i]
      print "Types: deb-src"; print "URIs: " w[2]; print "Suites: " w[3]
      print "Components:" components
      if (signed != "") print "Signed-By: " signed
      print ""
    }'
}

APT_OPTIONS=()
prepare_apt() {
  mkdir -p "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial" "$DOWNLOADS"
  APT_OPTIONS=(
    -o "Dir::Etc::SourceList=/dev/null"
    -o "Dir::Etc::SourceParts=$APT_DIR/sources.list.d"
    -o "Dir::State::Lists=$APT_DIR/lists"
    -o "Dir::Cache=$APT_DIR/cache"
    -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
    -o "APT::Sandbox::User=$(id -un)"
    -o "Debug::NoLocking=1"
  )
}

UPDATED=no
update_indexes() {
  [[ $UPDATED == yes ]] && return
  write_source_entries
  prepare_apt
  echo "debian-sources: reading the source indexes of the system's Debian mirrors" >&2
  apt-get "${APT_OPTIONS[@]}" -qq update >&2 || die "apt-get update of the deb-src entries failed"
  UPDATED=yes
}

# The versions of PKG the mirrors offer now, newest first.
offered_versions() {
  update_indexes
  apt-cache "${APT_OPTIONS[@]}" showsrc "$1" 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -u -r -V
}

fetch_one() {
  local pkg=$1 version
  version=$(pinned_version "$pkg")
  [[ -f "$(dsc_of "$pkg" "$version")" ]] && return
  update_indexes
  local offered
  offered=$(offered_versions "$pkg")
  if ! grep -qxF "$version" <<<"$offered"; then
    [[ -n "$offered" ]] || die "the mirrors offer no source package $pkg"
    die "$pkg $version is pinned in $LOCK but no longer offered (a security update replaced it?);
  offered now: $(echo $offered)
  pin the new one: $pkg $(head -n1 <<<"$offered")"
  fi
  echo "debian-sources: downloading $pkg $version" >&2
  (cd "$DOWNLOADS" && apt-get "${APT_OPTIONS[@]}" -qq --download-only source "$pkg=$version" >&2) ||
    die "apt-get source $pkg=$version failed"
  [[ -f "$(dsc_of "$pkg" "$version")" ]] || die "apt-get source $pkg=$version left no $(dsc_of "$pkg" "$version")"
}

# Unpacks PKG's pinned source, Debian's patches applied, into DEST/PKG (replaced whole).
unpack_one() {
  local dest=$1 pkg=$2 version
  version=$(pinned_version "$pkg")
  fetch_one "$pkg"
  rm -rf "${dest:?}/$pkg"
  mkdir -p "$dest"
  dpkg-source -q -x "$(dsc_of "$pkg" "$version")" "$dest/$pkg" >/dev/null ||
    die "unpacking $(dsc_of "$pkg" "$version") failed"
}

main() {
  local command=${1:-}
  shift || true
  command -v dpkg-source >/dev/null || die "dpkg-source is missing: install dpkg-dev"
  case "$command" in
    fetch)
      local pkg
      [[ $# -gt 0 ]] || set -- $(pinned_packages)
      for pkg in "$@"; do fetch_one "$pkg"; done
      ;;
    unpack)
      [[ $# -ge 2 ]] || die "usage: $0 unpack DEST PKG..."
      local dest=$1 pkg
      shift
      for pkg in "$@"; do unpack_one "$dest" "$pkg"; done
      ;;
    offered)
      local pkg
      [[ $# -gt 0 ]] || set -- $(pinned_packages)
      update_indexes
      for pkg in "$@"; do echo "$pkg $(offered_versions "$pkg" | tr '\n' ' ')"; done
      ;;
    *)
      echo "usage: $0 fetch [PKG...] | unpack DEST PKG... | offered [PKG...]" >&2
      exit 2
      ;;
  esac
}

main "$@"
