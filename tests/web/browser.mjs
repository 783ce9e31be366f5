// Headless Chromium for the browser's tests, driven by playwright-core: Debian's chromium found
// on PATH (or KORVELNA_CHROMIUM), started without its background network connections, which a
// closed network refuses, and with a profile of its own each time unless one is given.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export function chromiumPath() {
  if (process.env.KORVELNA_CHROMIUM) return process.env.KORVELNA_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error('no chromium on PATH: install Debian\'s chromium (scripts/web/install-test-tools.sh)');
}

const FLAGS = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'];

// A browser with a persistent profile (a second visit sees the first one's storage and cache).
export async function openBrowser(profile = fs.mkdtempSync(path.join(os.tmpdir(), 'korvelna-chromium-'))) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args: FLAGS, viewport: { width: 1024, height: 800 },
    acceptDownloads: true,
  });
  return { context, profile };
}
