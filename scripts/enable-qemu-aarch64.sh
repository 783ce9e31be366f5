#!/usr/bin/env bash
# Lets the kernel start arm64 programs through qemu (binfmt_misc), as the arm64 build and its
# tests do: the build runs the programs it makes, and the tests start the game and the tools by
# path. In a container binfmt_misc may not be mounted: it is mounted here where that is allowed;
# otherwise this says what to run, on the container's host where need be.
set -euo pipefail

# An arm64 program every arm64 build uses: the dynamic loader, which prints its version.
PROBE=/lib/ld-linux-aarch64.so.1
MOUNT=/proc/sys/fs/binfmt_misc

runs() { "$PROBE" --version >/dev/null 2>&1; }

runs && exit 0
if [[ ! -x "$PROBE" ]]; then
  echo "$PROBE is missing: run scripts/install-deps.sh arm64 first" >&2
  exit 1
fi

tell() {
  echo "arm64 programs do not start here: $1. Run as root:" >&2
  [[ -e "$MOUNT/register" ]] || echo "  mount -t binfmt_misc binfmt_misc $MOUNT" >&2
  echo "  update-binfmts --import qemu-aarch64; update-binfmts --enable qemu-aarch64" >&2
  echo "(in a container whose $MOUNT cannot be mounted, on the container's host)" >&2
  exit 1
}

[[ $(id -u) -eq 0 ]] || tell "the kernel's binfmt_misc has no enabled qemu-aarch64 entry"
if [[ ! -e "$MOUNT/register" ]]; then
  mount -t binfmt_misc binfmt_misc "$MOUNT" 2>/dev/null || tell "binfmt_misc cannot be mounted at $MOUNT"
fi
# The package's entry goes to the kernel at its install only where binfmt_misc was mounted then.
[[ -e "$MOUNT/qemu-aarch64" ]] || update-binfmts --import qemu-aarch64 >/dev/null 2>&1 || true
update-binfmts --enable qemu-aarch64 >/dev/null 2>&1 || true
runs || tell "$PROBE does not start through binfmt_misc's qemu-aarch64 entry ($(head -n1 "$MOUNT/qemu-aarch64" 2>/dev/null || echo "there is none"))"
echo "binfmt_misc: qemu-aarch64 enabled"
