#!/usr/bin/env bash
# What the browser's tests need: Debian's chromium, and playwright-core from npm at the version
# of tests/web/package-lock.json (npm ci; no browser of its own is downloaded).
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! command -v chromium >/dev/null; then
  if [[ $(id -u) -eq 0 ]]; then
    apt-get install -y chromium
  else
    echo "The browser's tests need Debian's chromium: run  sudo apt-get install chromium" >&2
    exit 1
  fi
fi
[[ -d tests/web/node_modules/playwright-core ]] || (cd tests/web && npm ci --no-audit --no-fund)
