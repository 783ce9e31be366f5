// The browser's site played in headless Chromium (make test-web): the opening film, a click to
// the menu, sound after that click, a new game whose level is fetched only then, a find with its
// caption, a save kept across a reload, a folder that is no game told on the page; then the
// figures: bytes fetched before the film's first picture, its time, the film's pictures on
// time, the menu's idle cost in the browser's processes, the program's size. The figures are
// printed against their goals, not asserted: speed is measured, never held to in a test.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { serveSite } from './serve.mjs';
import { openBrowser } from './browser.mjs';
import { idleCpuShare } from './processes.mjs';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = process.env.KORVELNA_SITE || path.join(ROOT, 'build-web/site');
// Points of the demo's first screens, in the game's 1024 x 768 picture.
const NEW_GAME = [268, 438];
const SAVE = [268, 586];
const FIRST_SLOT_ROW = [700, 355];
const CHOOSE = [758, 625];
const DAISY_ON_LEVEL_1 = [200, 370];

const figures = [];
function figure(name, value, goal, met) {
  figures.push({ name, value, goal, met });
}
const SHOTS = path.join(ROOT, 'build-web/screenshots');

async function gamePoint(page, [x, y]) {
  const box = await page.locator('#canvas').boundingBox();
  return [box.x + (x * box.width) / 1024, box.y + (y * box.height) / 768];
}

async function click(page, point) {
  const [x, y] = await gamePoint(page, point);
  await page.mouse.click(x, y);
}

function pageState(page) {
  return page.evaluate(() => !(window.Module && Module.korvelnaFiles) ? { film: { pictures: 0 }, log: [] } : ({
    film: Module.korvelnaPage.state.film,
    log: Module.korvelnaFiles.stats.log,
    stats: { ...Module.korvelnaFiles.stats, log: undefined },
    audio: Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none',
  }));
}

function bytesOf(log, pathPattern, before = Infinity) {
  return log.filter((e) => pathPattern.test(e.path) && e.t <= before).reduce((n, e) => n + e.end - e.start, 0);
}

async function canvasShot(page, clip) {
  const box = await page.locator('#canvas').boundingBox();
  const scale = box.width / 1024;
  return page.screenshot({ clip: { x: box.x + clip.x * scale, y: box.y + clip.y * scale,
                                   width: clip.width * scale, height: clip.height * scale } });
}

async function until(page, what, condition, ms = 20000) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    if (await condition()) return;
    await page.waitForTimeout(100);
  }
  assert.fail(`${what}: not within ${ms} ms`);
}

test('the demo in headless Chromium', { timeout: 240000 }, async (t) => {
  assert.ok(fs.existsSync(path.join(SITE, 'index.html')), `${SITE} holds no site: make web`);
  const { url, server } = await serveSite(SITE);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'korvelna-chromium-'));
  let { context } = await openBrowser(profile);
  let page = context.pages()[0] || (await context.newPage());
  const pageErrors = [];
  let filmSeen = { pts: [], lateness: [] };
  page.on('pageerror', (e) => pageErrors.push(e.message));
  const navigated = Date.now();
  await page.goto(url);

  await t.test('the opening film plays, its first picture soon after navigation', async () => {
    await until(page, 'the film\'s first picture', async () => (await pageState(page)).film.pictures > 0, 15000);
    const state = await pageState(page);
    const firstMs = await page.evaluate(() => Module.korvelnaPage.state.film.first);
    const sinceFirstNavigation = (await page.evaluate(() => performance.timeOrigin + Module.korvelnaPage.state.film.first)) - navigated;
    figure('first film picture after the page\'s navigation (ms)', Math.round(firstMs), '<= 3000', firstMs <= 3000);
    fs.mkdirSync(SHOTS, { recursive: true });
    await page.waitForTimeout(1000);
    await page.screenshot({ path: path.join(SHOTS, 'film.png') });
    figure('first film picture after the first navigation, service worker installed on the way (ms)', Math.round(sinceFirstNavigation), '');
    const log = state.log;
    const level = bytesOf(log, /^data1\.dzd$/, firstMs);
    const menu = bytesOf(log, /^menu\.dzd$/, firstMs);
    const film = bytesOf(log, /^Start_1\.avi$/, firstMs);
    const rest = bytesOf(log, /^(menu\.dzi|data1\.dzi|han\.cur)$/, firstMs);
    figure('bytes before the first film picture: menu archive\'s entries', menu, 'what the menu\'s creation loads');
    figure('bytes before the first film picture: film', film, '<= its header and first second');
    figure('bytes before the first film picture: indexes and cursor', rest, '');
    figure('bytes before the first film picture: level archive', level, '0', level === 0);
    assert.equal(level, 0, 'nothing of the level archive before the film');
  });

  await t.test('a click takes the menu after the film, and sound runs after it', async () => {
    let shown = -1;
    await until(page, 'the film\'s end', async () => {
      const now = (await pageState(page)).film.pictures;
      const ended = now === shown;
      shown = now;
      return ended;
    }, 30000);
    filmSeen = (await pageState(page)).film;
    await click(page, [512, 384]);
    await until(page, 'the menu\'s music', async () => bytesOf((await pageState(page)).log, /^sound\/MENU\.mp3$/) > 0);
    const state = await pageState(page);
    assert.equal(state.audio, 'running');
    await page.waitForTimeout(2500);
    await page.screenshot({ path: path.join(SHOTS, 'menu.png') });
  });

  await t.test('the menu standing idle, measured', async () => {
    const share = await idleCpuShare(profile, 5000);
    figure('idle menu: browser processes\' share of one core (%)', Math.round(share * 1000) / 10, '<= 10', share <= 0.10);
  });

  await t.test('a new game fetches its level only then, and a find shows its caption', async () => {
    const before = (await pageState(page)).log;
    assert.equal(bytesOf(before, /^data1\.dzd$/), 0, 'the level archive untouched on the menu');
    await click(page, NEW_GAME);
    await until(page, 'the first level', async () => bytesOf((await pageState(page)).log, /^data1\.dzd$/) > 2000000);
    await page.waitForTimeout(2500);
    const caption = { x: 0, y: 0, width: 1024, height: 60 };
    const empty = await canvasShot(page, caption);
    await click(page, DAISY_ON_LEVEL_1);
    await page.waitForTimeout(400);
    assert.notDeepEqual(await canvasShot(page, caption), empty, 'the found object\'s name on the canvas');
    await page.screenshot({ path: path.join(SHOTS, 'level-1-found.png') });
    await page.waitForTimeout(1500);
  });

  await t.test('a save stays across a reload', async () => {
    await page.keyboard.press('Escape');
    await page.waitForTimeout(2000);
    await click(page, SAVE);
    await page.waitForTimeout(1500);
    await click(page, FIRST_SLOT_ROW);
    await page.waitForTimeout(300);
    await click(page, CHOOSE);
    await page.waitForTimeout(1500);
    await page.evaluate(() => Module.korvelnaFiles.writtenBack());
    const slots = () => page.evaluate(() => {
      const games = '/persist/data/korvelna/games';
      try {
        return Module.FS.readdir(games).filter((n) => n[0] !== '.')
          .flatMap((id) => Module.FS.readdir(games + '/' + id).filter((n) => /^slot\d$/.test(n)));
      } catch (e) {
        return [];
      }
    });
    assert.ok((await slots()).length > 0, 'a slot file in the browser\'s storage');
    await page.reload();
    await until(page, 'the engine started again', () => page.evaluate(() => !!(window.Module && Module.korvelnaPage)), 10000);
    await until(page, 'the slot read back', async () => (await slots()).length > 0, 10000);
  });

  await t.test('a folder that is no game is told on the page', async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'no-game-'));
    fs.writeFileSync(path.join(folder, 'readme.txt'), 'no archives here');
    await page.locator('#folder-input').setInputFiles(folder);
    await until(page, 'the notice', async () => /no game folder/.test(await page.locator('#notice').textContent()), 20000);
    assert.match(await page.locator('#notice').textContent(), /menu\.dzi/);
    await page.screenshot({ path: path.join(SHOTS, 'no-game-folder.png') });
  });

  await t.test('the film\'s pictures on time, measured', async () => {
    const film = filmSeen;
    const pts = film.pts;
    if (pts.length < 3) return;
    const intervals = pts.slice(1).map((p, i) => p - pts[i]).filter((d) => d > 0).sort((a, b) => a - b);
    const interval = intervals[Math.floor(intervals.length / 2)];
    const expected = Math.round((pts[pts.length - 1] - pts[0]) / interval) + 1;
    const onTime = film.lateness.filter((late) => late <= interval).length;
    figure('film pictures shown on time', `${onTime} of ${expected}`, '>= 98 %', onTime >= 0.98 * expected);
  });

  const wasm = fs.readFileSync(path.join(SITE, 'korvelna.wasm'));
  const gzipped = zlib.gzipSync(wasm, { level: 9 }).length;
  figure('korvelna.wasm (MB)', Math.round(wasm.length / 1e4) / 100, '<= 6', wasm.length <= 6e6);
  figure('korvelna.wasm gzipped (MB)', Math.round(gzipped / 1e4) / 100, '<= 2.5', gzipped <= 2.5e6);
  console.log('\nKorvelna in a browser, measured in headless Chromium from 127.0.0.1 with an empty cache:');
  for (const f of figures) {
    const verdict = f.met === undefined ? '' : f.met ? ', met' : ', NOT MET';
    console.log(`  ${f.name}: ${f.value}${f.goal ? `   (goal ${f.goal}${verdict})` : ''}`);
  }
  assert.deepEqual(pageErrors, []);
  await context.close();
  server.close();
});
